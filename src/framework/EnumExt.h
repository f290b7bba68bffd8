// Helpers over enumerations that declare `constexpr auto DefinedValues(E)` (see GlobalEnumUtility), and
// optionally `std::string_view EnumName(E)` for parsing by name.
#pragma once

#include <algorithm>
#include <charconv>
#include <ctime>
#include <random>
#include <string_view>
#include <vector>

namespace framework
{

struct EnumExt
{
    template <class T>
    static int GetLength()
    {
        return static_cast<int>(DefinedValues(T{}).size());
    }

    // A value chosen by giving every value a fresh random key and taking the smallest.
    template <class T>
    static T Random()
    {
        std::vector<std::pair<unsigned, T>> keyed;
        for (T value : DefinedValues(T{}))
        {
            keyed.emplace_back(mRandom()(), value);
        }
        return std::min_element(keyed.begin(), keyed.end(),
                                [](const auto& a, const auto& b) { return a.first < b.first; })
            ->second;
    }

    // By name, or by number when the number is a defined value.
    template <class T>
    static bool TryParse(std::string_view text, T& value)
    {
        for (T candidate : DefinedValues(T{}))
        {
            if constexpr (requires { EnumName(candidate); })
            {
                if (EnumName(candidate) == text)
                {
                    value = candidate;
                    return true;
                }
            }
        }
        long long number = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (error != std::errc() || end != text.data() + text.size())
        {
            return false;
        }
        for (T candidate : DefinedValues(T{}))
        {
            if (static_cast<long long>(candidate) == number)
            {
                value = candidate;
                return true;
            }
        }
        return false;
    }

private:
    // Seeded once from the clock.
    static std::mt19937& mRandom()
    {
        static std::mt19937 generator(static_cast<unsigned>(std::time(nullptr)));
        return generator;
    }
};

} // namespace framework
