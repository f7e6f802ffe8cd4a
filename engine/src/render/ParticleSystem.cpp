/*
 * Emits, moves and draws particles that live in world space, so those already out do not follow
 * the object. Each Update first ages and moves the existing particles, then, while playing,
 * advances the cycle and emits what the bursts and the steady rate owe for the elapsed time.
 * Drawing has two routes to DrawParticles: Draw for a system inside a canvas, and a callback
 * registered with the Renderer for one outside. Stopping ends emission alone; living particles run
 * out their time.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {
// A looping cycle this short under a long frame emits its bursts a bounded number of times.
constexpr int kMaxCyclesPerFrame = 100;
constexpr float kDefaultCycle = 1.0f;

glm::vec2 Rotated(const glm::vec2& v, float degrees) {
    float radians = glm::radians(degrees);
    float c = std::cos(radians), s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
}  // namespace

ParticleSystem::ParticleSystem() {
    // Never picked by pointers. Seeded from its handle, so that systems side by side differ;
    // SetRandomSeed makes a sequence repeatable.
    raycastTarget = false;
    random_.seed(Handle().index * 2654435761u + Handle().generation);
}

void ParticleSystem::Play() {
    // A running system goes on undisturbed; one that stopped starts its cycle again from 0, with
    // older particles left alive.
    if (playing_) return;
    ReportBadSettings();
    playing_ = true;
    cycleTime_ = 0;
    rateRemainder_ = 0;
}

void ParticleSystem::ReportBadSettings() const {
    if (duration <= 0.0f) {
        Log::Warning("ParticleSystem on '{0}': duration {1} is not positive; {2} s is used",
                     GetGameObject()->Name(), duration, kDefaultCycle);
    }
    if (glm::length(direction) <= 0.0f) {
        Log::Warning("ParticleSystem on '{0}' has no direction; its particles go up",
                     GetGameObject()->Name());
    }
    for (const Burst& burst : bursts) {
        if (burst.time < 0.0f || burst.time >= CycleLength()) {
            Log::Warning(
                "ParticleSystem on '{0}': a burst at {1} s lies outside its cycle of "
                "{2} s and never comes",
                GetGameObject()->Name(), burst.time, CycleLength());
        }
    }
}

void ParticleSystem::Stop() { playing_ = false; }

void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::Emit(int count) {
    if (count <= 0) return;
    glm::mat4 toWorld = GetTransform()->LocalToWorldMatrix();
    // One figure for both axes: scales of 2 and 4 make sizes and gravity 3 times as large.
    float scale = 0.5f * (glm::length(glm::vec3(toWorld[0])) + glm::length(glm::vec3(toWorld[1])));
    // Past maxParticles the rest of the request is dropped, not put off until there is room.
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        EmitOne(toWorld, scale);
    }
}

void ParticleSystem::EmitOne(const glm::mat4& toWorld, float scale) {
    glm::vec2 aim = glm::length(direction) > 0.0f ? glm::normalize(direction) : glm::vec2(0, 1);
    // Maps a pick in [0, 1) to an angle on either side of the aim: with coneAngle 30, 0 gives -30
    // degrees and 0.75 gives +15. The order of the Pick calls in this method decides what a given
    // seed produces, so moving or adding one changes repeatable effects.
    float spread = coneAngle * (2.0f * Pick(Range(0.0f, 1.0f)) - 1.0f);
    glm::vec2 local = Rotated(aim, spread);
    Particle particle;
    particle.position = glm::vec3(toWorld[3]);
    // The matrix turns and scales the direction, so speeds follow the object's size too.
    particle.velocity = glm::vec2(toWorld * glm::vec4(local, 0.0f, 0.0f)) * Pick(startSpeed);
    particle.gravity = gravity * scale;
    particle.size = Pick(startSize) * scale;
    particle.rotation = Pick(startRotation);
    particle.rotationSpeed = Pick(rotationSpeed);
    particle.color = startColor;
    particle.lifetime = Pick(startLifetime);
    particles_.push_back(particle);
}

// Dropping 8 bits of a 32-bit number leaves 24, which a float holds exactly, so `unit` stays below
// 1: raw 0x80000000 gives 0.5, and a range of 2 to 6 then yields 4.
float ParticleSystem::Pick(const Range& range) {
    // Our own mapping of the raw numbers: the same on every standard library.
    float unit = static_cast<float>(random_() >> 8) * (1.0f / 16777216.0f);
    return range.min + (range.max - range.min) * unit;
}

// Always positive, which AdvanceEmission needs to get through its loop and for fmod.
float ParticleSystem::CycleLength() const { return duration > 0.0f ? duration : kDefaultCycle; }

bool ParticleSystem::HitTest(const glm::vec2& /*screenPoint*/) const { return false; }

void ParticleSystem::Start() {
    if (playOnAwake) Play();
}

