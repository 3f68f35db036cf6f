#pragma once

#include <cstdint>
#include <random>

// Source of uniform random integers for the board rules. Passing it in keeps the rules free of
// global state and lets tests and tools replay a board from a seed.
class IRandom {
public:
    virtual ~IRandom();
    // A uniform integer in [0, maxExclusive). maxExclusive must be positive.
    virtual int Next(int maxExclusive) = 0;
};

// Reproducible source: the same seed gives the same sequence on every platform and standard
// library, because the engine is fully specified and the bounded draw is our own (rejection
// sampling, no modulo bias) rather than std::uniform_int_distribution, whose output differs
// between libraries.
class SeededRandom : public IRandom {
public:
    explicit SeededRandom(uint64_t seed);
    // Throws std::invalid_argument when maxExclusive is not positive.
    int Next(int maxExclusive) override;

private:
    std::mt19937_64 engine_;
};
