#include "puzzle/model/Guid.h"

#include <random>

#include <fmt/format.h>

namespace puzzle
{

Guid Guid::NewGuid()
{
    // The shared generator stays untouched: a seeded replay must not depend on how many ids a stage made.
    static std::mt19937_64 generator(std::random_device{}());
    Guid id;
    id.High = (generator() & 0xFFFFFFFFFFFF0FFFULL) | 0x0000000000004000ULL;
    id.Low = (generator() & 0x3FFFFFFFFFFFFFFFULL) | 0x8000000000000000ULL;
    return id;
}

std::string Guid::ToString() const
{
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", High >> 32, (High >> 16) & 0xFFFF, High & 0xFFFF,
                       Low >> 48, Low & 0xFFFFFFFFFFFFULL);
}

} // namespace puzzle
