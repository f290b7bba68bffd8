/*
 * Checks the path from markup to glyphs: parsing into runs of one size and colour, laying those
 * runs out in a box, and rasterising single characters. Lay joins the first two steps with the
 * default font, and LineTexts turns a layout back into strings so that line breaks can be
 * compared. The layout tests check properties such as line widths and the joined text, not exact
 * break positions, so they don't depend on the font's exact widths.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Font.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"
#include "platform/Font.h"

using namespace engine;

namespace
{
const glm::vec4 kWhite{1};
const glm::vec4 kRed{1, 0, 0, 1};

// Runs are the expected pieces when the surrounding text has size 30 and is white.
struct RunCase
{
    std::string Markup;
    std::vector<TextRun> Runs;
};

// A line refers to its glyphs by First and Count in the layout's shared Glyphs list.
std::vector<std::u32string> LineTexts(const TextLayout& layout)
{
    std::vector<std::u32string> lines;
    for (const TextLine& line : layout.Lines)
    {
        std::u32string text;
        for (size_t i = 0; i < line.Count; ++i)
        {
            text += layout.Glyphs[line.First + i].Code;
        }
        lines.push_back(text);
    }
    return lines;
}

// The box starts at the origin, so glyph positions can be compared with the box size directly.
// minSize matters when autoSize is on.
TextLayout Lay(const std::string& text, float size, glm::vec2 box, bool autoSize = false, float minSize = 10)
{
    TextFrame frame;
    frame.Box = {glm::vec2(0), box};
    frame.AutoSize = autoSize;
    frame.MinSize = minSize;
    return LayOutText(*Font::Default(), ParseRichText(text, size, kWhite), size, frame);
}
} // namespace

TEST(RichText, TagsNestAndUnknownOnesShowAsText)
{
    // A tag with a bad value, an unknown tag or a closing tag without an opening one stays in the
    // text as written. An unclosed tag holds to the end. Text between tags, even a lone line
    // break, forms a run of its own in the surrounding style. The alpha 80 in hex is 128, hence
    // 128 / 255.
    const std::vector<RunCase> cases = {
        {"plain", {{U"plain", 30, kWhite}}},
        {"<size=25>LEVEL</size>\n<size=50>3</size>", {{U"LEVEL", 25, kWhite}, {U"\n", 30, kWhite}, {U"3", 50, kWhite}}},
        {"<color=red><size=10>a</size>b</color>c", {{U"a", 10, kRed}, {U"b", 30, kRed}, {U"c", 30, kWhite}}},
        {"<color=#00FF0080>g</color>", {{U"g", 30, {0, 1, 0, 128 / 255.0f}}}},
        {"<size=35><color=white>特別</color></size>", {{U"特別", 35, kWhite}}},
        {"<b>bold</b>", {{U"<b>bold</b>", 30, kWhite}}},
        {"a</size>b", {{U"a</size>b", 30, kWhite}}},
        {"<size=x>1 < 2 <color=nope>", {{U"<size=x>1 < 2 <color=nope>", 30, kWhite}}},
        {"<size=20>open to the end", {{U"open to the end", 20, kWhite}}},
    };
    for (const RunCase& test : cases)
    {
        EXPECT_EQ(ParseRichText(test.Markup, 30, kWhite), test.Runs) << test.Markup;
    }
    EXPECT_EQ(StripRichText("<size=25><color=#FFFFFF>LEVEL</color></size>\n<b>3</b>"), "LEVEL\n<b>3</b>");
    // The last argument turns tag parsing off, so even a valid tag comes through as text.
    EXPECT_EQ(ParseRichText("<size=20>x</size>", 30, kWhite, false).front().Text, U"<size=20>x</size>");
}

TEST(TextLayout, WrapsAtSpacesAndBetweenJapaneseCharacters)
{
    const TextLayout words = Lay("one two three four five six", 40, {230, 1000});
    ASSERT_GT(words.Lines.size(), 1u);
    std::u32string joined;
    for (const std::u32string& line : LineTexts(words))
    {
        EXPECT_FALSE(line.empty());
        EXPECT_NE(line.front(), U' ');
        // The space at a break belongs to neither line. If one stayed at a line's end, the joined
        // text would have two spaces in a row and the comparison would fail.
        joined += (joined.empty() ? U"" : U" ") + line;
    }
    EXPECT_EQ(joined, U"one two three four five six");
    for (const TextLine& line : words.Lines)
    {
        EXPECT_LE(line.Width, 230.5f);
    }

    const TextLayout japanese = Lay("これは日本語の文章です。折り返しを確かめます。", 30, {200, 1000});
    ASSERT_GT(japanese.Lines.size(), 2u);
    std::u32string all;
    for (const std::u32string& line : LineTexts(japanese))
    {
        EXPECT_NE(line.front(), U'。') << "a stop never starts a line";
        // Joined without a separator, since a break between Japanese characters drops nothing.
        all += line;
    }
    EXPECT_EQ(all, U"これは日本語の文章です。折り返しを確かめます。");
    for (const TextLine& line : japanese.Lines)
    {
        EXPECT_LE(line.Width, 200.5f);
    }

    // A word longer than the box breaks inside itself rather than overflowing.
    const TextLayout longWord = Lay("Supercalifragilistic", 40, {150, 1000});
    EXPECT_GT(longWord.Lines.size(), 1u);
    EXPECT_LE(longWord.Extent.x, 150.5f);

    // Line breaks in the text are kept, and centred lines share a centre.
    const TextLayout twoLines = Lay("A\nwide line", 40, {400, 400});
    ASSERT_EQ(twoLines.Lines.size(), 2u);
    const float firstCentre = twoLines.Glyphs[0].Pen.x + twoLines.Lines[0].Width / 2;
    // Glyph 1 is the w of the second line: the line break itself takes no place in Glyphs. In a
    // box 400 wide both centres must be at 200.
    const float secondCentre = twoLines.Glyphs[1].Pen.x + twoLines.Lines[1].Width / 2;
    EXPECT_NEAR(firstCentre, 200, 1);
    EXPECT_NEAR(secondCentre, 200, 1);
}

TEST(TextLayout, AutoSizeShrinksToFitButNotBelowTheMinimum)
{
    const std::string text = "Watch a video to get this skin and play with it right away";
    const TextLayout plain = Lay(text, 40, {300, 90});
    EXPECT_FALSE(plain.Fits);

    const TextLayout shrunk = Lay(text, 40, {300, 90}, true, 10);
    EXPECT_TRUE(shrunk.Fits);
    EXPECT_LT(shrunk.Scale, 1);
    EXPECT_LE(shrunk.Extent.y, 90);
    // The largest size that fits: one pixel more would not.
    const TextLayout larger = Lay(text, 40 * shrunk.Scale + 1, {300, 90});
    EXPECT_FALSE(larger.Fits);

    const TextLayout floor = Lay(text, 40, {300, 90}, true, 30);
    EXPECT_FALSE(floor.Fits);
    // The minimum is a font size, not a factor: 30 / 40 stops the scale at 0.75, and the layout
    // then reports that the text does not fit.
    EXPECT_NEAR(floor.Scale * 40, 30, 0.5f);

    // Text that fits keeps its own size.
    EXPECT_EQ(Lay("OK", 40, {300, 90}, true).Scale, 1);
}

TEST(Font, JapaneseAndLatinGlyphsRasteriseWithInk)
{
    std::string error;
    auto face = platform::Font::Open(platform::Font::FindSystemFont("Mplus2-ExtraBold"), error);
    ASSERT_TRUE(face) << error;
    for (char32_t code : std::u32string(U"日本語のテキストAg"))
    {
        const platform::Font::Bitmap glyph = face->Rasterise(code, 32);
        ASSERT_FALSE(glyph.Coverage.empty()) << static_cast<uint32_t>(code);
        const auto darkest = *std::max_element(glyph.Coverage.begin(), glyph.Coverage.end());
        // Coverage goes up to 255, so a value above 200 means nearly solid ink and not just faint
        // edges.
        EXPECT_GT(darkest, 200);
        EXPECT_GT(glyph.Top, 0);
        EXPECT_GT(face->Advance(code, 32), 0);
    }
    EXPECT_TRUE(face->Rasterise(U' ', 32).Coverage.empty());
    // A descender reaches below the baseline.
    const platform::Font::Bitmap g = face->Rasterise(U'g', 32);
    // Top counts rows above the baseline, so a height greater than Top leaves rows below it.
    EXPECT_GT(g.Height, g.Top);
}
