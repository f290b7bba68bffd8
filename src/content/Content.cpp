#include "content/Content.h"

#include "content/PieceTemplates.h"
#include "content/Popups.h"
#include "content/Scenes.h"
#include "content/StageTemplates.h"
#include "engine/scene/World.h"

namespace content
{

void RegisterAll()
{
    RegisterPopupTemplates();
    RegisterPieceTemplates();
    RegisterStageTemplates();
    RegisterManagerTemplates();
    engine::World::I().RegisterScene("Loading", BuildLoadingScene);
}

} // namespace content
