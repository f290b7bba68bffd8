// A rectangle with round corners, made from triangles at draw time so it is crisp at any size and scale.
//
// The edge fades over one screen pixel, plus Softness units: a soft shadow is a dark, soft rounded rect.
#pragma once

#include <optional>
#include <vector>

#include "engine/ui/Visual.h"

namespace engine
{

class RoundedRect : public Visual
{
public:
    // Clamped to half the shorter side.
    float Radius = 16;
    float Softness = 0;
    float BorderWidth = 0;
    glm::vec4 BorderColor{0, 0, 0, 1};
    // With alpha above 0: a vertical gradient from Color at the top to this at the bottom.
    glm::vec4 BottomColor{0};

    void Paint(UiPainter& painter) override;

private:
    // What the last outline was traced from.
    struct Traced
    {
        UiBox Box;
        float PerUnit, Alpha;
        glm::vec4 Top, Bottom, Border;
        float Radius, Softness, BorderWidth;
        glm::vec2 WhiteUv;
        bool operator==(const Traced&) const = default;
    };
    std::optional<Traced> _traced;
    std::vector<UiVertex> _vertices;
    std::vector<uint32_t> _indices;
};

} // namespace engine
