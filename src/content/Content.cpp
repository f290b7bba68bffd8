#include "content/Content.h"

#include "content/Scenes.h"
#include "engine/scene/World.h"

namespace content
{

void RegisterAll()
{
    engine::World::I().RegisterScene("Loading", BuildLoadingScene);
}

} // namespace content
