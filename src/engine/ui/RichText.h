// The markup that labels read: <size=N> and <color=#RRGGBB>, <color=#RRGGBBAA> or <color=name>, each closed
// by </size> or </color>, nested freely. Anything else in angle brackets, and a closing tag with nothing open
// to close, is shown as it is written.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace engine
{

// A stretch of text in one size and colour; Size is in the label's units.
struct TextRun
{
    std::u32string Text;
    float Size = 0;
    glm::vec4 Color{1};
    bool operator==(const TextRun&) const = default;
};

// Runs in order, neighbours of the same look merged; without `rich` the text is one run, tags and all.
std::vector<TextRun> ParseRichText(std::string_view text, float size, const glm::vec4& color, bool rich = true);
// The text as a reader sees it: tags removed, unknown ones kept.
std::string StripRichText(std::string_view text);
// "#RGB", "#RRGGBB", "#RRGGBBAA" or a name ("white", "red", "lightblue"); false leaves `color` alone.
bool ParseColor(std::string_view text, glm::vec4& color);

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

} // namespace engine
