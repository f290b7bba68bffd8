/*
 * Splits marked-up text into runs in a single pass, and converts between UTF-8 and code points.
 * Walk finds the tags, asks ReadTag what each one means, and reports text and style changes
 * through two callbacks. ParseRichText and StripRichText both go through it, so they agree on what
 * counts as a tag. ParseRichText keeps the current look in two stacks and decodes each shown
 * stretch as it arrives.
 */
#include "engine/ui/RichText.h"

#include <array>
#include <cctype>
#include <charconv>

namespace engine
{
namespace
{
struct NamedColor
{
    std::string_view Name;
    uint32_t Rgb;
};

constexpr std::array<NamedColor, 22> kColors = {{
    {"white", 0xFFFFFF},    {"black", 0x000000},     {"red", 0xFF0000},   {"green", 0x008000},   {"blue", 0x0000FF},
    {"yellow", 0xFFFF00},   {"cyan", 0x00FFFF},      {"aqua", 0x00FFFF},  {"magenta", 0xFF00FF}, {"orange", 0xFFA500},
    {"purple", 0x800080},   {"grey", 0x808080},      {"gray", 0x808080},  {"brown", 0xA52A2A},   {"lime", 0x00FF00},
    {"navy", 0x000080},     {"teal", 0x008080},      {"olive", 0x808000}, {"maroon", 0x800000},  {"silver", 0xC0C0C0},
    {"darkblue", 0x0000A0}, {"lightblue", 0xADD8E6},
}};

// Value of one hex digit in either case, or -1 for any other character, which ParseColor takes as
// a failed parse.
int Hex(char c)
{
    if (c >= '0' && c <= '9')
    {
        return c - '0';
    }
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

// Drops one pair of matching quotes, single or double. A lone or mismatched quote stays, so the
// value then fails to parse as a size or colour.
std::string_view Unquote(std::string_view value)
{
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
    {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

enum class TagKind
{
    None,
    Size,
    Color,
    EndSize,
    EndColor,
};

struct Tag
{
    TagKind Kind = TagKind::None;
    float Size = 0;
    glm::vec4 Color{1};
};

// Reads what stands between the brackets. The match is exact and case-sensitive, and a value that
// does not parse leaves Kind at None, which makes Walk show the tag as text.
Tag ReadTag(std::string_view body)
{
    Tag tag;
    if (body == "/size")
    {
        tag.Kind = TagKind::EndSize;
    }
    else if (body == "/color")
    {
        tag.Kind = TagKind::EndColor;
    }
    else if (body.starts_with("size="))
    {
        std::string_view value = Unquote(body.substr(5));
        float size = 0;
        auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
        // The number must use up the whole value: "20" passes, while "20px" stops early and is
        // refused, as are zero and negative sizes.
        if (error == std::errc() && end == value.data() + value.size() && size > 0)
        {
            tag.Kind = TagKind::Size;
            tag.Size = size;
        }
    }
    else if (body.starts_with("color="))
    {
        if (ParseColor(Unquote(body.substr(6)), tag.Color))
        {
            tag.Kind = TagKind::Color;
        }
    }
    return tag;
}

// Walks the markup: `text` for each stretch shown, `style` for each tag that changes the look.
template <class OnText, class OnStyle>
void Walk(std::string_view text, bool rich, OnText&& onText, OnStyle&& onStyle)
{
    // Sizes and colours are counted apart, so tags may overlap: in
    // "<size=20><color=red></size></color>" both closings are accepted.
    int openSizes = 0;
    int openColors = 0;
    size_t shownFrom = 0;
    for (size_t i = 0; rich && i < text.size(); ++i)
    {
        // Looking at single bytes is enough, since UTF-8 never uses the values of '<' or '>'
        // inside a longer sequence.
        if (text[i] != '<')
        {
            continue;
        }
        // Stopping at a second '<' as well lets a stray bracket stay text: in "a < b <size=20>"
        // the first is passed over and the second still opens a tag.
        const size_t close = text.find_first_of("<>", i + 1);
        if (close == std::string_view::npos || text[close] != '>')
        {
            continue;
        }
        const Tag tag = ReadTag(text.substr(i + 1, close - i - 1));
        const bool known = tag.Kind == TagKind::Size || tag.Kind == TagKind::Color ||
                           (tag.Kind == TagKind::EndSize && openSizes > 0) ||
                           (tag.Kind == TagKind::EndColor && openColors > 0);
        if (!known)
        {
            // shownFrom has not moved, so the unknown tag goes out with the stretch around it.
            continue;
        }
        // The text before the tag must go out before the style changes, or it would take the new
        // look.
        onText(text.substr(shownFrom, i - shownFrom));
        openSizes += tag.Kind == TagKind::Size ? 1 : tag.Kind == TagKind::EndSize ? -1 : 0;
        openColors += tag.Kind == TagKind::Color ? 1 : tag.Kind == TagKind::EndColor ? -1 : 0;
        onStyle(tag);
        // The loop's own increment then steps past the '>'.
        i = close;
        shownFrom = close + 1;
    }
    // The rest after the last tag, or the whole text when rich is off. It is empty when a tag ends
    // the text.
    onText(text.substr(std::min(shownFrom, text.size())));
}
} // namespace

bool ParseColor(std::string_view text, glm::vec4& color)
{
    if (text.starts_with('#'))
    {
        text.remove_prefix(1);
        std::array<int, 8> digits{};
        // Checking the length first also keeps the loop below within the eight slots of digits.
        if (text.size() != 3 && text.size() != 6 && text.size() != 8)
        {
            return false;
        }
        for (size_t i = 0; i < text.size(); ++i)
        {
            digits[i] = Hex(text[i]);
            if (digits[i] < 0)
            {
                return false;
            }
        }
        if (text.size() == 3)
        {
            // Times 17 doubles the digit, as d * 16 + d: "F" becomes 255 and "8" becomes 136
            // (0x88).
            color = {digits[0] * 17 / 255.0f, digits[1] * 17 / 255.0f, digits[2] * 17 / 255.0f, 1};
            return true;
        }
        // Two digits make one channel: "80" is 8 * 16 + 0 = 128, about 0.5 after the division.
        auto pair = [&](size_t at) { return float(digits[at] * 16 + digits[at + 1]) / 255.0f; };
        color = {pair(0), pair(2), pair(4), text.size() == 8 ? pair(6) : 1.0f};
        return true;
    }
    // The table's names are in lower case, so folding the input lets "Red" match too.
    std::string lower(text);
    for (char& c : lower)
    {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    for (const NamedColor& named : kColors)
    {
        if (named.Name == lower)
        {
            color = {((named.Rgb >> 16) & 0xFF) / 255.0f, ((named.Rgb >> 8) & 0xFF) / 255.0f,
                     (named.Rgb & 0xFF) / 255.0f, 1};
            return true;
        }
    }
    return false;
}

std::vector<TextRun> ParseRichText(std::string_view text, float size, const glm::vec4& color, bool rich)
{
    std::vector<TextRun> runs;
    // The caller's look lies at the bottom of each stack. Walk reports a closing tag only while
    // one of its kind is open, so the pops below leave that entry in place and back() stays valid.
    std::vector<float> sizes{size};
    std::vector<glm::vec4> colors{color};
    Walk(
        text, rich,
        [&](std::string_view shown)
        {
            if (shown.empty())
            {
                return;
            }
            std::u32string decoded = DecodeUtf8(shown);
            // Looks can also match across tags that changed nothing: "a<size=20></size>b" gives
            // one run "ab", because the empty stretch between the tags was skipped.
            if (!runs.empty() && runs.back().Size == sizes.back() && runs.back().Color == colors.back())
            {
                runs.back().Text += decoded;
            }
            else
            {
                runs.push_back({std::move(decoded), sizes.back(), colors.back()});
            }
        },
        [&](const Tag& tag)
        {
            switch (tag.Kind)
            {
            case TagKind::Size:
                sizes.push_back(tag.Size);
                break;
            case TagKind::Color:
                colors.push_back(tag.Color);
                break;
            case TagKind::EndSize:
                sizes.pop_back();
                break;
            case TagKind::EndColor:
                colors.pop_back();
                break;
            case TagKind::None:
                break;
            }
        });
    return runs;
}

std::string StripRichText(std::string_view text)
{
    std::string shown;
    Walk(
        text, true, [&](std::string_view part) { shown += part; }, [](const Tag&) {});
    return shown;
}

// Malformed input does not stop the decoding: a byte that starts no complete sequence gives
// U+FFFD, and reading resumes at the very next byte, so valid text after it is still found.
std::u32string DecodeUtf8(std::string_view text)
{
    std::u32string out;
    // An upper bound, as each code point takes at least one byte.
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();)
    {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits give the length, and 0 marks a byte that cannot start a
        // sequence, such as a continuation byte. For 0xC3 0xA9 the length is 2, the lead leaves 3,
        // and 3 * 64 + 0x29 makes 0xE9.
        int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        char32_t code = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
        // A sequence cut off by the end of the text fails here, before the loop could read past
        // the end.
        bool valid = length > 0 && i + static_cast<size_t>(length) <= text.size();
        for (int k = 1; valid && k < length; ++k)
        {
            const auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
            valid = (next & 0xC0) == 0x80;
            code = (code << 6) | (next & 0x3F);
        }
        if (!valid)
        {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(code);
        i += static_cast<size_t>(length);
    }
    return out;
}

// The reverse of DecodeUtf8, choosing the shortest form by range: 0xE9 lies below 0x800 and
// becomes the two bytes 0xC3 0xA9.
std::string EncodeUtf8(std::u32string_view text)
{
    std::string out;
    for (char32_t c : text)
    {
        if (c < 0x80)
        {
            out += static_cast<char>(c);
        }
        else if (c < 0x800)
        {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
        else if (c < 0x10000)
        {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
        else
        {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

} // namespace engine
