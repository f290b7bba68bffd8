#include "puzzle/solver/RandomSource.h"

#include <bit>

namespace TessarySolver
{

void SeededRandomSource::SetSeed(int32_t seed)
{
    // splitmix32 spreads one word over four, so that neighbouring seeds start far apart.
    uint32_t z = static_cast<uint32_t>(seed);
    for (auto& word : _state)
    {
        z += 0x9E3779B9u;
        uint32_t x = z;
        x = (x ^ (x >> 16)) * 0x85EBCA6Bu;
        x = (x ^ (x >> 13)) * 0xC2B2AE35u;
        word = x ^ (x >> 16);
    }
    // The one state the generator can never leave.
    if ((_state[0] | _state[1] | _state[2] | _state[3]) == 0)
    {
        _state[0] = 1;
    }
}

uint32_t SeededRandomSource::Next()
{
    auto& s = _state;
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

int SeededRandomSource::Range(int minInclusive, int maxExclusive)
{
    if (maxExclusive <= minInclusive)
    {
        return minInclusive;
    }
    // Multiply-shift maps a word onto the span without the modulo's lean towards small values.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<int64_t>((static_cast<uint64_t>(Next()) * span) >> 32));
}

} // namespace TessarySolver
