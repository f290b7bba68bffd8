// Short texts for large numbers: 1234 -> "1.23K", with the suffixes K, M, B, T, aa, ab, ac.
#pragma once

#include <cstdint>
#include <string>

namespace framework
{

struct FloatExtensions
{
    static std::string ToFloatString(double num);
};

struct LongExtensions
{
    static std::string ToUnitString(int64_t num);
};

} // namespace framework
