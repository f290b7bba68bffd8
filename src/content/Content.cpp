#include "content/Content.h"

#include "content/InGameTemplates.h"
#include "content/PieceTemplates.h"
#include "content/Popups.h"
#include "content/RewardPopupTemplates.h"
#include "content/Scenes.h"
#include "content/StageTemplates.h"
#include "content/TutorialTemplates.h"
#include "engine/scene/World.h"

namespace content
{

void RegisterAll()
{
    RegisterPopupTemplates();
    RegisterPieceTemplates();
    RegisterRewardPopupTemplates();
    RegisterStageTemplates();
    RegisterTutorialTemplates();
    RegisterInGameTemplates();
    RegisterManagerTemplates();
    engine::World::I().RegisterScene("Loading", BuildLoadingScene);
    engine::World::I().RegisterScene("InGame", BuildInGameScene);
    engine::World::I().RegisterScene("Skin", BuildSkinScene);
}

} // namespace content
