// The shared random generator: a four-word xoshiro128** state, seedable, readable and restorable.
#pragma once

#include <array>
#include <cstdint>

namespace engine
{

class Random
{
public:
    using State = std::array<uint32_t, 4>;

    static void SetSeed(int32_t seed);
    static State GetState() { return _state; }
    static void SetState(const State& state) { _state = state; }
    // Uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Uniform float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    // Uniform float in [0, 1].
    static float Value();

    // The same arithmetic on a state of the caller's, for sources that must not disturb the shared one.
    static uint32_t Next(State& state);
    static void Seed(State& state, int32_t seed);

private:
    static inline State _state = {0x9E3779B9u, 0x243F6A88u, 0xB7E15162u, 0x6C078965u};
};

} // namespace engine
