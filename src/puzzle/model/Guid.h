// A random 128-bit identifier, made fresh for every piece and container of a stage; undo records and the
// reset layout refer to pieces and containers by it.
#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <string>

namespace puzzle
{

struct Guid
{
    uint64_t High = 0;
    uint64_t Low = 0;

    // A version-4 identifier from the system's randomness; never the empty one.
    static Guid NewGuid();
    bool IsEmpty() const { return High == 0 && Low == 0; }
    // The usual hyphenated form, lower-case hex.
    std::string ToString() const;

    auto operator<=>(const Guid&) const = default;
};

} // namespace puzzle

template <>
struct std::hash<puzzle::Guid>
{
    size_t operator()(const puzzle::Guid& id) const noexcept { return std::hash<uint64_t>()(id.High ^ (id.Low * 31)); }
};
