// The player's progress, settings and one-time flags: typed accessors over the one `player_info` row, and
// setters that change one field and write the row back at once (nothing is batched). It has no state of
// its own, so every reader sees the same row.
//
// Use it only after the data model has opened the database; with no row, every call throws
// std::logic_error. Coins, counters and stage numbers saturate at the ends of int instead of wrapping.
#pragma once

#include <string>

#include "data/tables/player/PlayerInfoDAO.h"
#include "framework/Singleton.h"

namespace services
{

class PlayerService : public framework::Singleton<PlayerService>
{
public:
    int GameVersion() const { return Row().GameVersion; }
    int Coin() const { return Row().Coin; }
    int Key() const { return Row().Key; }
    float SeVolume() const { return Row().SeVolume; }
    float BgmVolume() const { return Row().BgmVolume; }
    bool Sound() const { return Row().EnableSound; }
    bool Vibe() const { return Row().EnableVibe; }
    bool Noti() const { return Row().EnableNoti; }
    bool IsTutorial() const { return Row().IsTutorial; }
    std::string PlayerName() const { return Row().PlayerName; }
    bool IsAgreeServiceTerms() const { return Row().IsAgreeServiceTerms; }
    std::string MasterEnv() const { return Row().MasterEnv; }
    int CurrentStageNum() const { return Row().CurrentStageNum; }
    int PlayerSkinId() const { return Row().PlayerSkinId; }
    int PlayerNormalSkinParamCount() const { return Row().PlayerNormalSkinParamCount; }
    int PlayerItemId() const { return Row().PlayerItemId; }
    int PlayerLaserParamCount() const { return Row().PlayerItemParamCount; }
    bool IsShareMyData() const { return Row().IsShareMyData; }
    bool IsSpecialLevel() const { return Row().IsSpecialLevel; }
    int PlayerAddContainerItemRemainCount() const { return Row().PlayerAddContainerItemRemainCount; }
    bool HasGotFirstAddContainerItem() const { return Row().HasGotFirstAddContainerItem; }
    // Without a player (the creative-recording scene runs with no database) the guide counts as given.
    bool IsGuidedAddContainer() const;
    int PlayerCurrentSpecialStageOrder() const { return Row().PlayerCurrentSpecialStageOrder; }
    int PlayerCurrentGuidedAddContainerStage() const { return Row().PlayerCurrentGuidedAddContainerStage; }
    float CurrentGiftProgress() const { return Row().CurrentGiftProgress; }
    int RaceStartedCount() const { return Row().RaceStartedCount; }

    // The first-run defaults, given once: only a row whose master_env still holds the column default "0".
    // Does nothing when there is no row.
    void Init();

    // A negative `num` is refused with an error line and gives 0; otherwise the new total.
    int AddCoin(int num);
    // A negative `num`, or more than is held, is refused with an error line and gives false.
    bool PayCoin(int num);
    // The audio manager takes the volume first (when there is one), then the row stores it.
    void SetSeVolume(float val);
    void SetBgmVolume(float val);
    void SwitchEnableSound();
    void SwitchEnableVibe();
    void SetNoti(bool enable);
    void ClearTutorial();
    void SetPlayerName(const std::string& name);
    void SetAgreeServiceTerms(bool agree);
    // Chooses the master environment ("dev", or the debug menu's while it forces one), stores it and
    // returns it; a change of environment, or a forced reload, zeroes GameVersion so the game master is
    // downloaded again.
    std::string SetMasterEnv();
    // "dev"; no effect.
    std::string GetABTestMasterEnv() const;
    void SetPlayerSkinId(int skinId);
    void InCreaseCurrentStageNum();
    void AddToPlayerNormalSkinParamCount(int count);
    void SetPlayerItemId(int itemId);
    // In the cached row only: the next write of the row stores it.
    void AddToPlayerItemParamCount(int count);
    void SetKey(int num);
    void SetShareMyData(bool isShare);
    // Game-clock seconds.
    void SaveGameStartTime();
    void SetGameVersion(int version);
    void SetSpecialLevelFlag(bool isSpecialLevel);
    void ActivateAddContainerGuideFlag();
    // Once only: the parameter container_add_item_count_default; a second call only warns.
    void AddFirstAddContainerItem();
    void SavePlayerAddContainerItemRemain(int count);
    void IncrementPlayerCurrentSpecialStageOrder();
    void SetPlayerCurrentGuidedAddContainerStage(int stageOrder);
    void IncrementCurrentWarnedSameColorStageCount();
    void IncrementCurrentWarnedMaximumStageCount();
    void SetCurrentGiftProgress(float giftProgress);
    void SetRaceStartedCount(int count);

    // Offered on stage orders from container_add_item_guide_stage_order to that plus
    // container_add_guide_stage_limit, once per stage order, until the player has used the item.
    bool IsAddContainerGuideStage(int currentStageOrder) const;
    // `stageNum` does not enter the answer.
    bool IsNeedWarningSameColor(int stageNum) const;
    bool IsNeedWarningMaximum() const;

private:
    static data::player::PlayerInfoDTO& Row();
    static void Write();
};

} // namespace services
