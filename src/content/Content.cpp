#include "content/Content.h"

#include "content/Popups.h"
#include "content/Scenes.h"
#include "engine/scene/World.h"

namespace content
{

void RegisterAll()
{
    RegisterPopupTemplates();
    engine::World::I().RegisterScene("Loading", BuildLoadingScene);
}

} // namespace content
