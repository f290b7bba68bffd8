// The stage that the boot and home screens show their pieces on: a camera under the sky, the sun, and a
// cream slab across the middle of the screen, its top at height 0.
#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace content
{

// `fieldOfView` in degrees on the reference screen, widened on narrower ones so that the whole row fits; the
// camera looks at the slab's middle, `lookAtY` above it. Returns the camera's object.
engine::SceneObject& MakeShowcase(engine::World& world, float fieldOfView, float lookAtY);

} // namespace content
