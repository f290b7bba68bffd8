/*
 * Fills the engine's registries with the game's content: first the templates, group by group, then
 * the scenes by name. App::Start calls it once the loaders are registered and before it looks up
 * the first scene.
 */
#include "content/Content.h"

#include "content/DebugTemplates.h"
#include "content/InGamePopupTemplates.h"
#include "content/InGameTemplates.h"
#include "content/PieceTemplates.h"
#include "content/Popups.h"
#include "content/RaceTemplates.h"
#include "content/RewardPopupTemplates.h"
#include "content/Scenes.h"
#include "content/SettingsTemplates.h"
#include "content/StageTemplates.h"
#include "content/TutorialTemplates.h"
#include "engine/scene/World.h"

namespace content
{

void RegisterAll()
{
    RegisterPopupTemplates();
    RegisterSettingsTemplates();
    RegisterPieceTemplates();
    RegisterRewardPopupTemplates();
    RegisterStageTemplates();
    RegisterTutorialTemplates();
    RegisterInGameTemplates();
    RegisterInGamePopupTemplates();
    RegisterRaceTemplates();
    RegisterManagerTemplates();
    RegisterDebugTemplates();
    RegisterCreativeTemplates();
    RegisterRouletteTemplates();
    // Each scene is handed over as a builder function, not built here. The name is the key that
    // HasScene and LoadScene look up, so renaming one also changes what the scene option accepts.
    engine::World::I().RegisterScene("Loading", BuildLoadingScene);
    engine::World::I().RegisterScene("InGame", BuildInGameScene);
    engine::World::I().RegisterScene("Home", BuildHomeScene);
    engine::World::I().RegisterScene("Skin", BuildSkinScene);
    engine::World::I().RegisterScene("CR", BuildCreativeScene);
    engine::World::I().RegisterScene("Roulette", BuildRouletteScene);
}

} // namespace content
