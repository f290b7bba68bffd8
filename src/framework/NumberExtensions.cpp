/*
 * Shortens large numbers by dividing them by a power of 1000 and adding the matching suffix; both
 * public methods leave values below 1000, negatives included, without one.
 */
#include "framework/NumberExtensions.h"

#include <array>
#include <cmath>

#include <fmt/format.h>

namespace framework
{
namespace
{
constexpr std::array<const char*, 7> kSuffixes = {"K", "M", "B", "T", "aa", "ab", "ac"};

// "{0:0.##}": up to two decimals, trailing zeros dropped.
std::string TwoDecimals(double value)
{
    // The decimal point stops the loop before it reaches whole digits: "100.00" becomes "100." and
    // then "100", while "1.50" becomes "1.5".
    std::string text = fmt::format("{:.2f}", value);
    while (!text.empty() && text.back() == '0')
    {
        text.pop_back();
    }
    if (!text.empty() && text.back() == '.')
    {
        text.pop_back();
    }
    return text;
}

// `steps` is how many suffixes may be used and must not exceed the table's size. 1234567 moves one
// step to divisor 1000000 and gives "1.23M"; past the last step the number in front simply grows.
std::string Unit(double num, size_t steps)
{
    size_t step = 0;
    double divisor = 1000;
    while (step + 1 < steps && num >= divisor * 1000)
    {
        divisor *= 1000;
        ++step;
    }
    return TwoDecimals(num / divisor) + kSuffixes[step];
}
} // namespace

std::string FloatExtensions::ToFloatString(double num)
{
    if (num < 1000)
    {
        // The plain number, as many digits as it needs.
        return fmt::format("{}", num);
    }
    return Unit(num, 7);
}

std::string LongExtensions::ToUnitString(int64_t num)
{
    if (num < 1000)
    {
        return std::to_string(num);
    }
    // Six suffixes are enough here: the largest int64_t, about 9.22e18, ends at "ab".
    return Unit(static_cast<double>(num), 6);
}

} // namespace framework
