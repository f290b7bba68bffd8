// Every scene and template of the game, registered under its name and resource path.
#pragma once

namespace content
{

void RegisterAll();

} // namespace content
