/*
 * Fills the numbered slot of a name or path: Format and both FormatPath overloads go through one
 * plain text replacement, which changes the first match and returns a pattern without the slot
 * unchanged.
 */
#include "framework/Const.h"

#include <fmt/format.h>

namespace framework
{
namespace
{
std::string Replace(std::string_view format, std::string_view placeholder, std::string_view value)
{
    std::string text(format);
    if (const size_t at = text.find(placeholder); at != std::string::npos)
    {
        text.replace(at, placeholder.size(), value);
    }
    return text;
}
} // namespace

std::string Const::Format(std::string_view format, long long number)
{
    // The minus sign stays outside the four padded digits, so -5 gives "-0005".
    return Replace(format, "{0:0000}", number < 0 ? fmt::format("-{:04}", -number) : fmt::format("{:04}", number));
}

std::string Const::FormatPath(std::string_view format, std::string_view value)
{
    return Replace(Replace(format, "{0:00}", value), "{0}", value);
}

std::string Const::FormatPath(std::string_view format, long long number)
{
    return Replace(Replace(format, "{0:00}", fmt::format("{:02}", number)), "{0}", std::to_string(number));
}

} // namespace framework
