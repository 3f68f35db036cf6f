#include "board/random_source.hpp"

#include <stdexcept>
#include <string>

IRandom::~IRandom() = default;

SeededRandom::SeededRandom(uint64_t seed) : engine_(seed) {}

int SeededRandom::Next(int maxExclusive) {
    if (maxExclusive <= 0) {
        throw std::invalid_argument("random bound must be positive, got " + std::to_string(maxExclusive));
    }
    const uint64_t bound = static_cast<uint64_t>(maxExclusive);
    // Values below 2^64 mod bound would make the low residues more likely; draw again.
    const uint64_t threshold = (0 - bound) % bound;
    uint64_t x = engine_();
    while (x < threshold) {
        x = engine_();
    }
    return static_cast<int>(x % bound);
}
