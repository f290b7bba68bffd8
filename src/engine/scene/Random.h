// The shared random generator: a four-word xoshiro128** state, seedable, readable and restorable. The
// arithmetic is inline and also works on a caller's own state, so that sources which must not disturb the
// shared sequence (a seeded deal, the allocator) use the same generator without linking the engine.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

namespace engine
{

class Random
{
public:
    using State = std::array<uint32_t, 4>;

    static void SetSeed(int32_t seed) { Seed(_state, seed); }
    static State GetState() { return _state; }
    static void SetState(const State& state) { _state = state; }
    // Uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive) { return Range(_state, minInclusive, maxExclusive); }
    // Uniform float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive)
    {
        return minInclusive + (maxInclusive - minInclusive) * Value();
    }
    // Uniform float in [0, 1].
    static float Value() { return static_cast<float>(Next(_state) >> 8) / static_cast<float>(0xFFFFFF); }

    // The same arithmetic on a state of the caller's.
    static uint32_t Next(State& s)
    {
        const uint32_t result = std::rotl(s[1] * 5, 7) * 9;
        const uint32_t t = s[1] << 9;
        s[2] ^= s[0];
        s[3] ^= s[1];
        s[1] ^= s[2];
        s[0] ^= s[3];
        s[2] ^= t;
        s[3] = std::rotl(s[3], 11);
        return result;
    }
    static void Seed(State& state, int32_t seed)
    {
        // splitmix32 spreads one word over four, so that neighbouring seeds start far apart.
        uint32_t z = static_cast<uint32_t>(seed);
        for (auto& word : state)
        {
            z += 0x9E3779B9u;
            uint32_t x = z;
            x = (x ^ (x >> 16)) * 0x85EBCA6Bu;
            x = (x ^ (x >> 13)) * 0xC2B2AE35u;
            word = x ^ (x >> 16);
        }
        // The one state the generator can never leave.
        if ((state[0] | state[1] | state[2] | state[3]) == 0)
        {
            state[0] = 1;
        }
    }
    static int Range(State& state, int minInclusive, int maxExclusive)
    {
        if (maxExclusive <= minInclusive)
        {
            return minInclusive;
        }
        // Multiply-shift maps a word onto the span without the modulo's lean towards small values.
        const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
        return static_cast<int>(minInclusive + static_cast<int64_t>((static_cast<uint64_t>(Next(state)) * span) >> 32));
    }

private:
    static inline State _state = {0x9E3779B9u, 0x243F6A88u, 0xB7E15162u, 0x6C078965u};
};

} // namespace engine