void ParticleSystem::OnEnable() {
    // Outside a canvas nothing draws a Graphic: the renderer calls us with the camera instead.
    worldRenderer_ = Renderer::Current();
    if (!worldRenderer_) return;
    worldDrawer_ =
        worldRenderer_->AddWorldDrawer([this](Renderer& renderer, const glm::mat4& worldToScreen) {
            // Asked at each drawing, so a system inside a canvas is not drawn a second time here.
            if (!GetCanvas()) DrawParticles(renderer, worldToScreen, 1.0f);
        });
}

void ParticleSystem::OnDisable() {
    // The callback holds `this`, so it must be gone before the component is.
    if (worldRenderer_) worldRenderer_->RemoveWorldDrawer(worldDrawer_);
    worldRenderer_ = nullptr;
}

void ParticleSystem::Update() {
    float seconds = Time::DeltaTime();
    // Simulated first, so particles emitted in this frame start at age 0 and unmoved.
    Simulate(seconds);
    if (playing_) AdvanceEmission(seconds);
}

void ParticleSystem::Simulate(float seconds) {
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity += particle.gravity * seconds;
        particle.position += glm::vec3(particle.velocity * seconds, 0.0f);
        particle.rotation += particle.rotationSpeed * seconds;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleSystem::AdvanceEmission(float seconds) {
    double cycle = CycleLength();
    double from = cycleTime_;
    double to = cycleTime_ + seconds;
    for (int cycles = 0; cycles < kMaxCyclesPerFrame; ++cycles) {
        // With a cycle of 1 s, a frame from 0.9 to 1.2 emits for [0.9, 1.0), wraps, emits for [0,
        // 0.2) and leaves cycleTime_ at 0.2.
        EmitDuring(from, std::min(to, cycle));
        if (to < cycle) {
            cycleTime_ = to;
            return;
        }
        if (!looping) {
            playing_ = false;
            cycleTime_ = cycle;
            return;
        }
        from = 0;
        to -= cycle;
    }
    // Reached when the frame spans more cycles than allowed: the leftover time moves the clock but
    // emits nothing.
    cycleTime_ = std::fmod(to, cycle);
}

void ParticleSystem::EmitDuring(double from, double to) {
    // Bursts whose time lies in [from, to): consecutive spans never share a burst.
    int count = 0;
    for (const Burst& burst : bursts) {
        if (burst.time >= from && burst.time < to) count += std::max(burst.count, 0);
    }
    // The fraction carries over, so low rates still emit: at 10 per second and frames of 0.016 s
    // it grows by 0.16, and the seventh frame reaches 1.12, emits one and keeps 0.12.
    rateRemainder_ += std::max(emissionRate, 0.0f) * (to - from);
    int fromRate = static_cast<int>(std::floor(rateRemainder_));
    rateRemainder_ -= fromRate;
    Emit(count + fromRate);
}

void ParticleSystem::Draw(Renderer& renderer, float alpha) {
    // On an overlay canvas world units are screen pixels.
    DrawParticles(renderer, glm::mat4(1.0f), alpha);
}

void ParticleSystem::DrawParticles(Renderer& renderer, const glm::mat4& worldToScreen,
                                   float alpha) const {
    Texture* texture = sprite ? sprite->GetTexture().get() : nullptr;
    glm::vec4 uv = sprite ? sprite->UvRect() : glm::vec4(0.0f, 0.0f, 1.0f, 1.0f);
    // The longer side of a sprite gets the particle's size.
    glm::vec2 shape{1.0f};
    if (sprite && sprite->NativeSize().x > 0.0f && sprite->NativeSize().y > 0.0f) {
        glm::vec2 native = sprite->NativeSize();
        shape = native / std::max(native.x, native.y);
    }
    for (const Particle& particle : particles_) {
        float life = particle.lifetime > 0.0f ? particle.age / particle.lifetime : 1.0f;
        glm::vec4 tint = particle.color * color;
        // Fades in a straight line from 1 at birth to endAlpha at death: with endAlpha 0 and a
        // quarter of the life gone, the factor is 0.75.
        tint.a *= alpha * (1.0f + (endAlpha - 1.0f) * life);
        if (tint.a <= 0.0f) continue;
        glm::vec2 half = shape * (0.5f * particle.size * (1.0f + (endSizeScale - 1.0f) * life));
        auto corner = [&](float x, float y) {
            glm::vec2 offset = Rotated({x, y}, particle.rotation);
            glm::vec4 world{particle.position.x + offset.x, particle.position.y + offset.y,
                            particle.position.z, 1.0f};
            return glm::vec2(worldToScreen * world);
        };
        std::array<glm::vec2, 4> corners{corner(-half.x, -half.y), corner(-half.x, half.y),
                                         corner(half.x, half.y), corner(half.x, -half.y)};
        renderer.DrawQuad(texture, corners, uv, tint);
    }
}

}  // namespace engine
