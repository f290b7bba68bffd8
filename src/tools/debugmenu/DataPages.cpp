/*
 * Builds two debug pages, one that switches the master data environment and one that edits the
 * player's state. Show fills a list whose rows call back into the page, and the values shown are
 * read through the services. The player actions first ask BootState::RequireCompleted, then write
 * through a service or straight to a table, and mostly reload the in-game scene so that it starts
 * from the new data. Switching the master environment and deleting the data go further and run the
 * boot again.
 */
#include "tools/debugmenu/DataPages.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "data/models/DBModel.h"
#include "data/sqlite/SQLiteHelper.h"
#include "engine/Log.h"
#include "engine/async/MessageBroker.h"
#include "engine/async/Task.h"
#include "engine/scene/World.h"
#include "framework/Global.h"
#include "framework/LKDebug.h"
#include "framework/LKTimeUtil.h"
#include "scenes/boot/LKGameManager.h"
#include "services/DebugService.h"
#include "services/ParameterService.h"
#include "services/PlayerService.h"
#include "services/RaceService.h"
#include "services/SkinService.h"
#include "services/StageService.h"
#include "tools/debugmenu/BootState.h"

namespace DebugMenu
{
namespace
{
constexpr std::string_view DefaultSkinIdKey = "default_skin_id";
constexpr int NoRaceGoalPoints = 100;

void LoadScene(std::string_view name)
{
    engine::World::I().LoadScene(std::string(name));
}

void LoadInGame()
{
    LoadScene(framework::GlobalSceneName::InGame);
}

// The game manager forgets what it loaded, and the boot scene runs again.
void Reboot()
{
    // With no manager there is nothing to reset, and the loading scene is still requested.
    if (scenes::boot::LKGameManager* manager = scenes::boot::LKGameManager::Instance())
    {
        manager->Reboot();
    }
    LoadScene(framework::GlobalSceneName::Loading);
}

void Drop(data::TableAccess& table)
{
    data::SQLiteHelper::I().DropTable(table.TableName());
}

// A dropped player table made again, empty (a single-row table with its first row), and read back, so that
// nothing of the old rows stays in memory.
void Recreate(data::PlayerTable& table)
{
    table.Init();
    table.Record2Cache();
}
} // namespace

void MasterData::OnCreated()
{
    Title = "マスタ";
}

void MasterData::Show()
{
    DebugListView* view = CreateList();
    if (!view)
    {
        return;
    }
    // These two rows start with a bare label. SetMasterEnv and SetMasterVersion fill in the value
    // at the end of Show if the player data is readable, and tapping a row reads it again.
    _masterEnv = view->AddItem("マスタ環境:", Action([this] { SetMasterEnv(); }));
    _masterVer = view->AddItem("マスタバージョン:", Action([this] { SetMasterVersion(); }));
    std::vector<std::pair<std::string, std::string>> rows;
    rows.emplace_back("devマスタを読み込む", framework::GlobalMasterEnv::Dev);
    const std::array<std::string_view, 26>& tests = framework::GlobalMasterEnv::Tests();
    // Index 14 gives the label part "testO" and index 15 "TestP".
    for (size_t i = 0; i < tests.size(); ++i)
    {
        // The labels of the later half read "Test"; the environments are always "test".
        rows.emplace_back(fmt::format("{}{}マスタを読み込む", i < 15 ? "test" : "Test", static_cast<char>('A' + i)),
                          tests[i]);
    }
    rows.emplace_back("stgマスタを読み込む", framework::GlobalMasterEnv::Stg);
    rows.emplace_back("prdマスタを読み込む", framework::GlobalMasterEnv::Prd);
    for (const auto& row : rows)
    {
        // The environment name is copied into the callback, because `rows` is gone when Show
        // returns.
        view->AddItem(row.first, Action([this, env = row.second] { DownloadMasterData(env); }));
    }
    SetMasterEnv();
    SetMasterVersion();
}

void MasterData::SetMasterEnv()
{
    // The row may have gone with its list, and the service reads player data, so both are checked
    // before the title is set.
    if (DebugItem* row = _masterEnv.Get(); row && BootState::CanReadPlayerData())
    {
        row->SetTitle("マスタ環境: " + services::PlayerService::I().MasterEnv(), ColorEnum::White);
    }
}

void MasterData::SetMasterVersion()
{
    if (DebugItem* row = _masterVer.Get(); row && BootState::CanReadPlayerData())
    {
        row->SetTitle(fmt::format("マスタバージョン: {}", services::PlayerService::I().GameVersion()),
                      ColorEnum::White);
    }
}

// Asks only for an initialized database, not for a completed boot, so the environment can be
// switched while the game is still starting. The environment and the forced update are set before
// Reboot, because the boot scene is requested there.
void MasterData::DownloadMasterData(std::string_view env)
{
    data::DBModel& model = data::DBModel::I();
    if (!model.IsInitialize())
    {
        framework::LKDebug::Log("[DebugMenu] マスタ: セーブデータが開くまで使えません",
                                framework::LKDebug::LogColor::Yellow);
        return;
    }
    services::StageService::I().ResetNowStage();
    Drop(model.Player.PlayerRace);
    Drop(model.Player.PlayerRaceParticipant);
    Drop(model.Version.VersionInfo);
    Drop(model.Version.ReleasedMaster);
    // The race tables come back empty at once: the game may read them before the boot runs again.
    Recreate(model.Player.PlayerRace);
    Recreate(model.Player.PlayerRaceParticipant);
    engine::Log::Info(std::string(env) + "マスタを読み込み直します。");
    services::DebugService::SetMasterEnv(env);
    services::DebugService::SetIsForceUpdateMaster(true);
    Reboot();
}

void Player::OnCreated()
{
    Title = "プレイヤー情報";
}

int Player::RacePointsAt(float p, int goalPoints)
{
    const float product = std::clamp(p, 0.0f, 1.0f) * static_cast<float>(goalPoints);
    return static_cast<int>(std::nearbyint(product));
}

void Player::Show()
{
    DebugListView* view = CreateList();
    if (!view)
    {
        return;
    }
    const bool readable = BootState::CanReadPlayerData();
    services::PlayerService& player = services::PlayerService::I();
    services::RaceService& race = services::RaceService::I();
    // Reset on each Show, so that the goal of an earlier race does not linger. It is a member
    // because the slider callback reads it after Show has returned.
    goalPoints = NoRaceGoalPoints;
    int racePoints = 0;
    if (readable)
    {
        if (const std::optional<data::game::RaceDTO> current = race.GetCurrentRaceDTO())
        {
            goalPoints = current->GoalPoints;
        }
        racePoints = race.GetCurrentRacePoints();
    }
    // Calls `read` only when the player data is readable; otherwise the row gets no value and the
    // service is not asked.
    auto value = [readable](auto read) { return readable ? std::optional<int>(read()) : std::nullopt; };

    view->AddItem("ステージ", IntAction([this](int val) { GoToStage(val); }),
                  value([&] { return player.CurrentStageNum(); }));
    // The number shown is one below the stored order and at least 1: order 5 shows 4, and orders 2
    // and 1 both show 1.
    view->AddItem("スペシャルステージ", IntAction([this](int val) { GoToSpecialStage(val); }),
                  value([&] { return std::max(player.PlayerCurrentSpecialStageOrder() - 1, 1); }));
    view->AddItem("ステージクリア", Action([this] { ClearStage(); }));
    view->AddItem("スキン", IntAction([this](int val) { ChangeSkin(val); }),
                  value([&] { return player.PlayerSkinId(); }));
    // Unlocking and acquiring share one method; the flag decides whether the skin rows are created
    // as acquired.
    view->AddItem("全スキンを解放", Action([this] { UnlockAllSkins(false); }));
    view->AddItem("全スキンを獲得", Action([this] { UnlockAllSkins(true); }));
    view->AddItem("全スキンを削除", Action([this] { LockAllSkins(); }));
    view->AddSliderItem("レース進捗", false, racePoints, IntAction([this](int v) { OnChangeRacePoint(v); }), nullptr,
                        [this](float p) { return RacePointsAt(p, goalPoints); });
    view->AddItem("現在のレースを終了", Action([this] { EndCurrentRace(); }));
    view->AddItem("データ削除", Action([this] { ResetAll(); }));
}

void Player::GoToStage(int val)
{
    if (!BootState::RequireCompleted("ステージ"))
    {
        return;
    }
    data::player::PlayerInfoDAO& table = data::DBModel::I().Player.PlayerInfo;
    // Not null here, because RequireCompleted has checked that the PlayerInfo row exists.
    data::player::PlayerInfoDTO* row = table.Value();
    row->CurrentStageNum = val;
    // Number and flag are changed together, since the flag tells a normal stage from a special
    // one. Both are saved and the current stage is reset before the scene loads, so that the scene
    // does not start from the old state.
    row->IsSpecialLevel = false;
    table.SaveAll();
    services::StageService::I().ResetNowStage();
    LoadInGame();
}

void Player::GoToSpecialStage(int val)
{
    if (!BootState::RequireCompleted("スペシャルステージ"))
    {
        return;
    }
    data::player::PlayerInfoDAO& table = data::DBModel::I().Player.PlayerInfo;
    data::player::PlayerInfoDTO* row = table.Value();
    row->PlayerCurrentSpecialStageOrder = val;
    // The counterpart of GoToStage: the normal stage number stays as it was, and only the special
    // order and the flag change.
    row->IsSpecialLevel = true;
    table.SaveAll();
    services::StageService::I().ResetNowStage();
    LoadInGame();
}

void Player::ClearStage()
{
    if (!BootState::RequireCompleted("ステージクリア"))
    {
        return;
    }
    // Only publishes the clear event; what follows is up to its subscribers, and no table or scene
    // is touched here.
    engine::MessageBroker::Default().Publish(std::string(framework::GlobalEventName::Clear));
}

void Player::ChangeSkin(int val)
{
    if (!BootState::RequireCompleted("スキン"))
    {
        return;
    }
    // An id the master data does not know is refused before anything is written, so the player's
    // current skin stays valid.
    if (!services::SkinService::I().GetSkinDTO(val))
    {
        engine::Log::Error(fmt::format("[DebugMenu] スキン{}はマスタにありません", val));
        return;
    }
    // The skin is created as acquired before it is selected, so the selected id has a row behind
    // it.
    services::SkinService::I().CreatePlayerSkin(val, true);
    services::PlayerService::I().SetPlayerSkinId(val);
    LoadInGame();
}

void Player::UnlockAllSkins(bool isAcquired)
{
    if (!BootState::RequireCompleted(isAcquired ? "全スキンを獲得" : "全スキンを解放"))
    {
        return;
    }
    services::SkinService& skins = services::SkinService::I();
    for (const data::game::SkinDTO& skin : skins.GetAllSkins())
    {
        skins.CreatePlayerSkin(skin.SkinId, isAcquired);
    }
    LoadInGame();
}

// Empties the skin table, then gives back the default skin and selects it, so the player is not
// left wearing a skin without a row. The table has to be made again before CreatePlayerSkin writes
// to it.
void Player::LockAllSkins()
{
    if (!BootState::RequireCompleted("全スキンを削除"))
    {
        return;
    }
    data::PlayerModel& tables = data::DBModel::I().Player;
    Drop(tables.PlayerSkin);
    Recreate(tables.PlayerSkin);
    const int skinId = services::ParameterService::I().GetIntParam(DefaultSkinIdKey);
    services::SkinService::I().CreatePlayerSkin(skinId, true);
    data::player::PlayerInfoDTO* row = tables.PlayerInfo.Value();
    row->PlayerSkinId = skinId;
    tables.PlayerInfo.SaveAll();
    LoadInGame();
}

void Player::OnChangeRacePoint(int v)
{
    if (!BootState::RequireCompleted("レース進捗"))
    {
        return;
    }
    // Takes effect without a scene reload, so the slider can be moved repeatedly.
    services::RaceService::I().SetCurrentRacePoint(v);
}

void Player::EndCurrentRace()
{
    if (!BootState::RequireCompleted("現在のレースを終了"))
    {
        return;
    }
    // With no current race nothing is changed and the scene is merely reloaded.
    if (const std::optional<data::game::RaceDTO> race = services::RaceService::I().GetCurrentRaceDTO())
    {
        data::player::PlayerRaceDAO& table = data::DBModel::I().Player.PlayerRace;
        data::player::PlayerRaceDTO* row = table.Value();
        // Moves the start back so that the elapsed time is one more than the term: at time 10000
        // with a term of 3600 the start becomes 6399, and 3601 have passed.
        row->StartedAt = framework::LKTimeUtil::GetNow() - services::RaceService::TermSeconds(*race) - 1;
        table.SaveAll();
    }
    LoadInGame();
}

void Player::ResetAll()
{
    if (!BootState::RequireCompleted("データ削除"))
    {
        return;
    }
    data::DBModel& model = data::DBModel::I();
    for (data::PlayerTable* table : model.Player.Tables())
    {
        Drop(*table);
    }
    services::StageService::I().ResetNowStage();
    // Reboot is handed to Reset as a callback instead of being called here, because Reset is a
    // task that runs on after this method returns and the player tables have just been dropped.
    engine::Routines::Start(*this, model.Reset([] { Reboot(); }));
}

} // namespace DebugMenu
