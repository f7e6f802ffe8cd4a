// Dates and times are kept as text in the settings file, which anyone can edit. Any text is read
// or refused without harm. In universal time only the exact written form is read; in a local time
// with daylight saving, whose missing hour mktime moves, a date and time that is read is written
// as a text that reads back as the same moment and is written the same again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <string>

#include "engine/core/Log.h"
#include "framework/application/OptionsProviderBase.h"

using framework::DateTime;
using framework::OptionsProviderBase;

namespace {

// Rules rather than zone files, so that no time zone data is needed.
constexpr const char* kUniversal = "UTC0";
constexpr const char* kCentralEurope = "CET-1CEST,M3.5.0,M10.5.0/3";

void UseTimeZone(const char* zone) {
    ::setenv("TZ", zone, 1);
    ::tzset();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetStderrEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    DateTime value{};

    UseTimeZone(kUniversal);
    if (OptionsProviderBase::ParseDateTime(text, value) &&
        OptionsProviderBase::FormatDateTime(value) != text) {
        std::abort();
    }

    UseTimeZone(kCentralEurope);
    if (!OptionsProviderBase::ParseDateTime(text, value)) return 0;
    const std::string written = OptionsProviderBase::FormatDateTime(value);
    DateTime again{};
    if (!OptionsProviderBase::ParseDateTime(written, again) || again != value) std::abort();
    if (OptionsProviderBase::FormatDateTime(again) != written) std::abort();
    return 0;
}
