/*
 * Reads the "scaleCoeff" member of a JSON object as a positive, finite float. A JSON number is
 * taken directly, while a string goes through ParseDecimalComma. Each failure ends in Fallback,
 * which logs the reason and yields 1, so Parse has no separate error result.
 */
#include "framework/layout/ScaleCoefficientParser.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Log.h"

namespace framework {
namespace {
using Json = nlohmann::json;

float Fallback(std::string_view source, const std::string& problem) {
    engine::Log::Warning("Scaling rules '{0}': {1}; the scale factor is 1", std::string(source),
                         problem);
    return 1.0f;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view Trimmed(std::string_view text) {
    size_t start = text.find_first_not_of(" \t\r\n");
    if (start == std::string_view::npos) return {};
    size_t end = text.find_last_not_of(" \t\r\n");
    return text.substr(start, end - start + 1);
}
}  // namespace

// Reads numbers with a decimal comma and dots between groups: "1.234,5" becomes "1234.5". A dot is
// dropped wherever it stands in the whole part, so "1.5" reads as 15. Text left over after the
// number makes the result empty.
std::optional<double> ScaleCoefficientParser::ParseDecimalComma(std::string_view text) {
    text = Trimmed(text);
    // Rewritten in the "C" form: sign, digits, ".", digits, exponent.
    std::string plain;
    size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        // A plus sign is dropped because std::from_chars does not accept a leading one.
        if (text[i] == '-') plain += '-';
        ++i;
    }
    bool digits = false;
    for (; i < text.size() && (IsDigit(text[i]) || text[i] == '.'); ++i) {
        if (text[i] == '.') continue;  // a group separator
        plain += text[i];
        digits = true;
    }
    if (i < text.size() && text[i] == ',') {
        plain += '.';
        for (++i; i < text.size() && IsDigit(text[i]); ++i) {
            plain += text[i];
            digits = true;
        }
    }
    // Rejects text such as "-" or ",", where a sign or comma has no digit with it.
    if (!digits) return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        plain += 'e';
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) plain += text[i++];
        // An exponent needs a digit, so "2e" and "2e+" are refused.
        if (i >= text.size() || !IsDigit(text[i])) return std::nullopt;
        for (; i < text.size() && IsDigit(text[i]); ++i) plain += text[i];
    }
    if (i != text.size()) return std::nullopt;
    double value = 0.0;
    auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    // Also catches numbers outside the range of double, which from_chars reports as an error.
    if (error != std::errc() || end != plain.data() + plain.size()) return std::nullopt;
    return value;
}

float ScaleCoefficientParser::Parse(std::string_view json, std::string_view source) {
    // With exceptions turned off, malformed text gives a discarded value, which the next test
    // catches.
    Json document = Json::parse(json.begin(), json.end(), nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        return Fallback(source, "not a JSON object");
    }
    auto member = document.find("scaleCoeff");
    if (member == document.end()) return Fallback(source, "no \"scaleCoeff\" member");
    std::optional<double> value;
    if (member->is_number()) value = member->get<double>();
    else if (member->is_string()) value = ParseDecimalComma(member->get<std::string>());
    if (!value) return Fallback(source, "\"scaleCoeff\" is not a number");
    float factor = static_cast<float>(*value);
    // Tested after narrowing to float, because a positive double can be lost there: 1e-60 becomes
    // 0 and is refused.
    if (!std::isfinite(factor) || factor <= 0.0f) {
        return Fallback(source, "\"scaleCoeff\" is not a positive number");
    }
    return factor;
}

}  // namespace framework
