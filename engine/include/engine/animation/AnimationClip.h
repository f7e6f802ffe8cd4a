#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationCurve.h"

namespace engine {

class Sprite;

// A named piece of animation an Animator state plays: keyed curves over the animated object (path
// "") or one of its descendants ("Body/Arm", as Transform::Find reads it), sprite swaps, and
// named events. Build it once and share it between animators.
//
//     auto clip = std::make_shared<AnimationClip>("Hop", 0.6f);
//     clip->SetCurve("", AnimationClip::Property::PositionY, {{{0, 0}, {0.3f, 40}, {0.6f, 0}}});
//     clip->SetSpriteCurve("Face", {{0, calm}, {0.3f, happy}});
//     clip->AddEvent(0.6f, "OnHopEnd");
class AnimationClip {
public:
    // What a float curve drives. Positions, scales and the rotation are local to the parent;
    // RotationZ is in degrees. Alpha fades the target's CanvasGroup when it has one, else its
    // Graphic's colour, else its SpriteRenderer's. The colour channels go to its Graphic, else
    // its SpriteRenderer.
    enum class Property {
        PositionX,
        PositionY,
        ScaleX,
        ScaleY,
        RotationZ,
        Alpha,
        ColorR,
        ColorG,
        ColorB,
        ColorA,
    };
    struct FloatCurve {
        std::string path;
        Property property = Property::PositionX;
        AnimationCurve curve;
    };
    struct SpriteKey {
        float time = 0.0f;
        std::shared_ptr<Sprite> sprite;
    };
    // Swaps the sprite of the target's Image, else of its SpriteRenderer: each key's sprite holds
    // until the next key.
    struct SpriteCurve {
        std::string path;
        std::vector<SpriteKey> keys;  // by time
        // The sprite of the last key at or before `time` (of the first key before it).
        std::shared_ptr<Sprite> Evaluate(float time) const;
    };
    struct ColorKey {
        float time = 0.0f;
        glm::vec4 color{1.0f};
    };
    struct Event {
        float time = 0.0f;
        std::string name;
    };

    // A negative length is logged and taken as 0.
    AnimationClip(std::string name, float length, bool loop = false);

    const std::string& Name() const { return name_; }
    float Length() const { return length_; }
    bool IsLooping() const { return loop_; }

    // Replaces any curve for the same path and property.
    void SetCurve(const std::string& path, Property property, AnimationCurve curve);
    // The same curve on ScaleX and ScaleY.
    void SetUniformScaleCurve(const std::string& path, const AnimationCurve& curve);
    // One linear curve per channel.
    void SetColorCurve(const std::string& path, const std::vector<ColorKey>& keys);
    // Replaces any sprite curve for the same path.
    void SetSpriteCurve(const std::string& path, std::vector<SpriteKey> keys);
    // Calls the animator's handlers for `name` when the playhead reaches `time` (kept inside the
    // clip; a time outside it is logged).
    void AddEvent(float time, std::string name);

    const std::vector<FloatCurve>& FloatCurves() const { return floatCurves_; }
    const std::vector<SpriteCurve>& SpriteCurves() const { return spriteCurves_; }
    const std::vector<Event>& Events() const { return events_; }  // by time

private:
    std::string name_;
    float length_;
    bool loop_;
    std::vector<FloatCurve> floatCurves_;
    std::vector<SpriteCurve> spriteCurves_;
    std::vector<Event> events_;
};

}  // namespace engine
