// Master integers to enumeration values, refusing values that the enumeration does not define.
//
// An enumeration takes part by declaring, beside itself, `constexpr auto DefinedValues(E)` that returns an
// array of its values.
#pragma once

#include <stdexcept>

namespace framework
{

struct GlobalEnumUtility
{
    // Throws an argument error without a message for an undefined value.
    template <class T>
    static T ToEnum(long long value)
    {
        for (T defined : DefinedValues(T{}))
        {
            if (static_cast<long long>(defined) == value)
            {
                return defined;
            }
        }
        throw std::invalid_argument("");
    }
};

} // namespace framework
