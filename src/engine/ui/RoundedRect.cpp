#include "engine/ui/RoundedRect.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/ui/GlyphAtlas.h"

namespace engine
{
namespace
{
constexpr float kPi = 3.14159265358979f;

// The outline of a rounded box, counter-clockwise from the bottom right corner, `segments` steps a corner.
void Outline(const UiBox& box, float radius, int segments, std::vector<glm::vec2>& points)
{
    points.clear();
    const glm::vec2 centres[4] = {{box.Max.x - radius, box.Min.y + radius},
                                  {box.Max.x - radius, box.Max.y - radius},
                                  {box.Min.x + radius, box.Max.y - radius},
                                  {box.Min.x + radius, box.Min.y + radius}};
    for (int corner = 0; corner < 4; ++corner)
    {
        const float start = -kPi / 2 + static_cast<float>(corner) * kPi / 2;
        for (int step = 0; step <= segments; ++step)
        {
            const float angle = start + static_cast<float>(step) / static_cast<float>(segments) * (kPi / 2);
            points.push_back(centres[corner] + glm::vec2(std::cos(angle), std::sin(angle)) * radius);
        }
    }
}

UiBox Inset(const UiBox& box, float by)
{
    const glm::vec2 half = box.Size() * 0.5f;
    const glm::vec2 inset = glm::min(glm::vec2(by), glm::max(half, glm::vec2(0)));
    return {box.Min + inset, box.Max - inset};
}

// A filled rounded box whose edge fades to nothing across `feather` units, centred on the box's edge.
void Shape(const UiPainter& painter, const UiBox& box, float radius, float feather, const glm::vec4& top,
           const glm::vec4& bottom, std::vector<UiVertex>& vertices, std::vector<uint32_t>& indices)
{
    const glm::vec2 size = box.Size();
    if (size.x <= 0 || size.y <= 0)
    {
        return;
    }
    radius = std::clamp(radius, 0.0f, std::min(size.x, size.y) * 0.5f);
    const float pixels = (radius + feather) * painter.PixelsPerUnit();
    const int segments = std::clamp(static_cast<int>(std::ceil(pixels / 2.5f)), 1, 24);
    const UiBox inner = Inset(box, feather * 0.5f);
    const UiBox outer = Inset(box, -feather * 0.5f);
    std::vector<glm::vec2> in;
    std::vector<glm::vec2> out;
    Outline(inner, std::max(radius - feather * 0.5f, 0.0f), segments, in);
    Outline(outer, radius + feather * 0.5f, segments, out);

    const glm::vec2 uv = GlyphAtlas::I().WhiteUv();
    auto color = [&](glm::vec2 point, bool edge)
    {
        const float t = std::clamp((point.y - box.Min.y) / size.y, 0.0f, 1.0f);
        glm::vec4 c = bottom + (top - bottom) * t;
        if (edge)
        {
            c.a = 0;
        }
        return painter.Color(c);
    };
    const auto count = static_cast<uint32_t>(in.size());
    const auto first = static_cast<uint32_t>(vertices.size());
    vertices.push_back({box.Center(), uv, color(box.Center(), false)});
    for (glm::vec2 point : in)
    {
        vertices.push_back({point, uv, color(point, false)});
    }
    for (glm::vec2 point : out)
    {
        vertices.push_back({point, uv, color(point, true)});
    }
    for (uint32_t i = 0; i < count; ++i)
    {
        const uint32_t a = first + 1 + i;
        const uint32_t b = first + 1 + (i + 1) % count;
        indices.insert(indices.end(), {first, a, b});
        indices.insert(indices.end(), {a, a + count, b + count, a, b + count, b});
    }
}

// The band between a rounded box's edge and the edge `width` units inside it, both edges feathered: a border
// that leaves the inside free, for a fill that shows what lies behind it.
void Ring(const UiPainter& painter, const UiBox& box, float radius, float width, float feather, const glm::vec4& color,
          std::vector<UiVertex>& vertices, std::vector<uint32_t>& indices)
{
    const glm::vec2 size = box.Size();
    if (size.x <= 0 || size.y <= 0 || width <= 0)
    {
        return;
    }
    radius = std::clamp(radius, 0.0f, std::min(size.x, size.y) * 0.5f);
    const float pixels = (radius + feather) * painter.PixelsPerUnit();
    const int segments = std::clamp(static_cast<int>(std::ceil(pixels / 2.5f)), 1, 24);
    // Outward to inward: clear, solid, solid, clear.
    const float offsets[4] = {-feather * 0.5f, feather * 0.5f, width - feather * 0.5f, width + feather * 0.5f};
    const glm::vec2 uv = GlyphAtlas::I().WhiteUv();
    const auto first = static_cast<uint32_t>(vertices.size());
    std::vector<glm::vec2> points;
    uint32_t count = 0;
    for (int contour = 0; contour < 4; ++contour)
    {
        const float by = offsets[contour];
        Outline(Inset(box, by), std::max(radius - by, 0.0f), segments, points);
        count = static_cast<uint32_t>(points.size());
        glm::vec4 c = color;
        if (contour == 0 || contour == 3)
        {
            c.a = 0;
        }
        for (glm::vec2 point : points)
        {
            vertices.push_back({point, uv, painter.Color(c)});
        }
    }
    for (uint32_t band = 0; band < 3; ++band)
    {
        for (uint32_t i = 0; i < count; ++i)
        {
            const uint32_t a = first + band * count + i;
            const uint32_t b = first + band * count + (i + 1) % count;
            indices.insert(indices.end(), {a, a + count, b + count, a, b + count, b});
        }
    }
}
} // namespace

void RoundedRect::Paint(UiPainter& painter)
{
    const float perUnit = std::max(painter.PixelsPerUnit(), 1e-4f);
    const float feather = 1.0f / perUnit + std::max(Softness, 0.0f);
    const glm::vec4 top = FinalColor();
    const glm::vec4 bottom = BottomColor.a > 0 ? BottomColor * Tint : top;
    const glm::vec4 border = BorderColor * Tint;
    // A clear target (a tap area, a shape faded out) draws nothing, so it adds nothing to the list: a frame
    // that only switches it on or off is not drawn again.
    const bool bordered = BorderWidth > 0 && border.a > 0;
    if (painter.Alpha() <= 0 || (top.a <= 0 && bottom.a <= 0 && !bordered))
    {
        return;
    }
    const UiBox box = painter.Box();
    // Panels and buttons mostly stand still: the outline is traced again only when something that shapes it
    // changed, and otherwise the last triangles are handed on.
    const Traced key{box,    perUnit, painter.Alpha(), top,         bottom,
                     border, Radius,  Softness,        BorderWidth, GlyphAtlas::I().WhiteUv()};
    if (!_traced || *_traced != key)
    {
        _traced = key;
        _vertices.clear();
        _indices.clear();
        if (BorderWidth > 0 && BorderColor.a > 0 && (top.a < 1 || bottom.a < 1))
        {
            Ring(painter, box, Radius, BorderWidth, feather, border, _vertices, _indices);
            Shape(painter, Inset(box, BorderWidth), std::max(Radius - BorderWidth, 0.0f), feather, top, bottom,
                  _vertices, _indices);
        }
        else if (BorderWidth > 0 && BorderColor.a > 0)
        {
            Shape(painter, box, Radius, feather, border, border, _vertices, _indices);
            Shape(painter, Inset(box, BorderWidth), std::max(Radius - BorderWidth, 0.0f), feather, top, bottom,
                  _vertices, _indices);
        }
        else
        {
            Shape(painter, box, Radius, feather, top, bottom, _vertices, _indices);
        }
    }
    if (!_indices.empty())
    {
        painter.Add(GlyphAtlas::I().WhitePage(), _vertices.data(), _vertices.size(), _indices.data(), _indices.size());
    }
}

} // namespace engine
