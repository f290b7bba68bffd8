// The base of everything a canvas draws: a colour, a tint that controls set, and whether it catches the pointer.
//
// A visual paints itself into its element's rectangle through a UiPainter, in the element's own units; the
// painter turns them into screen pixels, applies the groups' alpha and the clip, and appends to the draw list.
#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "engine/render/UiDrawList.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiRect.h"

namespace engine
{

class Texture;
class Visual;

// Colours are straight RGBA, 0 to 1. 0xE8413C reads as red 0xE8, green 0x41, blue 0x3C.
glm::vec4 Rgb(uint32_t rgb, float alpha = 1);

class UiPainter
{
public:
    UiPainter(UiDrawList& list, const glm::mat3& toScreen, const UiBox& box, float alpha, const UiClip& clip,
              float canvasScale);

    const UiBox& Box() const { return _box; }
    // The groups' alpha that Color() applies.
    float Alpha() const { return _alpha; }
    // Screen pixels per local unit (both axes averaged); 1 is an unscaled element on a 1:1 canvas.
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    // The canvas's pixels per unit, without the element's own scale: text is rasterised at this size so
    // that a scale animation does not make new glyphs every frame.
    float CanvasScale() const { return _canvasScale; }
    // Whether local units map to whole screen pixels without a turn, so text can snap to the pixel grid.
    bool Upright() const { return _upright; }
    glm::vec2 ToScreen(glm::vec2 local) const { return glm::vec2(_toScreen * glm::vec3(local, 1)); }
    glm::u8vec4 Color(const glm::vec4& color) const;

    // Vertices in local units, with colours made by Color().
    void Add(const std::shared_ptr<Texture>& texture, const UiVertex* local, size_t count, const uint32_t* indices,
             size_t indexCount);
    // An upright local rectangle with its texture coordinates (top left and bottom right of the picture).
    void AddQuad(const std::shared_ptr<Texture>& texture, const UiBox& local, glm::vec2 uvTopLeft,
                 glm::vec2 uvBottomRight, const glm::vec4& color);
    // Corners already in screen pixels (snapped text).
    void AddScreenQuad(const std::shared_ptr<Texture>& texture, glm::vec2 min, glm::vec2 max, glm::vec2 uvMin,
                       glm::vec2 uvMax, const glm::vec4& color);

private:
    UiDrawList& _list;
    glm::mat3 _toScreen;
    UiBox _box;
    float _alpha;
    UiClip _clip;
    float _pixelsPerUnit;
    float _canvasScale;
    bool _upright;
};

class Visual : public Component
{
public:
    glm::vec4 Color{1};
    // Multiplies Color; buttons set it for their pressed and disabled looks.
    glm::vec4 Tint{1};
    // Whether the pointer can hit this visual; a hit goes to the handlers on its object and above.
    bool RaycastTarget = true;

    glm::vec4 FinalColor() const { return Color * Tint; }
    UiRect* Rect() const;
    virtual void Paint(UiPainter& painter) = 0;
};

} // namespace engine
