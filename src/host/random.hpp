#pragma once
// The process-wide uniform random source. Seeded from the operating system unless Seed() is
// called (the game seeds it only for `--seed`), so a seeded run is reproducible.

#include <cstdint>

namespace host {

class Random {
public:
    // Integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Float in [minInclusive, maxInclusive]; the bounds may come in either order.
    static float Range(float minInclusive, float maxInclusive);
    // Float in [0, 1].
    static float value();
    static void Seed(std::uint64_t seed);
    // Back to an operating-system seed.
    static void Reseed();
};

}  // namespace host
