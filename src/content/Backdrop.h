// The soft sky behind every 3D scene: a large quad with a vertical gradient, drawn first and unlit.
#pragma once

#include <cstdint>

#include "engine/scene/SceneObject.h"

namespace content
{

// Puts the sky in front of `camera`'s far side, filling its view; colours are 0xRRGGBB, top then bottom.
engine::SceneObject& MakeBackdrop(engine::SceneObject& camera, uint32_t top, uint32_t bottom);

} // namespace content
