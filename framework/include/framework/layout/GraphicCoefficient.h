#pragma once

#include <string>

namespace framework {

// The global graphics scale factor, read from the scaling rules in the built-in store (see
// ScaleCoefficientParser for the format).
class GraphicCoefficient {
public:
    static constexpr const char* DefaultJsonPath = "./Assets/Resources/ScalingRules.json";

    static float GetCoefficient();
    // `jsonPath` names the file below a "Resources/" folder, as DefaultJsonPath does; 1 when it
    // does not (logged), when the file is missing and when it holds no usable factor.
    static float GetCoefficient(const std::string& jsonPath);
};

}  // namespace framework
