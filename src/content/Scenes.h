// The builders of the game's scenes, registered by name in Content.cpp.
#pragma once

#include <string_view>

#include "engine/scene/Scene.h"

namespace content
{

// The clip names of the game's sound effects under "Sounds/SE"; the buttons' tick is the puzzle's
// "common_button".
struct SoundNames
{
    static constexpr std::string_view Pick = "piece_pick";
    static constexpr std::string_view Put = "piece_put";
    static constexpr std::string_view ContainerClear = "piece_container_clear";
};

void BuildLoadingScene(engine::Scene& scene);
void BuildInGameScene(engine::Scene& scene);
void BuildHomeScene(engine::Scene& scene);
// The skin screen, loaded additively over the stage.
void BuildSkinScene(engine::Scene& scene);
// The creative-recording scene "CR", which plays one authored stage without the boot, and the templates of
// its project's rack layouts.
void BuildCreativeScene(engine::Scene& scene);
void RegisterCreativeTemplates();
// The roulette demo scene "Roulette" and the templates of its gauge.
void BuildRouletteScene(engine::Scene& scene);
void RegisterRouletteTemplates();
// The templates of the managers that the boot scene holds and that can be made on their own.
void RegisterManagerTemplates();

} // namespace content
