// The logging calls of every subsystem: plain lines, lines in a colour tag, and error lines.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include <fmt/format.h>

namespace framework
{

class LKDebug
{
public:
    // The lower-cased value name is the colour written into the tag.
    enum class LogColor
    {
        Black,
        Blue,
        Brown,
        Cyan,
        Darkblue,
        Green,
        Grey,
        Lightblue,
        Lime,
        Magenta,
        Maroon,
        Navy,
        Olive,
        Orange,
        Purple,
        Red,
        Teal,
        Yellow,
    };

    static void Log(std::string_view msg);
    static void Log(std::string_view msg, LogColor col);
    // In red, on the error channel.
    static void LogError(std::string_view msg);
    // "<color={0}>{1}</color>" with the colour's name and the message.
    static std::string ColorText(std::string_view msg, LogColor col);
    static std::string_view ColorName(LogColor col);

    static void DBLog(std::string_view msg);
    static void AdLog(std::string_view msg);
    static void ABLog(std::string_view msg);
    // Writes nothing: kept for callers that pass the class name.
    static void ABLog(std::string_view msg, std::string_view className);
    static void LABLog(std::string_view msg);
};

// Pass-through loggers, each to the engine channel of its name.
class LKAdvancedDebugLog
{
public:
    static void Log(std::string_view msg);
    static void LogWarning(std::string_view msg);
    static void LogError(std::string_view msg);
    // Any value by its text form, with or without the object it concerns.
    template <class T>
    static void Log(const T& value, const void* /*context*/ = nullptr)
    {
        Log(std::string_view(ToText(value)));
    }
    template <class T>
    static void LogWarning(const T& value, const void* /*context*/ = nullptr)
    {
        LogWarning(std::string_view(ToText(value)));
    }
    template <class T>
    static void LogError(const T& value, const void* /*context*/ = nullptr)
    {
        LogError(std::string_view(ToText(value)));
    }
    static void DBLog(std::string_view msg) { Log(msg); }
    static void AdLog(std::string_view msg) { Log(msg); }

    template <class T>
    static std::string ToText(const T& value)
    {
        if constexpr (std::is_convertible_v<T, std::string_view>)
        {
            return std::string(std::string_view(value));
        }
        else
        {
            return std::to_string(value);
        }
    }
};

// Plain pass-through to the engine log; the asserts do nothing.
class DebugLog
{
public:
    static void Log(std::string_view msg);
    static void LogError(std::string_view msg);
    static void LogWarning(std::string_view msg);
    // Any value by its text form, with or without the object it concerns.
    template <class T>
    static void Log(const T& value, const void* /*context*/ = nullptr)
    {
        Log(std::string_view(LKAdvancedDebugLog::ToText(value)));
    }
    template <class T>
    static void LogError(const T& value, const void* /*context*/ = nullptr)
    {
        LogError(std::string_view(LKAdvancedDebugLog::ToText(value)));
    }
    template <class T>
    static void LogWarning(const T& value, const void* /*context*/ = nullptr)
    {
        LogWarning(std::string_view(LKAdvancedDebugLog::ToText(value)));
    }
    template <class... Args>
    static void LogFormat(fmt::format_string<Args...> format, Args&&... args)
    {
        Log(std::string_view(fmt::format(format, std::forward<Args>(args)...)));
    }
    // The same about an object.
    template <class... Args>
    static void LogFormat(const void* /*context*/, fmt::format_string<Args...> format, Args&&... args)
    {
        Log(std::string_view(fmt::format(format, std::forward<Args>(args)...)));
    }
    static void LogException(const std::exception& error);
    static void Assert(bool) {}
    static void Assert(bool, std::string_view) {}
    static void Assert(bool, std::string_view, const void*) {}
};

} // namespace framework
