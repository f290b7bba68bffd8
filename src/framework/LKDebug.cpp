/*
 * Turns the logging calls of three classes into lines on the engine's info, warning and error
 * channels. LKDebug can wrap a message in a colour tag and put a bracketed prefix inside it; the
 * other two classes pass the text on unchanged.
 */
#include "framework/LKDebug.h"

#include <array>
#include <exception>

#include <fmt/format.h>

#include "engine/Log.h"

namespace framework
{
namespace
{
// Indexed by LogColor's value, so the order must be that of the enum: Red is 15 and element 15 is
// "red".
constexpr std::array<std::string_view, 18> kColorNames = {
    "black",   "blue",   "brown", "cyan",  "darkblue", "green",  "grey", "lightblue", "lime",
    "magenta", "maroon", "navy",  "olive", "orange",   "purple", "red",  "teal",      "yellow",
};
} // namespace

std::string_view LKDebug::ColorName(LogColor col)
{
    // at() throws std::out_of_range for a number cast to LogColor from outside 0 to 17.
    return kColorNames.at(static_cast<size_t>(col));
}

std::string LKDebug::ColorText(std::string_view msg, LogColor col)
{
    // The message is an argument, not the format, so braces in it are printed as they are.
    return fmt::format("<color={0}>{1}</color>", ColorName(col), msg);
}

void LKDebug::Log(std::string_view msg)
{
    engine::Log::Info(msg);
}
void LKDebug::Log(std::string_view msg, LogColor col)
{
    engine::Log::Info(ColorText(msg, col));
}
void LKDebug::LogError(std::string_view msg)
{
    engine::Log::Error(ColorText(msg, LogColor::Red));
}
void LKDebug::DBLog(std::string_view msg)
{
    Log(msg, LogColor::Maroon);
}
void LKDebug::AdLog(std::string_view msg)
{
    Log(std::string("[AdService] ").append(msg), LogColor::Olive);
}
void LKDebug::ABLog(std::string_view msg)
{
    Log(std::string("[AssetBundle] ").append(msg), LogColor::Purple);
}
void LKDebug::ABLog(std::string_view, std::string_view) {}
void LKDebug::LABLog(std::string_view msg)
{
    Log(std::string("[Local AssetBundle] ").append(msg), LogColor::Olive);
}

void LKAdvancedDebugLog::Log(std::string_view msg)
{
    engine::Log::Info(msg);
}
void LKAdvancedDebugLog::LogWarning(std::string_view msg)
{
    engine::Log::Warning(msg);
}
void LKAdvancedDebugLog::LogError(std::string_view msg)
{
    engine::Log::Error(msg);
}

void DebugLog::Log(std::string_view msg)
{
    engine::Log::Info(msg);
}
void DebugLog::LogError(std::string_view msg)
{
    engine::Log::Error(msg);
}
void DebugLog::LogWarning(std::string_view msg)
{
    engine::Log::Warning(msg);
}
void DebugLog::LogException(const std::exception& error)
{
    // Just the text of what() is logged; the exception's type is not.
    engine::Log::Error(error.what());
}

} // namespace framework
