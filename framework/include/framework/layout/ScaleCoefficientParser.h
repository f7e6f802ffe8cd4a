#pragma once

#include <optional>
#include <string_view>

namespace framework {

// Reads the scaling rules, a JSON object such as {"scaleCoeff": "1,5"}: the member
// "scaleCoeff" holds the global graphics scale factor as text with a decimal comma, where "."
// only groups digits ("1.000,5" is 1000.5). A JSON number is taken as it is.
class ScaleCoefficientParser {
public:
    // The factor; 1 (with a warning naming `source`) when the text is no such object or the
    // factor is not a positive finite number.
    static float Parse(std::string_view json, std::string_view source);
    // Text with a decimal comma and "." as group separator; nothing when it is not a number.
    static std::optional<double> ParseDecimalComma(std::string_view text);
};

}  // namespace framework
