// The race's templates: the start, ranking and result popups, and the HUD that the stage scene carries.
#pragma once

#include "engine/scene/SceneObject.h"

namespace scenes
{
class InGameRaceRanking;
}

namespace content
{

void RegisterRaceTemplates();
// The HUD at the bottom right of `safeArea`, in the item bar's band beside its buttons, where it never
// covers a lane; hidden until a race runs.
scenes::InGameRaceRanking& MakeRaceRanking(engine::SceneObject& safeArea);

} // namespace content
