/*
 * Hands out, as a std::any, whichever typed field the Type tag selects. std::any converts nothing,
 * so a caller must cast to exactly the type of that field. A tag outside the listed cases gives an
 * empty any.
 */
#include "framework/application/SerializableValue.h"

namespace framework {

std::any SerializableValue::Value() const {
    switch (Type) {
        case SerializeType::Int: return IntValue;
        case SerializeType::Boolean: return BooleanValue;
        case SerializeType::Color: return ColorValue;
        case SerializeType::Object: return ObjectValue;
        case SerializeType::Vector2: return Vector2Value;
        case SerializeType::Vector3: return Vector3Vaulue;
        case SerializeType::Vector4: return Vector4Value;
        case SerializeType::Float: return FloatValue;
        case SerializeType::String: return StringValue;
        case SerializeType::Enum: return EnumValue;
        case SerializeType::Curve: return CurveValue;
    }
    return {};
}

}  // namespace framework
