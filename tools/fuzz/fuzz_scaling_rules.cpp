// The scaling rules come from a file anyone can edit: any text must give a usable factor.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/core/Log.h"
#include "framework/layout/ScaleCoefficientParser.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetStderrEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    float factor = framework::ScaleCoefficientParser::Parse(text, "fuzz");
    if (!std::isfinite(factor) || factor <= 0.0f) std::abort();
    framework::ScaleCoefficientParser::ParseDecimalComma(text);
    return 0;
}
