#pragma once

#include <any>
#include <glm/glm.hpp>
#include <string>

#include "engine/animation/AnimationCurve.h"
#include "framework/application/SerializeType.h"

namespace framework {

// One value of any kind a localizer can write into a field; Type says which field holds it.
struct SerializableValue {
    bool BooleanValue = false;
    glm::vec4 ColorValue{0.0f};  // r, g, b, a
    engine::AnimationCurve CurveValue;
    int EnumValue = 0;  // the enumeration value as its number
    float FloatValue = 0.0f;
    int IntValue = 0;
    // A reference to a loaded or scene object: a std::shared_ptr<engine::Sprite>, a
    // std::shared_ptr<engine::AudioClip>, an engine::Ref<engine::GameObject>, ...
    std::any ObjectValue;
    std::string StringValue;
    SerializeType Type = SerializeType::Int;
    glm::vec2 Vector2Value{0.0f};
    glm::vec3 Vector3Vaulue{0.0f};
    glm::vec4 Vector4Value{0.0f};

    // The field Type names, as its own type (int, bool, glm::vec4, ..., the object as stored);
    // empty for a Type outside the enumeration.
    std::any Value() const;
};

}  // namespace framework
