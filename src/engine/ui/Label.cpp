/*
 * Lays out a label's rich text and draws it as glyph quads from the atlas. Layout and Paint share
 * one kept layout, rebuilt when its key no longer matches, while PreferredSize measures separately
 * and leaves it alone. Paint walks the glyphs once for the shadow, once for the outline and once
 * for the text, in that order, so the text ends up on top.
 */
#include "engine/ui/Label.h"

#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/GlyphAtlas.h"

namespace engine
{
namespace
{
// Returned by reference when there is no face, so it has to outlive the call.
const TextLayout kEmpty;
}

std::string Label::PlainText() const
{
    return Rich ? StripRichText(_text) : _text;
}

// Stores the default in Face on first use, so the label holds on to that face from then on. The
// result can still be null, and callers check for it.
Font* Label::ResolvedFace()
{
    if (!Face)
    {
        Face = Font::Default();
    }
    return Face.get();
}

float Label::CanvasScale() const
{
    const UiRect* rect = Rect();
    const Canvas* canvas = rect ? rect->RootCanvas() : Object().GetComponentInParent<Canvas>();
    return canvas ? canvas->ScaleFactor() : 1.0f;
}

// The key must hold each input of the layout, or a change to it would keep showing the old one.
// Tint, Outline and Shadow stay out because Paint applies them later. The returned reference is to
// _layout, which the next rebuild overwrites.
const TextLayout& Label::LayoutFor(const UiBox& box, float pixelsPerUnit)
{
    Font* face = ResolvedFace();
    if (!face)
    {
        return kEmpty;
    }
    Key key{_text, Face, FontSize, MinSize, LineSpacing, pixelsPerUnit, Align, Wrap, AutoSize, Rich, Color, box};
    if (_laidOut && key == _key)
    {
        return _layout;
    }
    TextFrame frame;
    frame.Box = box;
    frame.PixelsPerUnit = pixelsPerUnit;
    frame.Align = Align;
    frame.Wrap = Wrap;
    frame.LineSpacing = LineSpacing;
    frame.AutoSize = AutoSize;
    frame.MinSize = MinSize;
    _layout = LayOutText(*face, ParseRichText(_text, FontSize, Color, Rich), FontSize, frame);
    _key = std::move(key);
    _laidOut = true;
    return _layout;
}

const TextLayout& Label::Layout()
{
    const UiRect* rect = Rect();
    return LayoutFor(rect ? rect->LocalBox() : UiBox{}, CanvasScale());
}

glm::vec2 Label::PreferredSize(float width)
{
    Font* face = ResolvedFace();
    if (!face)
    {
        return glm::vec2(0);
    }
    TextFrame frame;
    // Without a width the box is made huge, so that its edges do not limit the text.
    frame.Box = {glm::vec2(0), glm::vec2(width > 0 ? width : 1e7f, 1e7f)};
    frame.PixelsPerUnit = CanvasScale();
    frame.Align = TextAlign::TopLeft;
    frame.Wrap = Wrap && width > 0;
    frame.LineSpacing = LineSpacing;
    return LayOutText(*face, ParseRichText(_text, FontSize, Color, Rich), FontSize, frame).Extent;
}

void Label::Paint(UiPainter& painter)
{
    Font* face = ResolvedFace();
    if (!face || _text.empty())
    {
        return;
    }
    const float scale = painter.CanvasScale();
    const TextLayout& layout = LayoutFor(painter.Box(), scale);
    // Unturned and unscaled, each glyph lands on whole pixels exactly as the face drew it.
    const bool snap = painter.Upright() && std::abs(painter.PixelsPerUnit() - scale) < 1e-3f * scale;
    GlyphAtlas& atlas = GlyphAtlas::I();

    // Draws all glyphs in one look. A null colour keeps the glyphs' own colours.
    auto pass = [&](GlyphLook look, int radius, glm::vec2 offset, const glm::vec4* color)
    {
        for (const LaidGlyph& glyph : layout.Glyphs)
        {
            const AtlasGlyph* entry = atlas.Find(*face, glyph.Code, glyph.PixelSize, look, radius);
            if (!entry)
            {
                continue;
            }
            glm::vec4 tint = glyph.Color * Tint;
            if (color)
            {
                // The glyph's alpha still counts, so shadow and outline fade with the text: 0.5 on
                // a glyph at 0.5 gives 0.25.
                tint = glm::vec4(glm::vec3(*color), color->a * tint.a);
            }
            if (snap)
            {
                const glm::vec2 pen = glm::round(painter.ToScreen(glyph.Pen + offset));
                const glm::vec2 min = pen + glm::vec2(entry->Offset.x, -entry->Offset.y);
                painter.AddScreenQuad(entry->Page, min, min + glm::vec2(entry->Size), entry->UvMin, entry->UvMax, tint);
                continue;
            }
            // Atlas offsets and sizes are in pixels, so they are divided by the scale: 24 pixels
            // at scale 2 are 12 units.
            const glm::vec2 topLeft = glyph.Pen + offset + glm::vec2(entry->Offset) / scale;
            const glm::vec2 size = glm::vec2(entry->Size) / scale;
            painter.AddQuad(entry->Page, {{topLeft.x, topLeft.y - size.y}, {topLeft.x + size.x, topLeft.y}},
                            entry->UvMin, entry->UvMax, tint);
        }
    };

    if (Shadow.Color.a > 0)
    {
        // Softness 3 at scale 1.5 is 4.5 pixels and rounds to 5. A radius of 0 uses the plain
        // glyph.
        const int radius = static_cast<int>(std::lround(Shadow.Softness * scale));
        pass(radius > 0 ? GlyphLook::Blurred : GlyphLook::Plain, radius, Shadow.Offset, &Shadow.Color);
    }
    if (Outline.Width > 0 && Outline.Color.a > 0)
    {
        // At least one pixel, so a thin outline does not round away on a small canvas.
        const int radius = std::max(1, static_cast<int>(std::lround(Outline.Width * scale)));
        pass(GlyphLook::Grown, radius, glm::vec2(0), &Outline.Color);
    }
    pass(GlyphLook::Plain, 0, glm::vec2(0), nullptr);
}

} // namespace engine
