// A text visual: rich text laid out in its rectangle, with an optional outline and soft shadow.
//
// Glyphs are rasterised at the size they take on the screen, so text stays crisp on any canvas. The layout is
// kept until the text, a setting, the rectangle or the canvas scale changes.
#pragma once

#include <memory>
#include <string>

#include "engine/ui/TextLayout.h"
#include "engine/ui/Visual.h"

namespace engine
{

class Font;

// Drawn behind the text in every direction; Width in the label's units, 0 for none.
struct TextOutline
{
    float Width = 0;
    glm::vec4 Color{0, 0, 0, 1};
    bool operator==(const TextOutline&) const = default;
};

// A copy of the text behind it, moved by Offset (units, y up) and blurred by Softness units; alpha 0 for none.
struct TextShadow
{
    glm::vec2 Offset{0, -3};
    float Softness = 3;
    glm::vec4 Color{0, 0, 0, 0};
    bool operator==(const TextShadow&) const = default;
};

class Label : public Visual
{
public:
    // Null uses the default face.
    std::shared_ptr<Font> Face;
    float FontSize = 36;
    TextAlign Align = TextAlign::Center;
    bool Wrap = true;
    bool AutoSize = false;
    float MinSize = 14;
    float LineSpacing = 1;
    // Off shows tags as they are written (typed text).
    bool Rich = true;
    TextOutline Outline;
    TextShadow Shadow;

    const std::string& Text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    // Without tags: what a reader sees.
    std::string PlainText() const;

    // The layout in the current rectangle.
    const TextLayout& Layout();
    // The size the text takes at FontSize, unwrapped, or wrapped at `width` when that is above 0.
    glm::vec2 PreferredSize(float width = 0);

    void Paint(UiPainter& painter) override;

private:
    struct Key
    {
        std::string Text;
        std::shared_ptr<Font> Face;
        float FontSize, MinSize, LineSpacing, PixelsPerUnit;
        TextAlign Align;
        bool Wrap, AutoSize, Rich;
        glm::vec4 Color;
        UiBox Box;
        bool operator==(const Key&) const = default;
    };
    Font* ResolvedFace();
    const TextLayout& LayoutFor(const UiBox& box, float pixelsPerUnit);
    float CanvasScale() const;

    std::string _text;
    Key _key{};
    bool _laidOut = false;
    TextLayout _layout;
};

} // namespace engine
