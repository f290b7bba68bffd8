/*
 * Lets visuals append geometry to the draw list in screen pixels, with the group alpha and the
 * clip applied. A painter is built for one visual from its node's state and works out scale and
 * orientation once, from the matrix. Add and AddQuad move local geometry to the screen, while
 * AddScreenQuad takes finished pixels.
 */
#include "engine/ui/Visual.h"

#include <cmath>

#include "engine/scene/SceneObject.h"

namespace engine
{

glm::vec4 Rgb(uint32_t rgb, float alpha)
{
    // Bits above the low 24 are ignored; 0xFF8000 gives about (1, 0.502, 0).
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
}

UiPainter::UiPainter(UiDrawList& list, const glm::mat3& toScreen, const UiBox& box, float alpha, const UiClip& clip,
                     float canvasScale)
    : _list(list)
    , _toScreen(toScreen)
    , _box(box)
    , _alpha(alpha)
    , _clip(clip)
    , _canvasScale(canvasScale)
{
    const float sx = glm::length(glm::vec2(toScreen[0]));
    const float sy = glm::length(glm::vec2(toScreen[1]));
    _pixelsPerUnit = (sx + sy) * 0.5f;
    // The y term must be negative because local y grows up and screen y down. Turned, mirrored or
    // unevenly scaled elements fail, while an even scale such as 1.5 passes.
    _upright = std::abs(toScreen[0][1]) < 1e-4f && std::abs(toScreen[1][0]) < 1e-4f && toScreen[0][0] > 0 &&
               toScreen[1][1] < 0 && std::abs(sx - sy) < 1e-4f * sx;
}

glm::u8vec4 UiPainter::Color(const glm::vec4& color) const
{
    // Clamping first keeps values in range for the 8-bit cast. A colour alpha of 0.5 under a group
    // alpha of 0.5 becomes 63.75, stored as 64.
    const glm::vec4 c = glm::clamp(glm::vec4(color.r, color.g, color.b, color.a * _alpha), 0.0f, 1.0f);
    return glm::u8vec4(glm::round(c * 255.0f));
}

void UiPainter::Add(const std::shared_ptr<Texture>& texture, const UiVertex* local, size_t count,
                    const uint32_t* indices, size_t indexCount)
{
    // The list appends the vertices as given; they are moved to the screen where they landed, with no copy
    // of their own.
    const size_t first = _list.Vertices.size();
    _list.Add(texture, _clip, local, count, indices, indexCount);
    for (size_t i = first; i < _list.Vertices.size(); ++i)
    {
        _list.Vertices[i].Position = ToScreen(_list.Vertices[i].Position);
    }
}

void UiPainter::AddQuad(const std::shared_ptr<Texture>& texture, const UiBox& local, glm::vec2 uvTopLeft,
                        glm::vec2 uvBottomRight, const glm::vec4& color)
{
    const glm::u8vec4 c = Color(color);
    // Clockwise on the screen from the top left: Max.y is the upper edge, so it takes the upper
    // texture coordinate.
    const UiVertex quad[4] = {
        {ToScreen({local.Min.x, local.Max.y}), uvTopLeft, c},
        {ToScreen({local.Max.x, local.Max.y}), {uvBottomRight.x, uvTopLeft.y}, c},
        {ToScreen({local.Max.x, local.Min.y}), uvBottomRight, c},
        {ToScreen({local.Min.x, local.Min.y}), {uvTopLeft.x, uvBottomRight.y}, c},
    };
    const uint32_t indices[6] = {0, 1, 2, 0, 2, 3};
    _list.Add(texture, _clip, quad, 4, indices, 6);
}

void UiPainter::AddScreenQuad(const std::shared_ptr<Texture>& texture, glm::vec2 min, glm::vec2 max, glm::vec2 uvMin,
                              glm::vec2 uvMax, const glm::vec4& color)
{
    _list.AddQuad(texture, _clip, min, max, uvMin, uvMax, Color(color));
}

UiRect* Visual::Rect() const
{
    return Object().GetComponent<UiRect>();
}

} // namespace engine
