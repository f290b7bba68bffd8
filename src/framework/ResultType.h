// How an attempt at a stage ended; the name of a value is written into analytics events ("Retry:0007").
#pragma once

#include <array>
#include <string_view>

namespace framework
{

enum class ResultType
{
    None = 0,
    TimeOut = 1,
    GameOver = 2,
    Clear = 3,
    Retry = 4,
};

constexpr auto DefinedValues(ResultType)
{
    return std::array{ResultType::None, ResultType::TimeOut, ResultType::GameOver, ResultType::Clear,
                      ResultType::Retry};
}

// "" for a value outside the enumeration.
constexpr std::string_view EnumName(ResultType value)
{
    switch (value)
    {
    case ResultType::None:
        return "None";
    case ResultType::TimeOut:
        return "TimeOut";
    case ResultType::GameOver:
        return "GameOver";
    case ResultType::Clear:
        return "Clear";
    case ResultType::Retry:
        return "Retry";
    }
    return "";
}

} // namespace framework
