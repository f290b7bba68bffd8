/*
 * Changes and questions the single player row that DBModel holds. Row fetches it or throws, a
 * setter changes a field through the returned reference, and Write saves the table. Questions
 * about guides and warnings compare the row's counters with tunable numbers, so ParameterService
 * needs its Init before they are asked.
 */
#include "services/PlayerService.h"

#include <limits>
#include <stdexcept>

#include <fmt/format.h>

#include "data/models/DBModel.h"
#include "engine/Log.h"
#include "framework/Global.h"
#include "framework/LKDebug.h"
#include "framework/LKTimeUtil.h"
#include "framework/managers/LKAudioManager.h"
// The keywords are the puzzle's table of names, a leaf of constants.
#include "framework/Const.h"
#include "services/DebugService.h"
#include "services/ParameterService.h"

namespace services
{
namespace
{

// The test comes before the addition because signed overflow is undefined. For 2147483640 plus 10
// the bound is 2147483637, which the value exceeds, so the result is the maximum, 2147483647.
// Testing the sign of `add` first keeps the bound itself from overflowing.
int SaturatedAdd(int value, int add)
{
    if (add > 0 && value > std::numeric_limits<int>::max() - add)
    {
        return std::numeric_limits<int>::max();
    }
    if (add < 0 && value < std::numeric_limits<int>::min() - add)
    {
        return std::numeric_limits<int>::min();
    }
    return value + add;
}

} // namespace

// The reference leads to the model's own row, so a change shows to all readers at once, before
// Write has saved it. The row is looked up on every call, and no pointer is kept between calls.
data::player::PlayerInfoDTO& PlayerService::Row()
{
    data::player::PlayerInfoDTO* row = data::DBModel::I().Player.PlayerInfo.Value();
    if (!row)
    {
        throw std::logic_error("player_info has no row: the database is not open");
    }
    return *row;
}

void PlayerService::Write()
{
    data::DBModel::I().Player.PlayerInfo.SaveAll();
}

void PlayerService::Init()
{
    // Asks for the row directly because Row would throw where a missing row should only end the
    // call.
    data::player::PlayerInfoDTO* row = data::DBModel::I().Player.PlayerInfo.Value();
    // MasterEnv doubles as the first-run mark, and the new value set below keeps a later Init from
    // resetting the player's settings. Init has to come before SetMasterEnv on a new row: once
    // that has replaced the "0" with "dev", these defaults are skipped.
    if (!row || row->MasterEnv != "0")
    {
        return;
    }
    row->SeVolume = 1.0f;
    row->BgmVolume = 1.0f;
    row->EnableVibe = true;
    row->IsFirstReview = true;
    row->IsTutorial = true;
    row->PlayerName = "Player";
    row->MasterEnv = framework::GlobalMasterEnv::Prd;
    row->CurrentStageNum = 1;
    row->PlayerSkinId = 1;
    row->PlayerItemId = 1;
    row->IsShareMyData = true;
    row->PlayerCurrentSpecialStageOrder = 1;
    row->EnableSound = true;
    Write();
}

int PlayerService::AddCoin(int num)
{
    // A negative amount would turn this into a payment without a balance check and could take the
    // total below zero. Zero is accepted: it writes the row and returns the unchanged total.
    if (num < 0)
    {
        framework::LKDebug::LogError(
            fmt::format("[PlayerService] 不正な値のジェムを追加しようとしました。 num={0}", num));
        return 0;
    }
    Row().Coin = SaturatedAdd(Row().Coin, num);
    Write();
    return Row().Coin;
}

bool PlayerService::PayCoin(int num)
{
    // The balance check alone would let a negative amount through: with 10 coins held, -5 passes
    // it and the subtraction would leave 15.
    if (num < 0)
    {
        framework::LKDebug::LogError(fmt::format("[PlayerService] a payment of {} coins is refused", num));
        return false;
    }
    if (Row().Coin < num)
    {
        framework::LKDebug::LogError(
            fmt::format("[PlayerService] Coinが足りません 所持数: {0}, 消費数: {1}", Row().Coin, num));
        return false;
    }
    // Here `num` lies between 0 and the coins held, so the result cannot fall below zero.
    Row().Coin -= num;
    Write();
    return true;
}

void PlayerService::SetSeVolume(float val)
{
    if (framework::LKAudioManager* audio = framework::LKAudioManager::I())
    {
        audio->SetSEVolume(val);
    }
    Row().SeVolume = val;
    Write();
}

void PlayerService::SetBgmVolume(float val)
{
    if (framework::LKAudioManager* audio = framework::LKAudioManager::I())
    {
        audio->SetBgmVolume(val);
    }
    Row().BgmVolume = val;
    Write();
}

void PlayerService::SwitchEnableSound()
{
    // Only the stored flag flips; unlike the volume setters, this does not tell the audio manager.
    Row().EnableSound = !Row().EnableSound;
    Write();
}

void PlayerService::SwitchEnableVibe()
{
    Row().EnableVibe = !Row().EnableVibe;
    Write();
}

void PlayerService::SetNoti(bool enable)
{
    Row().EnableNoti = enable;
    Write();
}

void PlayerService::ClearTutorial()
{
    Row().IsTutorial = false;
    Write();
}

void PlayerService::SetPlayerName(const std::string& name)
{
    Row().PlayerName = name;
    Write();
}

void PlayerService::SetAgreeServiceTerms(bool agree)
{
    Row().IsAgreeServiceTerms = agree;
    Write();
}

std::string PlayerService::SetMasterEnv()
{
    data::player::PlayerInfoDTO& row = Row();
    std::string env(framework::GlobalMasterEnv::Dev);
    // While the switch is on, every call zeroes GameVersion, even when the environment stays the
    // same.
    if (DebugService::IsForceUpdateMaster())
    {
        env = DebugService::MasterEnv();
        row.GameVersion = 0;
    }
    // Has to run before the row takes the new value, or the change could not be seen. After Init
    // the row holds Prd, so the first unforced call, which chooses Dev, resets the version.
    if (row.MasterEnv != env)
    {
        engine::Log::Info("マスター環境が" + row.MasterEnv + " => " + env + "変更されたのでGameVersionをリセットする");
        row.GameVersion = 0;
    }
    row.MasterEnv = env;
    Write();
    return env;
}

std::string PlayerService::GetABTestMasterEnv() const
{
    return std::string(framework::GlobalMasterEnv::Dev);
}

void PlayerService::SetPlayerSkinId(int skinId)
{
    Row().PlayerSkinId = skinId;
    Write();
}

void PlayerService::InCreaseCurrentStageNum()
{
    Row().CurrentStageNum = SaturatedAdd(Row().CurrentStageNum, 1);
    Write();
}

void PlayerService::AddToPlayerNormalSkinParamCount(int count)
{
    Row().PlayerNormalSkinParamCount = SaturatedAdd(Row().PlayerNormalSkinParamCount, count);
    Write();
}

void PlayerService::SetPlayerItemId(int itemId)
{
    Row().PlayerItemId = itemId;
    Write();
}

void PlayerService::AddToPlayerItemParamCount(int count)
{
    Row().PlayerItemParamCount = SaturatedAdd(Row().PlayerItemParamCount, count);
}

void PlayerService::SetKey(int num)
{
    Row().Key = num;
    Write();
}

void PlayerService::SetShareMyData(bool isShare)
{
    Row().IsShareMyData = isShare;
    Write();
}

void PlayerService::SaveGameStartTime()
{
    Row().GameStartedAt = framework::LKTimeUtil::GetNow();
    Write();
}

void PlayerService::SetGameVersion(int version)
{
    // SetMasterEnv can zero this field, so a version stored before that call may be lost.
    Row().GameVersion = version;
    Write();
}

void PlayerService::SetSpecialLevelFlag(bool isSpecialLevel)
{
    Row().IsSpecialLevel = isSpecialLevel;
    Write();
}

bool PlayerService::IsGuidedAddContainer() const
{
    const data::player::PlayerInfoDTO* row = data::DBModel::I().Player.PlayerInfo.Value();
    return !row || row->IsGuidedAddContainer;
}

void PlayerService::ActivateAddContainerGuideFlag()
{
    Row().IsGuidedAddContainer = true;
    Write();
}

void PlayerService::AddFirstAddContainerItem()
{
    data::player::PlayerInfoDTO& row = Row();
    // Without this guard a second call would refill a stock the player has already used.
    if (row.HasGotFirstAddContainerItem)
    {
        engine::Log::Warning("既に最初のアイテムを獲得しています");
        return;
    }
    // The count is replaced, not added to. ParameterService must be ready by now: a missing
    // parameter gives 0, and the flag set below would still use up the one grant.
    row.PlayerAddContainerItemRemainCount =
        ParameterService::I().GetIntParam(framework::Const::AddContainerItemCountDefault);
    row.HasGotFirstAddContainerItem = true;
    Write();
}

void PlayerService::SavePlayerAddContainerItemRemain(int count)
{
    Row().PlayerAddContainerItemRemainCount = count;
    Write();
}

void PlayerService::IncrementPlayerCurrentSpecialStageOrder()
{
    Row().PlayerCurrentSpecialStageOrder = SaturatedAdd(Row().PlayerCurrentSpecialStageOrder, 1);
    Write();
}

void PlayerService::SetPlayerCurrentGuidedAddContainerStage(int stageOrder)
{
    Row().PlayerCurrentGuidedAddContainerStage = stageOrder;
    Write();
}

void PlayerService::IncrementCurrentWarnedSameColorStageCount()
{
    Row().PlayerCurrentWarnedSameColorStageCount = SaturatedAdd(Row().PlayerCurrentWarnedSameColorStageCount, 1);
    Write();
}

void PlayerService::IncrementCurrentWarnedMaximumStageCount()
{
    Row().PlayerCurrentWarnedMaximumStageCount = SaturatedAdd(Row().PlayerCurrentWarnedMaximumStageCount, 1);
    Write();
}

void PlayerService::SetCurrentGiftProgress(float giftProgress)
{
    Row().CurrentGiftProgress = giftProgress;
    Write();
}

void PlayerService::SetRaceStartedCount(int count)
{
    Row().RaceStartedCount = count;
    Write();
}

// With a start of 5 and a limit of 3, orders 5 to 8 qualify, both ends included. If stage 6 is the
// last one recorded, only 7 and 8 remain. The method records nothing: until
// SetPlayerCurrentGuidedAddContainerStage stores the order, the same stage keeps giving true.
// Unlike IsGuidedAddContainer, it throws when there is no row.
bool PlayerService::IsAddContainerGuideStage(int currentStageOrder) const
{
    const data::player::PlayerInfoDTO& row = Row();
    if (row.IsGuidedAddContainer)
    {
        return false;
    }
    const float start = ParameterService::I().GetParam(framework::Const::AddContainerGuideStageOrder);
    const float limit = ParameterService::I().GetParam(framework::Const::AddContainerGuideStageLimit);
    const auto order = static_cast<float>(currentStageOrder);
    if (start > order || start + limit < order)
    {
        return false;
    }
    return row.PlayerCurrentGuidedAddContainerStage < currentStageOrder;
}

bool PlayerService::IsNeedWarningSameColor(int) const
{
    // With a parameter of 3 the answer is true while the stored count is 0, 1 or 2, and false from
    // 3 on. Asking does not count as a warning; IncrementCurrentWarnedSameColorStageCount moves
    // the counter. A missing parameter reads as 0 and so turns the warning off.
    return ParameterService::I().GetParam(framework::Const::WarningSameColorStageCount) >
           static_cast<float>(Row().PlayerCurrentWarnedSameColorStageCount);
}

bool PlayerService::IsNeedWarningMaximum() const
{
    // Works like the same-colour check but on its own counter, so showing one kind of warning does
    // not use up the other.
    return ParameterService::I().GetParam(framework::Const::WarningMaximumStageCount) >
           static_cast<float>(Row().PlayerCurrentWarnedMaximumStageCount);
}

} // namespace services
