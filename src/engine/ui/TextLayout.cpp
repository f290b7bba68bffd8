/*
 * Turns runs of text into placed glyphs, and searches for a size when the text must shrink. Build
 * splits the runs into paragraphs of measured items, Break cuts those into lines, and Build then
 * goes over the lines twice: once for their heights, and once to place the pens, since vertical
 * alignment needs the total height first. LayOutText calls Build at the full size and, if
 * auto-size is on and the text does not fit, at smaller whole pixel sizes. Advances and metrics
 * are measured in pixels and divided by the pixels per unit.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include <fmt/format.h>

#include "engine/Log.h"
#include "engine/ui/Font.h"
#include "platform/Font.h"

namespace engine
{
namespace
{

// A character the face cannot draw shows as an empty box: a fault of the text, told once per face and character.
void CheckGlyph(const Font& font, char32_t code)
{
    static std::set<std::pair<int, char32_t>> told;
    // The insert is the last test, so only missing glyphs enter the set; it reports false for a
    // pair that is already there.
    if (code == U' ' || code == U'\t' || font.Face().HasGlyph(code) || !told.insert({font.Id(), code}).second)
    {
        return;
    }
    Log::Error(fmt::format("the font {} has no glyph for U+{:04X}", font.Name(), static_cast<uint32_t>(code)));
}

// Scripts written without spaces: a line may break between any two of their characters.
bool IsIdeographic(char32_t c)
{
    // The first range takes in kana as well as ideographs, the second Korean syllables, and 0xFF00
    // to 0xFFEF the full-width and half-width forms.
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

// Marks that must not begin a line (closing brackets, small kana, stops) or end one (opening brackets).
bool NoLineStart(char32_t c)
{
    static constexpr std::u32string_view marks =
        U"、。，．・：；？！ー）」』】〕〉》ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ…‥,.!?:;)]}%";
    return marks.find(c) != std::u32string_view::npos;
}
bool NoLineEnd(char32_t c)
{
    static constexpr std::u32string_view marks = U"（「『【〔〈《([{";
    return marks.find(c) != std::u32string_view::npos;
}

bool IsSpace(char32_t c)
{
    // 0x3000 is the full-width space; it is trimmed like the others although IsIdeographic covers
    // it too.
    return c == U' ' || c == U'\t' || c == 0x3000;
}

// One character ready for line breaking: PixelSize is in pixels, Advance already in the label's
// units.
struct Item
{
    char32_t Code;
    int PixelSize;
    float Advance;
    glm::vec4 Color;
};

// Widths[i] belongs to Lines[i] and leaves out trailing spaces, so it can be less than the sum of
// the line's advances.
struct Measured
{
    std::vector<std::vector<Item>> Lines;
    std::vector<float> Widths;
};

float Width(const std::vector<Item>& line, size_t end)
{
    // Spaces at the end of a line take no room.
    while (end > 0 && IsSpace(line[end - 1].Code))
    {
        --end;
    }
    float width = 0;
    for (size_t i = 0; i < end; ++i)
    {
        width += line[i].Advance;
    }
    return width;
}

// Whether a line may break before item `i` of `items`.
bool CanBreakBefore(const std::vector<Item>& items, size_t i)
{
    if (i == 0 || i >= items.size())
    {
        return false;
    }
    const char32_t before = items[i - 1].Code;
    const char32_t at = items[i].Code;
    // These marks win over the rules below: a closing bracket does not begin a line even after a
    // space.
    if (NoLineStart(at) || NoLineEnd(before))
    {
        return false;
    }
    // Only the last of several spaces allows a break, so "a  b" may break before the b but not
    // between the spaces.
    if (IsSpace(before) && !IsSpace(at))
    {
        return true;
    }
    return IsIdeographic(before) || IsIdeographic(at);
}

// Each paragraph yields at least one line, even an empty one, so blank lines keep their place.
// With advances of 1 and a width of 3, "aa bb" overflows at the first b, is cut there, and gives
// "aa" and "bb".
Measured Break(std::vector<std::vector<Item>> paragraphs, float maxWidth, bool wrap)
{
    Measured out;
    for (std::vector<Item>& items : paragraphs)
    {
        if (!wrap)
        {
            out.Widths.push_back(Width(items, items.size()));
            out.Lines.push_back(std::move(items));
            continue;
        }
        size_t start = 0;
        while (true)
        {
            float width = 0;
            // 0 stands for no opportunity yet, as a real one lies past `start`.
            size_t lastBreak = 0;
            size_t end = start;
            for (; end < items.size(); ++end)
            {
                // Noted before the width test, so the character that overflows can itself begin
                // the next line.
                if (end > start && CanBreakBefore(items, end))
                {
                    lastBreak = end;
                }
                // Each line takes at least one character, however narrow the box; without `end >
                // start` the cut would not advance and the loop would not end. The small tolerance
                // absorbs rounding in the sum.
                width += items[end].Advance;
                // A space may hang past the edge; anything else that does not fit starts the next line.
                if (width > maxWidth + 1e-3f && end > start && !IsSpace(items[end].Code))
                {
                    break;
                }
            }
            if (end >= items.size())
            {
                std::vector<Item> line(items.begin() + static_cast<long>(start), items.end());
                out.Widths.push_back(Width(line, line.size()));
                out.Lines.push_back(std::move(line));
                break;
            }
            // Break at the last opportunity on this line, else inside the word that is too long for one.
            const size_t cut = lastBreak > start ? lastBreak : end;
            std::vector<Item> line(items.begin() + static_cast<long>(start), items.begin() + static_cast<long>(cut));
            // The spaces where a line breaks belong to neither line.
            while (!line.empty() && IsSpace(line.back().Code))
            {
                line.pop_back();
            }
            out.Widths.push_back(Width(line, line.size()));
            out.Lines.push_back(std::move(line));
            start = cut;
            while (start < items.size() && IsSpace(items[start].Code))
            {
                ++start;
            }
            if (start >= items.size())
            {
                break;
            }
        }
    }
    return out;
}

TextLayout Build(Font& font, const std::vector<TextRun>& runs, float baseSize, float scale, const TextFrame& frame)
{
    platform::Font& face = font.Face();
    const float ppu = frame.PixelsPerUnit > 0 ? frame.PixelsPerUnit : 1;
    // Rounds to whole pixels, at least 1: size 20 at 1.5 pixels per unit is 30.
    auto pixels = [&](float size) { return std::max(1, static_cast<int>(std::lround(size * scale * ppu))); };

    // Starting with one paragraph gives empty text a line too, and with it a caret position and
    // height.
    std::vector<std::vector<Item>> paragraphs(1);
    for (const TextRun& run : runs)
    {
        const int px = pixels(run.Size);
        for (char32_t c : run.Text)
        {
            if (c == U'\n')
            {
                paragraphs.emplace_back();
                continue;
            }
            // Dropped, so a carriage return and line feed together make one line break.
            if (c == U'\r')
            {
                continue;
            }
            CheckGlyph(font, c);
            paragraphs.back().push_back({c, px, static_cast<float>(face.Advance(c, px)) / ppu, run.Color});
        }
    }
    Measured measured = Break(std::move(paragraphs), frame.Box.Size().x, frame.Wrap);

    TextLayout layout;
    layout.Scale = scale;
    const int basePixels = pixels(baseSize);
    std::vector<float> ascents;
    for (size_t i = 0; i < measured.Lines.size(); ++i)
    {
        int ascent = 0;
        int skip = 0;
        // A line without characters has no metrics of its own, so it takes those of the base size.
        if (measured.Lines[i].empty())
        {
            const platform::Font::LineMetrics metrics = face.Line(basePixels);
            ascent = metrics.Ascent;
            skip = metrics.LineSkip;
        }
        for (const Item& item : measured.Lines[i])
        {
            const platform::Font::LineMetrics metrics = face.Line(item.PixelSize);
            // The largest ascent and skip on the line count, so runs of different sizes share a
            // baseline without the tall ones reaching out of the line.
            ascent = std::max(ascent, metrics.Ascent);
            skip = std::max(skip, metrics.LineSkip);
        }
        TextLine line;
        line.Width = measured.Widths[i];
        line.Height = static_cast<float>(skip) / ppu * frame.LineSpacing;
        layout.Lines.push_back(line);
        ascents.push_back(static_cast<float>(ascent) / ppu);
        layout.Extent.x = std::max(layout.Extent.x, line.Width);
        layout.Extent.y += line.Height;
    }

    // TextAlign is ordered by rows of three: BottomLeft is 6, so column 0 and row 2.
    const int column = static_cast<int>(frame.Align) % 3;
    const int row = static_cast<int>(frame.Align) / 3;
    const UiBox& box = frame.Box;
    // With y up, lines are placed downward from `top`: text 40 high centred on y = 0 starts at 20.
    float top = row == 0 ? box.Max.y : row == 1 ? box.Center().y + layout.Extent.y / 2 : box.Min.y + layout.Extent.y;
    for (size_t i = 0; i < layout.Lines.size(); ++i)
    {
        TextLine& line = layout.Lines[i];
        // Spacing below 1 pulls the lines together, their tops with them.
        line.Baseline = top - ascents[i] * std::min(1.0f, frame.LineSpacing);
        // Uses the trimmed width, so spaces at the end of a right-aligned line hang past the box
        // instead of pushing the words left.
        float x = column == 0 ? box.Min.x : column == 1 ? box.Center().x - line.Width / 2 : box.Max.x - line.Width;
        // First and Count mark the line's slice of the shared glyph list, spaces included.
        line.First = layout.Glyphs.size();
        for (const Item& item : measured.Lines[i])
        {
            layout.Glyphs.push_back({item.Code, item.PixelSize, {x, line.Baseline}, item.Color});
            x += item.Advance;
        }
        line.Count = layout.Glyphs.size() - line.First;
        // Overwritten by each line, so the last one leaves the caret at the end of the text.
        layout.Caret = {x, line.Baseline};
        layout.CaretHeight = line.Height;
        top -= line.Height;
    }
    // Half a pixel of overflow still counts as fitting: 0.25 units at 2 pixels per unit.
    layout.Fits = layout.Extent.x <= box.Size().x + 0.5f / ppu && layout.Extent.y <= box.Size().y + 0.5f / ppu;
    return layout;
}
} // namespace

TextLayout LayOutText(Font& font, const std::vector<TextRun>& runs, float size, const TextFrame& frame)
{
    TextLayout best = Build(font, runs, size, 1, frame);
    if (!frame.AutoSize || best.Fits || size <= 0)
    {
        return best;
    }
    // The largest whole pixel size that fits, between the minimum and the text's own size.
    const float ppu = frame.PixelsPerUnit > 0 ? frame.PixelsPerUnit : 1;
    // The minimum is capped at the text's own size, so auto-size does not enlarge small text.
    int low = std::max(1, static_cast<int>(std::ceil(std::min(frame.MinSize, size) * ppu)));
    // The full size has just failed, so the search ends one pixel below: size 20 at 2 pixels per
    // unit with a minimum of 10 searches 20 to 39.
    int high = static_cast<int>(std::floor(size * ppu)) - 1;
    // The scale is chosen so that Build arrives at `low` pixels again: 20 / 40 = 0.5, and 20 * 0.5
    // * 2 = 20.
    TextLayout smallest = Build(font, runs, size, static_cast<float>(low) / (size * ppu), frame);
    // Text too large even at the minimum is returned at that size, with Fits false.
    if (!smallest.Fits)
    {
        return smallest;
    }
    best = std::move(smallest);
    // `best` holds the layout for `low`, which fits, while sizes above `high` are ruled out. The
    // middle is rounded up: with 20 and 21 left it tries 21, where rounding down would try 20
    // forever.
    while (low < high)
    {
        const int middle = (low + high + 1) / 2;
        TextLayout tried = Build(font, runs, size, static_cast<float>(middle) / (size * ppu), frame);
        if (tried.Fits)
        {
            low = middle;
            best = std::move(tried);
        }
        else
        {
            high = middle - 1;
        }
    }
    return best;
}

} // namespace engine
