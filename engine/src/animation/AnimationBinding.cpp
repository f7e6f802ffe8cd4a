/*
 * Connects the curves of a clip to the objects they animate and writes sampled values into
 * transforms, colours, alphas and sprites. Bind does the searching by path and keeps one target
 * per curve, in the clip's own order; Apply then walks curves and targets side by side by index. A
 * curve that cannot be resolved keeps an empty slot, so the two lists stay aligned. Bind must run
 * before Apply has any effect, and again when the objects below the root have changed.
 */
#include "animation/AnimationBinding.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {
using Property = AnimationClip::Property;

const char* PropertyName(Property property) {
    switch (property) {
        case Property::PositionX: return "position x";
        case Property::PositionY: return "position y";
        case Property::ScaleX: return "scale x";
        case Property::ScaleY: return "scale y";
        case Property::RotationZ: return "rotation z";
        case Property::Alpha: return "alpha";
        case Property::ColorR: return "colour red";
        case Property::ColorG: return "colour green";
        case Property::ColorB: return "colour blue";
        case Property::ColorA: return "colour alpha";
    }
    return "?";
}

// A Graphic takes precedence over a SpriteRenderer. The pointer leads into the component, so it is
// fetched anew for each write and not stored.
glm::vec4* ColorOf(const Transform& target) {
    if (auto* graphic = target.GetComponent<Graphic>()) return &graphic->color;
    if (auto* sprite = target.GetComponent<SpriteRenderer>()) return &sprite->color;
    return nullptr;
}

// Where an alpha curve writes; nullptr when the object has nothing to fade.
float* AlphaOf(const Transform& target) {
    // With a CanvasGroup, alpha and colour alpha curves write to different places. Without one
    // both end in the same colour component, and the curve that comes later in the clip wins.
    if (auto* group = target.GetComponent<CanvasGroup>()) return &group->alpha;
    glm::vec4* color = ColorOf(target);
    return color ? &color->a : nullptr;
}

// Makes the same lookups as Write, so a missing component is found and logged at binding time
// instead of being ignored silently on each frame. Position, scale and rotation need only the
// Transform.
bool HasReceiver(const Transform& target, Property property) {
    switch (property) {
        case Property::Alpha: return AlphaOf(target) != nullptr;
        case Property::ColorR:
        case Property::ColorG:
        case Property::ColorB:
        case Property::ColorA: return ColorOf(target) != nullptr;
        default: return true;
    }
}

// Transform values are read, changed in one component and set again, so axes without a curve keep
// what other code gave them.
void Write(Transform& target, Property property, float value) {
    switch (property) {
        case Property::PositionX:
        case Property::PositionY: {
            glm::vec3 position = target.LocalPosition();
            position[property == Property::PositionX ? 0 : 1] = value;
            target.SetLocalPosition(position);
            break;
        }
        case Property::ScaleX:
        case Property::ScaleY: {
            glm::vec3 scale = target.LocalScale();
            scale[property == Property::ScaleX ? 0 : 1] = value;
            target.SetLocalScale(scale);
            break;
        }
        case Property::RotationZ: {
            glm::vec3 angles = target.LocalEulerAngles();
            angles.z = value;
            target.SetLocalEulerAngles(angles);
            break;
        }
        case Property::Alpha:
            if (float* alpha = AlphaOf(target)) *alpha = value;
            break;
        case Property::ColorR:
        case Property::ColorG:
        case Property::ColorB:
        case Property::ColorA:
            // The distance from ColorR is the index into the vector, for example 2 for ColorB.
            // This relies on the four colour properties staying consecutive in the enum, in the
            // order red, green, blue, alpha.
            if (glm::vec4* color = ColorOf(target)) {
                (*color)[static_cast<int>(property) - static_cast<int>(Property::ColorR)] = value;
            }
            break;
    }
}

bool HasSpriteReceiver(const Transform& target) {
    return target.GetComponent<Image>() || target.GetComponent<SpriteRenderer>();
}

// The order of the lookups decides which component shows the sprite when an object has both. A
// curve without keys evaluates to null, and that null is written as well.
void WriteSprite(Transform& target, const std::shared_ptr<Sprite>& sprite) {
    if (auto* image = target.GetComponent<Image>()) {
        image->sprite = sprite;
    } else if (auto* renderer = target.GetComponent<SpriteRenderer>()) {
        renderer->sprite = sprite;
    }
}
}  // namespace

AnimationBinding::AnimationBinding(std::shared_ptr<const AnimationClip> clip)
    : clip_(std::move(clip)) {}

// Requires a clip. Old targets are dropped first, then exactly one entry is pushed for each curve,
// found or not.
void AnimationBinding::Bind(Transform& root) {
    floatTargets_.clear();
    spriteTargets_.clear();
    for (const auto& curve : clip_->FloatCurves()) {
        Ref<Transform> target = Resolve(root, curve.path, PropertyName(curve.property));
        if (target && !HasReceiver(*target, curve.property)) {
            Report(root, Format("'{0}' has nothing whose {1} could be animated",
                                target->GetGameObject()->Name(), PropertyName(curve.property)));
            // Stored as an empty target: leaving the entry out would shift the later ones onto the
            // wrong curves.
            target = nullptr;
        }
        floatTargets_.push_back(target);
    }
    for (const auto& curve : clip_->SpriteCurves()) {
        Ref<Transform> target = Resolve(root, curve.path, "sprite");
        if (target && !HasSpriteReceiver(*target)) {
            Report(root, Format("'{0}' has no Image or SpriteRenderer to show sprites",
                                target->GetGameObject()->Name()));
            target = nullptr;
        }
        spriteTargets_.push_back(target);
    }
}

// An empty path means the root itself; any other path is looked up from the root.
Ref<Transform> AnimationBinding::Resolve(Transform& root, const std::string& path,
                                         const std::string& what) {
    Transform* target = path.empty() ? &root : root.Find(path);
    if (!target) Report(root, Format("the {0} curve's object '{1}' is not there", what, path));
    return target;
}

void AnimationBinding::Report(const Transform& root, const std::string& problem) {
    // Animator binds again each time a state is entered, so without this set the same problem
    // would be logged again and again. The full text is the key, so different problems are each
    // reported.
    if (!reported_.insert(problem).second) return;
    Log::Warning("Animator on '{0}', clip '{1}': {2}; that curve is skipped",
                 root.GetGameObject()->Name(), clip_->Name(), problem);
}

void AnimationBinding::Apply(float time) const {
    const auto& floatCurves = clip_->FloatCurves();
    // Bounded by the targets, not the curves: a curve appended to the clip after Bind is left out
    // until the next Bind.
    for (size_t i = 0; i < floatTargets_.size(); ++i) {
        if (Transform* target = floatTargets_[i].Get()) {
            Write(*target, floatCurves[i].property, floatCurves[i].curve.Evaluate(time));
        }
    }
    const auto& spriteCurves = clip_->SpriteCurves();
    for (size_t i = 0; i < spriteTargets_.size(); ++i) {
        if (Transform* target = spriteTargets_[i].Get()) {
            WriteSprite(*target, spriteCurves[i].Evaluate(time));
        }
    }
}

}  // namespace engine
