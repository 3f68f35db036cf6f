#include "host/random.hpp"

#include <cstdint>
#include <random>
#include <utility>

namespace host {
namespace {

std::mt19937_64& Generator() {
    static std::mt19937_64 generator{std::random_device{}()};
    return generator;
}

}  // namespace

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The board rules' bounded draw (SeededRandom::Next), not std::uniform_int_distribution,
    // whose results differ between standard libraries: rejection sampling of the engine's
    // 64-bit outputs, so every value is equally likely and a seed replays on any platform.
    const auto bound = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    const std::uint64_t threshold = (0 - bound) % bound;
    std::uint64_t x = Generator()();
    while (x < threshold) x = Generator()();
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + static_cast<std::int64_t>(x % bound));
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive < minInclusive) std::swap(minInclusive, maxInclusive);
    if (maxInclusive == minInclusive) return minInclusive;
    // Uniform on the closed interval: draw on [0, 1] inclusive.
    return minInclusive + (maxInclusive - minInclusive) * value();
}

float Random::value() {
    // 24 random bits over 2^24 - 1 give a uniform float in [0, 1] with both ends reachable.
    const std::uint64_t bits = Generator()() >> 40;
    return static_cast<float>(static_cast<double>(bits) / static_cast<double>((1u << 24) - 1));
}

double Random::Unit(std::mt19937_64& engine) { return static_cast<double>(engine() >> 11) * 0x1.0p-53; }

void Random::Seed(std::uint64_t seed) { Generator().seed(seed); }

void Random::Reseed() { Generator().seed(std::random_device{}()); }

}  // namespace host
