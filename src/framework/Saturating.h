// Integer arithmetic that stops at the ends of its type instead of wrapping, for counters, points and clock
// seconds that come from play or from master data.
#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>

namespace framework
{

template <std::signed_integral T>
constexpr T SaturatedAdd(T value, T add)
{
    T sum{};
    if (__builtin_add_overflow(value, add, &sum))
    {
        return add > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
    }
    return sum;
}

template <std::signed_integral T>
constexpr T SaturatedSub(T value, T sub)
{
    T difference{};
    if (__builtin_sub_overflow(value, sub, &difference))
    {
        return sub < 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
    }
    return difference;
}

// Truncated toward zero; NaN is 0 and anything beyond the type's range is its nearest end.
template <std::signed_integral T>
T SaturatedTruncate(double number)
{
    if (std::isnan(number))
    {
        return 0;
    }
    // The limits as doubles round up to 2^(bits-1); anything at or above it does not fit.
    if (number >= static_cast<double>(std::numeric_limits<T>::max()))
    {
        return std::numeric_limits<T>::max();
    }
    if (number <= static_cast<double>(std::numeric_limits<T>::min()))
    {
        return std::numeric_limits<T>::min();
    }
    return static_cast<T>(number);
}

} // namespace framework
