/*
 * Turns an image's sprite, mode and fill settings into textured triangles for a painter.
 * Image::Paint first resolves the sprite to a texture and a pair of UV corners, then hands over to
 * sliced or filled drawing or adds a single quad. A sprite with no usable texture takes the same
 * route with a white texel, so the colour alone shows. Positions have y running up while v runs
 * down the picture, so the code that pairs the two swaps top and bottom.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/Resources.h"
#include "engine/ui/GlyphAtlas.h"

namespace engine
{
namespace
{
constexpr float kPi = 3.14159265358979f;

// Ties the corners of a box to the corners of a texture region, so that a point inside the box
// gets the UV it would have if the whole region filled the box.
struct Mapping
{
    UiBox Box;
    glm::vec2 UvTopLeft;
    glm::vec2 UvBottomRight;
    glm::vec2 Uv(glm::vec2 local) const
    {
        // The lower bound keeps the division finite when the box has no width or height.
        const glm::vec2 t = (local - Box.Min) / glm::max(Box.Size(), glm::vec2(1e-6f));
        // t.y is 0 at the bottom of the box, so v starts from the bottom corner. With v from 0 at
        // the top to 1 at the bottom, a point a quarter of the way up gets 1 + (0 - 1) * 0.25 =
        // 0.75.
        return {UvTopLeft.x + (UvBottomRight.x - UvTopLeft.x) * t.x,
                UvBottomRight.y + (UvTopLeft.y - UvBottomRight.y) * t.y};
    }
};

// The texture and coordinates to draw a sprite with; untextured sprites use the atlas's white patch.
struct Drawn
{
    std::shared_ptr<engine::Texture> Texture;
    glm::vec2 UvTopLeft{0};
    glm::vec2 UvBottomRight{1};
    // Set when both UV corners are one white texel. Slicing and aspect fitting are skipped then,
    // as there is no picture to measure.
    bool Plain = false;
};

Drawn Resolve(const Sprite& sprite)
{
    Drawn source;
    if (!sprite.Source || sprite.Source->Width() <= 0 || sprite.Source->Height() <= 0)
    {
        source.Texture = GlyphAtlas::I().WhitePage();
        source.UvTopLeft = source.UvBottomRight = GlyphAtlas::I().WhiteUv();
        source.Plain = true;
        return source;
    }
    source.Texture = sprite.Source;
    const glm::vec2 size(sprite.Source->Width(), sprite.Source->Height());
    if (sprite.Region.z > 0 && sprite.Region.w > 0)
    {
        // Pixels become fractions of the texture: on one 256 wide, a region at x 64 and 32 wide
        // runs from u 0.25 to 0.375.
        source.UvTopLeft = glm::vec2(sprite.Region.x, sprite.Region.y) / size;
        source.UvBottomRight = glm::vec2(sprite.Region.x + sprite.Region.z, sprite.Region.y + sprite.Region.w) / size;
    }
    return source;
}

// Where a ray from the centre of the box at `angle` (radians, counter-clockwise from +x) leaves it.
glm::vec2 EdgePoint(const UiBox& box, float angle)
{
    const glm::vec2 half = box.Size() * 0.5f;
    const glm::vec2 dir(std::cos(angle), std::sin(angle));
    // A ray almost parallel to a pair of sides never reaches them, so infinity leaves the choice
    // to the other pair.
    const float tx = std::abs(dir.x) > 1e-6f ? half.x / std::abs(dir.x) : INFINITY;
    const float ty = std::abs(dir.y) > 1e-6f ? half.y / std::abs(dir.y) : INFINITY;
    // The side met first wins. With half sizes 50 and 20 at 45 degrees, the top is reached after
    // about 28 and the right side after about 71, so the point is (20, 20) from the centre.
    return box.Center() + dir * std::min(tx, ty);
}

// Draws a polygon as triangles that all share the first point, so the outline must be in order and
// wholly visible from that point. Five points give (0,1,2), (0,2,3) and (0,3,4).
void AddPolygonFan(UiPainter& painter, const Drawn& source, const Mapping& map, const std::vector<glm::vec2>& points,
                   const glm::vec4& color)
{
    if (points.size() < 3)
    {
        return;
    }
    const glm::u8vec4 c = painter.Color(color);
    std::vector<UiVertex> vertices;
    std::vector<uint32_t> indices;
    vertices.reserve(points.size());
    for (glm::vec2 point : points)
    {
        vertices.push_back({point, source.Plain ? source.UvTopLeft : map.Uv(point), c});
    }
    for (uint32_t i = 1; i + 1 < points.size(); ++i)
    {
        indices.insert(indices.end(), {0, i, i + 1});
    }
    painter.Add(source.Texture, vertices.data(), vertices.size(), indices.data(), indices.size());
}

// Cuts the picture instead of squeezing it: UVs are taken from the mapping of the full box,
// whatever part of it is shown.
void PaintFilled(UiPainter& painter, const Image& image, const Drawn& source, const UiBox& box)
{
    const float amount = std::clamp(image.FillAmount, 0.0f, 1.0f);
    if (amount <= 0)
    {
        return;
    }
    const Mapping map{box, source.UvTopLeft, source.UvBottomRight};
    if (image.Fill == FillMethod::Radial)
    {
        // Clockwise from the top, on a y-up plane: the angle falls as the sweep goes on.
        const float start = kPi / 2;
        const float sweep = amount * 2 * kPi * (image.FillFromEnd ? 1.0f : -1.0f);
        // The fan is the centre, the middle of the top edge, each corner the sweep has passed,
        // then the point where the sweep ends.
        std::vector<glm::vec2> points{box.Center(), EdgePoint(box, start)};
        const glm::vec2 corners[4] = {box.Max, {box.Min.x, box.Max.y}, box.Min, {box.Max.x, box.Min.y}};
        std::vector<std::pair<float, glm::vec2>> passed;
        for (glm::vec2 corner : corners)
        {
            const glm::vec2 d = corner - box.Center();
            float angle = std::atan2(d.y, d.x) - start;
            // How far along the sweep the corner lies, 0 to 2 pi in the sweep's own direction.
            float along = sweep < 0 ? -angle : angle;
            // fmod keeps the sign of its input, so a turn is added and the remainder taken again.
            // In a square swept clockwise, the top left corner comes out at -pi/4 and becomes 7
            // pi/4.
            along = std::fmod(std::fmod(along, 2 * kPi) + 2 * kPi, 2 * kPi);
            if (along < std::abs(sweep))
            {
                passed.emplace_back(along, corner);
            }
        }
        // The corners are listed counter-clockwise from the top right. Sorting puts them in sweep
        // order for either direction; otherwise the fan would fold over itself. Half a clockwise
        // turn passes the top right, then the bottom right.
        std::sort(passed.begin(), passed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& entry : passed)
        {
            points.push_back(entry.second);
        }
        points.push_back(EdgePoint(box, start + sweep));
        AddPolygonFan(painter, source, map, points, image.FinalColor());
        return;
    }
    UiBox shown = box;
    const int axis = image.Fill == FillMethod::Horizontal ? 0 : 1;
    // A box 200 wide filled to 0.25 shows 50 units, the first 50 or, with FillFromEnd, the last
    // 50.
    const float length = box.Size()[axis] * amount;
    if (image.FillFromEnd)
    {
        shown.Min[axis] = box.Max[axis] - length;
    }
    else
    {
        shown.Max[axis] = box.Min[axis] + length;
    }
    const glm::vec2 uvTopLeft = map.Uv({shown.Min.x, shown.Max.y});
    const glm::vec2 uvBottomRight = map.Uv({shown.Max.x, shown.Min.y});
    painter.AddQuad(source.Texture, shown, uvTopLeft, uvBottomRight, image.FinalColor());
}

// Builds a 4 by 4 grid of vertices whose inner lines lie on the borders, so the nine cells share
// corners and go out in one call.
void PaintSliced(UiPainter& painter, const Image& image, const Drawn& source, const UiBox& box)
{
    const glm::vec2 pixels = image.Source.PixelSize();
    if (source.Plain || pixels.x <= 0 || pixels.y <= 0)
    {
        painter.AddQuad(source.Texture, box, source.UvTopLeft, source.UvBottomRight, image.FinalColor());
        return;
    }
    const glm::vec4 border = image.Source.Border;
    // Borders shrink together when the rectangle is smaller than they are.
    glm::vec2 near = glm::vec2(border.x, border.y) * image.BorderScale;
    glm::vec2 far = glm::vec2(border.z, border.w) * image.BorderScale;
    const glm::vec2 size = box.Size();
    for (int axis = 0; axis < 2; ++axis)
    {
        // Borders of 30 and 30 in a box 40 wide total 60, so each is scaled by 40/60 to 20 and the
        // middle closes up.
        const float total = near[axis] + far[axis];
        if (total > size[axis] && total > 0)
        {
            near[axis] *= size[axis] / total;
            far[axis] *= size[axis] / total;
        }
    }
    const float xs[4] = {box.Min.x, box.Min.x + near.x, box.Max.x - far.x, box.Max.x};
    const float ys[4] = {box.Min.y, box.Min.y + near.y, box.Max.y - far.y, box.Max.y};
    const glm::vec2 uvSpan = source.UvBottomRight - source.UvTopLeft;
    // The UV cuts ignore BorderScale and the shrinking above, so a narrowed border still shows all
    // of its art. A 10 pixel border of a 40 pixel region that spans 0.5 in u takes 0.125.
    const float us[4] = {source.UvTopLeft.x, source.UvTopLeft.x + border.x / pixels.x * uvSpan.x,
                         source.UvBottomRight.x - border.z / pixels.x * uvSpan.x, source.UvBottomRight.x};
    // v runs down the picture while y runs up the screen.
    const float vs[4] = {source.UvBottomRight.y, source.UvBottomRight.y - border.y / pixels.y * uvSpan.y,
                         source.UvTopLeft.y + border.w / pixels.y * uvSpan.y, source.UvTopLeft.y};
    const glm::u8vec4 c = painter.Color(image.FinalColor());
    UiVertex vertices[16];
    for (int j = 0; j < 4; ++j)
    {
        for (int i = 0; i < 4; ++i)
        {
            vertices[j * 4 + i] = {{xs[i], ys[j]}, {us[i], vs[j]}, c};
        }
    }
    // Nine cells of two triangles with three indices each.
    uint32_t indices[54];
    size_t n = 0;
    for (uint32_t j = 0; j < 3; ++j)
    {
        for (uint32_t i = 0; i < 3; ++i)
        {
            const uint32_t a = j * 4 + i;
            // a is the cell's bottom left vertex, a + 1 the one to its right and a + 4 the one
            // above. The middle cell has a = 5 and gives 5, 6, 10 and 5, 10, 9.
            for (uint32_t k : {a, a + 1, a + 5, a, a + 5, a + 4})
            {
                indices[n++] = k;
            }
        }
    }
    painter.Add(source.Texture, vertices, 16, indices, n);
}
} // namespace

Sprite Sprite::Load(std::string_view path)
{
    return Whole(Resources::Load<Texture>(path));
}

// A set Region decides the size even without a texture, so a size above zero does not prove that
// Source is there.
glm::vec2 Sprite::PixelSize() const
{
    if (Region.z > 0 && Region.w > 0)
    {
        return {Region.z, Region.w};
    }
    return Source ? glm::vec2(Source->Width(), Source->Height()) : glm::vec2(0);
}

// Sliced images leave before the aspect step and so always fill the box. Filled ones pass through
// it, so the fill is measured on the fitted box.
void Image::Paint(UiPainter& painter)
{
    // Fully clear, it would add triangles that show nothing.
    if (FinalColor().a * painter.Alpha() <= 0)
    {
        return;
    }
    const Drawn source = Resolve(Source);
    UiBox box = painter.Box();
    if (Mode == ImageMode::Sliced)
    {
        PaintSliced(painter, *this, source, box);
        return;
    }
    if (PreserveAspect && !source.Plain)
    {
        const glm::vec2 pixels = Source.PixelSize();
        const glm::vec2 size = box.Size();
        if (pixels.x > 0 && pixels.y > 0 && size.x > 0 && size.y > 0)
        {
            // The smaller ratio fits both ways: a 100 by 50 picture in a 200 by 200 box is scaled
            // by 2 to 200 by 100, with 50 spare above and below.
            const float scale = std::min(size.x / pixels.x, size.y / pixels.y);
            const glm::vec2 fitted = pixels * scale;
            box.Min = box.Center() - fitted * 0.5f;
            // Taken from the new Min, because Center() would already have shifted once Min
            // changed.
            box.Max = box.Min + fitted;
        }
    }
    if (Mode == ImageMode::Filled)
    {
        PaintFilled(painter, *this, source, box);
        return;
    }
    painter.AddQuad(source.Texture, box, source.UvTopLeft, source.UvBottomRight, FinalColor());
}

// Unlike Image, it draws nothing at all without a texture.
void TextureImage::Paint(UiPainter& painter)
{
    if (!Source)
    {
        return;
    }
    painter.AddQuad(Source, painter.Box(), {UvRect.x, UvRect.y}, {UvRect.x + UvRect.z, UvRect.y + UvRect.w},
                    FinalColor());
}

} // namespace engine
