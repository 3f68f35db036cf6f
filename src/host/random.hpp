#pragma once
// The process-wide uniform random source. Seeded from the operating system unless Seed() is
// called (the game seeds it only for `--seed`), so a seeded run is reproducible. The engine is
// std::mt19937_64 and every draw is our own arithmetic on its outputs, so a seed gives the
// same draws with any standard library; integer draws are the board rules' own
// (SeededRandom::Next with the same seed gives Range(0, n) draw for draw).

#include <cstdint>
#include <random>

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
    // A double in [0, 1) from the next output of `engine`: its top 53 bits over 2^53, the same
    // value for a seed with any standard library (std::uniform_real_distribution is not). For
    // parts that keep an engine of their own (the simulated ad network).
    static double Unit(std::mt19937_64& engine);
};

}  // namespace host
