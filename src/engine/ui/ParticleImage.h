// Draws the particles of the emitter on the same object as flat UI quads (confetti, sparkles), in the
// rectangle's local units: a particle at (x, y) of the emitter's local space sits x units right and y up.
#pragma once

#include "engine/ui/Visual.h"

namespace engine
{

class ParticleImage : public Visual
{
public:
    // Width over height of each particle's quad.
    float Aspect = 0.6f;

    ParticleImage() { RaycastTarget = false; }
    void Paint(UiPainter& painter) override;
};

} // namespace engine
