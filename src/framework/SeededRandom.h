// A random source with a generator state of its own: the same seed gives the same sequence, and drawing
// from it never disturbs the shared generator.
#pragma once

#include <cstdint>

#include "engine/scene/Random.h"

namespace framework
{

class SeededRandom
{
public:
    // Seeded from the local clock's tick count (100 ns units since year 1), its low 32 bits.
    SeededRandom();
    explicit SeededRandom(int32_t seed) { SetSeed(seed); }

    void SetSeed(int32_t seed);
    // Uniform in [minInclusive, maxExclusive).
    int Range(int minInclusive, int maxExclusive);

private:
    engine::Random::State _state{};
};

} // namespace framework
