/*
 * Answers whether debug actions may run yet, by combining the game manager's state, the database's
 * readiness, the absence of the loading scene and the presence of the player rows.
 */
#include "tools/debugmenu/BootState.h"

#include <string>

#include "data/models/DBModel.h"
#include "engine/scene/World.h"
#include "framework/Global.h"
#include "framework/LKDebug.h"
#include "scenes/boot/LKGameManager.h"

namespace DebugMenu
{

bool BootState::IsCompleted()
{
    const scenes::boot::LKGameManager* manager = scenes::boot::LKGameManager::Instance();
    // The null test has to come first, as the manager may not exist yet.
    return manager && manager->IsInitialized() && data::DBModel::I().IsCompleteReady() &&
           !engine::World::I().FindScene(framework::GlobalSceneName::Loading) && CanReadPlayerData();
}

bool BootState::CanReadPlayerData()
{
    data::DBModel& model = data::DBModel::I();
    // The rows are looked at only once the model is initialized; a null row counts as not
    // readable.
    return model.IsInitialize() && model.Player.PlayerInfo.Value() && model.Player.PlayerRace.Value();
}

bool BootState::RequireCompleted(const char* action)
{
    if (IsCompleted())
    {
        return true;
    }
    framework::LKDebug::Log(std::string("[DebugMenu] ") + action + ": 起動が終わるまで使えません",
                            framework::LKDebug::LogColor::Yellow);
    return false;
}

} // namespace DebugMenu
