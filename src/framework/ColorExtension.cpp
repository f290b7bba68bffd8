/*
 * Reads colours from text, either a name or a hex code after '#', and brightens colours for HDR
 * use. ParseHtml does the reading and reports failure as an empty optional, while
 * ConvertColorCodeToColor wraps it and puts white in place of a failure.
 */
#include "framework/ColorExtension.h"

#include <array>
#include <cctype>
#include <cmath>
#include <string>

#include "engine/Log.h"

namespace framework
{
namespace
{
struct NamedColor
{
    std::string_view Name;
    Color Value;
};

// Names must be lower case here, because only the input is lowered before the comparison. "green"
// is the half-bright one; full green is "lime".
constexpr std::array<NamedColor, 22> kNames = {{
    {"red", {1, 0, 0, 1}},
    {"cyan", {0, 1, 1, 1}},
    {"blue", {0, 0, 1, 1}},
    {"darkblue", {0, 0, 0.627f, 1}},
    {"lightblue", {0.678f, 0.847f, 0.902f, 1}},
    {"purple", {0.502f, 0, 0.502f, 1}},
    {"yellow", {1, 1, 0, 1}},
    {"lime", {0, 1, 0, 1}},
    {"fuchsia", {1, 0, 1, 1}},
    {"white", {1, 1, 1, 1}},
    {"silver", {0.753f, 0.753f, 0.753f, 1}},
    {"grey", {0.502f, 0.502f, 0.502f, 1}},
    {"gray", {0.502f, 0.502f, 0.502f, 1}},
    {"black", {0, 0, 0, 1}},
    {"orange", {1, 0.647f, 0, 1}},
    {"brown", {0.647f, 0.165f, 0.165f, 1}},
    {"maroon", {0.502f, 0, 0, 1}},
    {"green", {0, 0.502f, 0, 1}},
    {"olive", {0.502f, 0.502f, 0, 1}},
    {"navy", {0, 0, 0.502f, 1}},
    {"teal", {0, 0.502f, 0.502f, 1}},
    {"magenta", {1, 0, 1, 1}},
}};

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
    {
        return c - '0';
    }
    // The cast to unsigned char matters: tolower is undefined for negative values other than EOF,
    // which a plain char can hold.
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}
} // namespace

std::optional<Color> ColorExtension::ParseHtml(std::string_view code)
{
    if (code.empty())
    {
        return std::nullopt;
    }
    if (code[0] != '#')
    {
        std::string lower(code);
        for (char& c : lower)
        {
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        for (const NamedColor& named : kNames)
        {
            if (named.Name == lower)
            {
                return named.Value;
            }
        }
        return std::nullopt;
    }
    const std::string_view digits = code.substr(1);
    std::array<int, 8> values{};
    for (size_t i = 0; i < digits.size(); ++i)
    {
        // The size test comes first, so a ninth digit is rejected before anything is written past
        // the array.
        if (i >= values.size() || (values[i] = HexDigit(digits[i])) < 0)
        {
            return std::nullopt;
        }
    }
    switch (digits.size())
    {
    case 3:
    case 4:
    {
        // Alpha starts at 1 and stays so when the code has no alpha digits.
        Color color{1, 1, 1, 1};
        for (size_t i = 0; i < digits.size(); ++i)
        {
            // Times 17 repeats the digit: 8 becomes 136, which is 0x88, so "#F80" equals
            // "#FF8800".
            color[static_cast<int>(i)] = float(values[i] * 17) / 255.0f;
        }
        return color;
    }
    case 6:
    case 8:
    {
        Color color{1, 1, 1, 1};
        for (size_t i = 0; i < digits.size() / 2; ++i)
        {
            // Two digits make one channel: "80" is 8 * 16 + 0 = 128, about 0.502.
            color[static_cast<int>(i)] = float(values[2 * i] * 16 + values[2 * i + 1]) / 255.0f;
        }
        return color;
    }
    default:
        // Other lengths fail, including a lone '#', which has no digits to check.
        return std::nullopt;
    }
}

Color ColorExtension::ConvertColorCodeToColor(std::string_view colorCode)
{
    if (auto color = ParseHtml(colorCode))
    {
        return *color;
    }
    engine::Log::Info("カラーコードからColorの変換に失敗しました");
    // Callers cannot tell this from a real white; use ParseHtml where that matters.
    return {1, 1, 1, 1};
}

Color ColorExtension::ToHDRColor(Color ldrColor, float intensity)
{
    // Intensity counts doublings: 0 changes nothing, -1 halves, and 2 turns 0.5 into 2. Results
    // are not clamped, and alpha is left alone.
    const float factor = std::pow(2.0f, intensity);
    return {ldrColor.r * factor, ldrColor.g * factor, ldrColor.b * factor, ldrColor.a};
}

} // namespace framework
