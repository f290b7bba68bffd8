#include "content/Content.h"

#include "engine/scene/World.h"

namespace content
{

void RegisterAll()
{
    engine::World::I().RegisterScene("Loading", [](engine::Scene&) {});
}

} // namespace content
