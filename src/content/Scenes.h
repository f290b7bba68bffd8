// The builders of the game's scenes, registered by name in Content.cpp.
#pragma once

#include "engine/scene/Scene.h"

namespace content
{

void BuildLoadingScene(engine::Scene& scene);
void BuildInGameScene(engine::Scene& scene);

} // namespace content
