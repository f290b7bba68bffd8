// Lays runs of text out in a box: lines broken at spaces, or between any two characters of Japanese and
// Chinese; alignment; line spacing; and, for auto-sized text, the largest size between a minimum and the
// text's own that fits the box.
//
// Sizes and positions are in the label's local units, with y up. PixelsPerUnit is the screen's pixels per
// unit, so metrics come from the face at the size it will be drawn at and the text stays crisp.
#pragma once

#include <vector>

#include "engine/ui/RichText.h"
#include "engine/ui/UiRect.h"

namespace engine
{

class Font;

enum class TextAlign
{
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
};

struct TextFrame
{
    UiBox Box;
    float PixelsPerUnit = 1;
    TextAlign Align = TextAlign::Center;
    bool Wrap = true;
    // Multiplies the face's own distance between lines.
    float LineSpacing = 1;
    // Shrinks every run alike, down to MinSize for text of the label's own size.
    bool AutoSize = false;
    float MinSize = 10;
};

struct LaidGlyph
{
    char32_t Code = 0;
    int PixelSize = 0;
    // The pen on the baseline.
    glm::vec2 Pen{0};
    glm::vec4 Color{1};
};

struct TextLine
{
    float Width = 0;
    float Baseline = 0;
    float Height = 0;
    size_t First = 0;
    size_t Count = 0;
};

struct TextLayout
{
    std::vector<LaidGlyph> Glyphs;
    std::vector<TextLine> Lines;
    // Width of the widest line and height of all lines.
    glm::vec2 Extent{0};
    // What auto-size multiplied the sizes by; 1 without it.
    float Scale = 1;
    bool Fits = true;
    // Where typing would continue: the pen after the last character, and the height of its line.
    glm::vec2 Caret{0};
    float CaretHeight = 0;
};

// `size` is the label's own size: auto-size scales relative to it.
TextLayout LayOutText(Font& font, const std::vector<TextRun>& runs, float size, const TextFrame& frame);

} // namespace engine
