// Colours from HTML codes ("#RRGGBB", "#RRGGBBAA", "#RGB", names) and brightened copies.
#pragma once

#include <optional>
#include <string_view>

#include "framework/Utility.h"

namespace framework
{

struct ColorExtension
{
    // Empty when the code is not a colour.
    static std::optional<Color> ParseHtml(std::string_view code);
    // Opaque white, with an error line, when the code is not a colour.
    static Color ConvertColorCodeToColor(std::string_view colorCode);
    // Red, green and blue times 2 to the power `intensity`; alpha kept.
    static Color ToHDRColor(Color ldrColor, float intensity);
};

} // namespace framework
