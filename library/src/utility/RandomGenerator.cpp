#include "library/utility/RandomGenerator.h"

#include "engine/core/Services.h"

namespace library {

RandomGenerator::RandomGenerator() : engine_(std::random_device{}()) {}

RandomGenerator::RandomGenerator(uint32_t seed) : engine_(seed) {}

double RandomGenerator::NextDouble() {
    return std::uniform_real_distribution<double>(0.0, 1.0)(engine_);
}

int RandomGenerator::Next(int max) {
    if (max <= 0) return 0;
    return std::uniform_int_distribution<int>(0, max - 1)(engine_);
}

RandomGenerator& RandomGenerator::Shared() {
    return engine::Services::Current().Get<RandomGenerator>();
}

}  // namespace library
