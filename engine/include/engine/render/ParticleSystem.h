#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <random>
#include <vector>

#include "engine/ui/Graphic.h"

namespace engine {

class Renderer;
class Sprite;

// Emits small sprites (or plain coloured squares) from its object's position. Particles live in
// world space: once emitted they keep going from where they left, whatever the object does next.
// Sizes, speeds and gravity are in the object's units at the moment of emission (under a scaled
// canvas they scale with it); the emission direction turns with the object, gravity does not.
//
// Under a Canvas it draws as one of the canvas's graphics (hierarchy order, CanvasGroup alpha,
// masks), its world being screen pixels; elsewhere the main camera shows it, in front of every
// SpriteRenderer. The Graphic colour tints every particle; pointers never hit it. A disabled
// system (or one on an inactive object) stands still and is not drawn.
//
//     auto* sparks = object->AddComponent<ParticleSystem>();
//     sparks->emissionRate = 0;
//     sparks->bursts = {{0.0f, 12}};
//     sparks->looping = false;
//     sparks->startSpeed = {80, 160};   // a range: each particle picks a value in it
//     sparks->endAlpha = 0;             // fade out
class ParticleSystem : public Graphic {
public:
    // A value picked at random in [min, max] for each particle; a single number means no spread.
    struct Range {
        Range(float value = 0.0f) : min(value), max(value) {}
        Range(float low, float high) : min(low), max(high) {}
        float min;
        float max;
    };
    // `count` particles at `time` seconds into each cycle (times in [0, duration) count).
    struct Burst {
        float time = 0.0f;
        int count = 1;
    };
    struct Particle {
        glm::vec3 position{0.0f};  // world
        glm::vec2 velocity{0.0f};
        glm::vec2 gravity{0.0f};
        float size = 1.0f;
        float rotation = 0.0f;  // degrees, counter-clockwise
        float rotationSpeed = 0.0f;
        glm::vec4 color{1.0f};
        float age = 0.0f;
        float lifetime = 1.0f;
    };

    ParticleSystem();

    std::shared_ptr<Sprite> sprite;  // nullptr: plain squares
    float duration = 5.0f;           // seconds of one emission cycle
    bool looping = true;             // when a cycle ends, start the next; otherwise stop emitting
    bool playOnAwake = true;         // plays from its first frame (settings made before count)
    int maxParticles = 1000;         // no emission while this many live
    float emissionRate = 10.0f;      // particles per second while playing
    std::vector<Burst> bursts;
    Range startLifetime{5.0f};  // seconds
    Range startSpeed{5.0f};
    glm::vec2 direction{0.0f, 1.0f};  // in the object's space
    float coneAngle = 25.0f;          // degrees either side of `direction`
    Range startSize{1.0f};
    Range startRotation{0.0f};  // degrees
    Range rotationSpeed{0.0f};  // degrees per second
    glm::vec4 startColor{1.0f};
    glm::vec2 gravity{0.0f};    // acceleration along the world's axes
    float endSizeScale = 1.0f;  // size over start size at the end of a life, linear in between
    float endAlpha = 1.0f;      // alpha factor at the end of a life (0: fade out), linear

    // Starts emitting from the start of a cycle; while already playing it does nothing.
    void Play();
    // Emission stops; live particles finish their lives.
    void Stop();
    // Removes every live particle at once.
    void Clear();
    // Emits up to `count` particles now (fewer when maxParticles is reached).
    void Emit(int count);
    // Emitting: played, and neither stopped nor at the end of a cycle that does not loop.
    bool IsPlaying() const { return playing_; }
    // Emitting or still showing particles.
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    const std::vector<Particle>& Particles() const { return particles_; }
    // Restarts the random sequence: the same seed and settings give the same particles.
    void SetRandomSeed(uint32_t seed) { random_.seed(seed); }

    bool HitTest(const glm::vec2& screenPoint) const override;
    void Draw(Renderer& renderer, float alpha) override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    // Logs settings that cannot work as they stand (each then has a fallback).
    void ReportBadSettings() const;
    void Simulate(float seconds);
    void AdvanceEmission(float seconds);
    void EmitDuring(double from, double to);
    void EmitOne(const glm::mat4& toWorld, float scale);
    float Pick(const Range& range);
    float CycleLength() const;
    void DrawParticles(Renderer& renderer, const glm::mat4& worldToScreen, float alpha) const;

    std::vector<Particle> particles_;
    std::mt19937 random_;
    bool playing_ = false;
    double cycleTime_ = 0;      // seconds into the current emission cycle
    double rateRemainder_ = 0;  // the fraction of a particle owed by the emission rate
    Renderer* worldRenderer_ = nullptr;
    uint64_t worldDrawer_ = 0;
};

}  // namespace engine
