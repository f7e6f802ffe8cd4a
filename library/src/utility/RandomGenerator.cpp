/*
 * Draws random numbers from an engine seeded by the system or by a given number. The shared
 * instance takes its seed from an environment variable when that holds a valid one, which makes a
 * run's draws repeatable.
 */
#include "library/utility/RandomGenerator.h"

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Services.h"

namespace library {

RandomGenerator::RandomGenerator() : engine_(std::random_device{}()) {}

RandomGenerator::RandomGenerator(uint32_t seed) : engine_(seed) {}

double RandomGenerator::NextDouble() {
    // The result can be 0 but stays below 1.
    return std::uniform_real_distribution<double>(0.0, 1.0)(engine_);
}

int RandomGenerator::Next(int max) {
    if (max <= 0) return 0;
    // The distribution includes both its ends, hence max - 1: Next(6) gives 0 to 5.
    return std::uniform_int_distribution<int>(0, max - 1)(engine_);
}

namespace {
constexpr const char* kSeedVariable = "COUNT_ALONG_RANDOM_SEED";

std::unique_ptr<RandomGenerator> MakeShared() {
    const char* text = std::getenv(kSeedVariable);
    if (!text || !*text) return std::make_unique<RandomGenerator>();
    uint32_t seed = 0;
    const char* end = text + std::strlen(text);
    auto [stop, error] = std::from_chars(text, end, seed);
    // The whole text must be a number that fits: "12x" stops early at the x, and "4294967296" is
    // out of range for 32 bits, so both fall back to an unseeded generator.
    if (error != std::errc() || stop != end) {
        engine::Log::Warning("{0} is not a decimal seed ('{1}'); the random choices are not seeded",
                             kSeedVariable, text);
        return std::make_unique<RandomGenerator>();
    }
    return std::make_unique<RandomGenerator>(seed);
}
}  // namespace

RandomGenerator& RandomGenerator::Shared() {
    return engine::Services::Current().Get<RandomGenerator>(MakeShared);
}

}  // namespace library
