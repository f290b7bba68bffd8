// The templates of the debug menu, under "Prefabs/Debug": the menu itself with its floating button and its
// pages, one open list, and the five kinds of row.
#pragma once

namespace content
{

void RegisterDebugTemplates();

} // namespace content
