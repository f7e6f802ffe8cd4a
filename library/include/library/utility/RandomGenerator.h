#pragma once

#include <cstdint>
#include <random>

namespace library {

// A small uniform random source, so that code which takes a generator can be
// given a seeded one (tests, repeatable shuffles) or a fresh one.
class RandomGenerator {
public:
    // Seeded from the system's entropy source.
    RandomGenerator();
    explicit RandomGenerator(uint32_t seed);

    // Uniform in [0, 1).
    double NextDouble();
    // Uniform in [0, max); 0 when max is 0 or less.
    int Next(int max);

    // The running engine's generator, for draws that name no generator of their own. With
    // COUNT_ALONG_RANDOM_SEED set to a decimal number it is seeded with it, so that a scripted
    // session plays the same every time; anything else there is warned about and ignored.
    static RandomGenerator& Shared();

private:
    std::mt19937 engine_;
};

}  // namespace library
