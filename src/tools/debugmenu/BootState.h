// What the debug menu may touch while the game is still starting. Until the boot has handed over to the
// game, actions that change the player's data or reload the scene would skip a consent or a forced update,
// or read a row that does not exist yet.
#pragma once

namespace DebugMenu
{

struct BootState
{
    // The boot has loaded the master data and handed over: no boot scene is loaded and the caches are filled.
    static bool IsCompleted();
    // The player tables are open and hold the rows the services read.
    static bool CanReadPlayerData();
    // Writes that an action waits for the boot, and gives IsCompleted.
    static bool RequireCompleted(const char* action);
};

} // namespace DebugMenu
