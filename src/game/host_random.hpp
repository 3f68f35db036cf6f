#pragma once

#include "board/random_source.hpp"
#include "host/random.hpp"

// The board rules' random source backed by the host's process-wide generator, which the game
// never seeds (the program does, for --seed), so the boards of a seeded run are reproducible.
class HostRandom final : public IRandom {
public:
    int Next(int maxExclusive) override { return host::Random::Range(0, maxExclusive); }
};
