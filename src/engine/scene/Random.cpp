/*
 * Draws numbers from a four-word state that each call to Next advances. Seed fills that state from
 * one integer, so equal seeds repeat the same sequence. Value and both Range overloads build on
 * Next.
 */
#include "engine/scene/Random.h"

namespace engine
{
namespace
{
uint32_t Rotl(uint32_t x, int k)
{
    return (x << k) | (x >> (32 - k));
}
} // namespace

uint32_t Random::Next(State& s)
{
    const uint32_t result = Rotl(s[1] * 5, 7) * 9;
    const uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 11);
    return result;
}

void Random::Seed(State& state, int32_t seed)
{
    // splitmix32 spreads one word over four; the state is never all zero.
    uint32_t z = static_cast<uint32_t>(seed);
    for (auto& word : state)
    {
        z += 0x9E3779B9u;
        uint32_t x = z;
        x = (x ^ (x >> 16)) * 0x85EBCA6Bu;
        x = (x ^ (x >> 13)) * 0xC2B2AE35u;
        word = x ^ (x >> 16);
    }
    if ((state[0] | state[1] | state[2] | state[3]) == 0)
    {
        state[0] = 1;
    }
}

void Random::SetSeed(int32_t seed)
{
    Seed(_state, seed);
}

int Random::Range(int minInclusive, int maxExclusive)
{
    // An empty range draws nothing, so the sequence does not move.
    if (maxExclusive <= minInclusive)
    {
        return minInclusive;
    }
    // Widened first, since the span of two ints can exceed int. For Range(0, 10), a word of
    // 0x80000000 gives 5.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<int64_t>((static_cast<uint64_t>(Next(_state)) * span) >> 32));
}

float Random::Value()
{
    // 24 bits fit a float exactly; the largest, 0xFFFFFF, gives exactly 1.
    return static_cast<float>(Next(_state) >> 8) / static_cast<float>(0xFFFFFF);
}

float Random::Range(float minInclusive, float maxInclusive)
{
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

} // namespace engine
