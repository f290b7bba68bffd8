// The player's settings, progress, wallet and one-time flags: the one row of `player_info` (id 1).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "data/tables/BaseDTO.h"
#include "data/tables/PlayerBaseDAO.h"

namespace data::player
{

// Gathers the player's lasting state in one DTO, from settings and wallet to stage progress and
// flags for things already shown. The DAO binds each field but `Id` to a column of `player_info`
// and marks the table as having one row. Unlocked skins and the current race have tables of their
// own; this row holds only single values. A DTO created in code starts with its numbers at 0 and
// its flags false until it is filled.
struct PlayerInfoDTO : PlayerBaseDTO
{
    int Id = 0;
    // The app version recorded after the last master download.
    std::string OldAppVersion;
    // The version of the stored game master.
    int GameVersion = 0;
    // A level, as is `BgmVolume`, kept apart from the `EnableSound` switch, so a row can have
    // sound off and still hold both levels.
    float SeVolume = 0;
    float BgmVolume = 0;
    bool EnableReview = false;
    bool EnableNoti = false;
    bool EnableSound = false;
    bool EnableVibe = false;
    int Key = 0;
    int Coin = 0;
    bool IsFirstReview = false;
    int ClearCountForReview = 0;
    bool IsTutorial = false;
    bool IsPushOnAppealed = false;
    std::string PlayerName;
    bool IsAgreeServiceTerms = false;
    // Game-clock seconds.
    int64_t LastFullScreenAdWatchedAt = 0;
    // The master environment last used; "0" marks a row that has not had its first-run values.
    std::string MasterEnv;
    // Progress through the normal stages; the special stages have their own counter in
    // `PlayerCurrentSpecialStageOrder`.
    int CurrentStageNum = 0;
    // A single skin number, whereas the set of unlocked skins is the rows of `player_skin`.
    int PlayerSkinId = 0;
    int PlayerNormalSkinParamCount = 0;
    int PlayerItemId = 0;
    int PlayerItemParamCount = 0;
    // Game-clock seconds.
    int64_t GameStartedAt = 0;
    bool IsShareMyData = false;
    bool IsSpecialLevel = false;
    bool IsGuidedAddContainer = false;
    bool HasGotFirstAddContainerItem = false;
    // A count that can go up and down, unlike the flag above, which records only that the first
    // item was received.
    int PlayerAddContainerItemRemainCount = 0;
    int PlayerCurrentSpecialStageOrder = 0;
    int PlayerCurrentGuidedAddContainerStage = 0;
    int PlayerCurrentWarnedSameColorStageCount = 0;
    int PlayerCurrentWarnedMaximumStageCount = 0;
    // The stage-clear gift bar, 0 to 1.
    float CurrentGiftProgress = 0;
    // Kept here because `player_race` describes just the current race and has no column for how
    // many were started.
    int RaceStartedCount = 0;
};

class PlayerInfoDAO : public PlayerBaseDAO<PlayerInfoDTO>
{
public:
    std::string_view TableName() const override { return "player_info"; }
    bool _isSingleCol() const override { return true; }

protected:
    // A new field needs both a member in the DTO and a line here; a member without a line, such as
    // `Id`, gets no binding from this class. The first argument is the column's name in the table,
    // so changing it affects rows already stored on a device, while renaming the C++ member does
    // not.
    void SetAllColumn() override
    {
        // The only column here with a default of its own. The inner single quotes belong to the
        // argument and make it an SQL text literal; without them, 0.0.0 would not be valid SQL.
        SetColumn("old_app_version", &PlayerInfoDTO::OldAppVersion, "'0.0.0'");
        SetColumn("game_version", &PlayerInfoDTO::GameVersion);
        SetColumn("se_volume", &PlayerInfoDTO::SeVolume);
        SetColumn("bgm_volume", &PlayerInfoDTO::BgmVolume);
        SetColumn("enable_review", &PlayerInfoDTO::EnableReview);
        SetColumn("enable_noti", &PlayerInfoDTO::EnableNoti);
        SetColumn("enable_sound", &PlayerInfoDTO::EnableSound);
        SetColumn("enable_vibe", &PlayerInfoDTO::EnableVibe);
        SetColumn("key", &PlayerInfoDTO::Key);
        SetColumn("coin", &PlayerInfoDTO::Coin);
        SetColumn("is_first_review", &PlayerInfoDTO::IsFirstReview);
        SetColumn("clear_count_for_review", &PlayerInfoDTO::ClearCountForReview);
        SetColumn("is_tutorial", &PlayerInfoDTO::IsTutorial);
        SetColumn("is_push_on_appealed", &PlayerInfoDTO::IsPushOnAppealed);
        SetColumn("player_name", &PlayerInfoDTO::PlayerName);
        SetColumn("is_agree_service_terms", &PlayerInfoDTO::IsAgreeServiceTerms);
        SetColumn("last_full_screen_ad_watched_at", &PlayerInfoDTO::LastFullScreenAdWatchedAt);
        SetColumn("master_env", &PlayerInfoDTO::MasterEnv);
        SetColumn("current_stage_num", &PlayerInfoDTO::CurrentStageNum);
        SetColumn("player_skin_id", &PlayerInfoDTO::PlayerSkinId);
        SetColumn("player_normal_skin_param_count", &PlayerInfoDTO::PlayerNormalSkinParamCount);
        SetColumn("player_item_id", &PlayerInfoDTO::PlayerItemId);
        SetColumn("player_item_param_count", &PlayerInfoDTO::PlayerItemParamCount);
        SetColumn("game_started_at", &PlayerInfoDTO::GameStartedAt);
        SetColumn("is_share_my_data", &PlayerInfoDTO::IsShareMyData);
        SetColumn("is_special_level", &PlayerInfoDTO::IsSpecialLevel);
        SetColumn("is_guided_add_container", &PlayerInfoDTO::IsGuidedAddContainer);
        SetColumn("has_got_first_add_container_item", &PlayerInfoDTO::HasGotFirstAddContainerItem);
        SetColumn("player_add_container_item_remain_count", &PlayerInfoDTO::PlayerAddContainerItemRemainCount);
        SetColumn("player_current_special_stage_order", &PlayerInfoDTO::PlayerCurrentSpecialStageOrder);
        SetColumn("player_current_guided_add_container_stage", &PlayerInfoDTO::PlayerCurrentGuidedAddContainerStage);
        SetColumn("player_current_warned_same_color_stage_count",
                  &PlayerInfoDTO::PlayerCurrentWarnedSameColorStageCount);
        SetColumn("player_current_warned_maximum_stage_count", &PlayerInfoDTO::PlayerCurrentWarnedMaximumStageCount);
        // Stored as a float, so a partly filled bar such as 0.25 keeps its fraction.
        SetColumn("current_gift_progress", &PlayerInfoDTO::CurrentGiftProgress);
        SetColumn("race_started_count", &PlayerInfoDTO::RaceStartedCount);
    }
};

} // namespace data::player
