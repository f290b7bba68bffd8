// The analytics counters of this installation: the one row of `player_analytics` (id 1).
#pragma once

#include <string>
#include <string_view>

#include "data/tables/BaseDTO.h"
#include "data/tables/PlayerBaseDAO.h"

namespace data::player
{

// Holds four running counts for analytics, bound by the DAO to the columns of `player_analytics`.
// The counts share a single row, so they are read as one DTO.
struct PlayerAnalyticsDTO : PlayerBaseDTO
{
    int Id = 0;
    int InGamePlayCount = 0;
    int OutGameStartUpCount = 0;
    int OutGameSkinUnlockCount = 0;
    int AppStartCount = 0;
};

class PlayerAnalyticsDAO : public PlayerBaseDAO<PlayerAnalyticsDTO>
{
public:
    std::string_view TableName() const override { return "player_analytics"; }
    // Marks a table that has one row, despite the `Col` in the name: `player_info` and
    // `player_race` also return true, while the player tables with many rows leave it alone.
    bool _isSingleCol() const override { return true; }

protected:
    void SetAllColumn() override
    {
        SetColumn("in_game_play_count", &PlayerAnalyticsDTO::InGamePlayCount);
        SetColumn("out_game_start_up_count", &PlayerAnalyticsDTO::OutGameStartUpCount);
        SetColumn("out_game_skin_unlock_count", &PlayerAnalyticsDTO::OutGameSkinUnlockCount);
        SetColumn("app_start_count", &PlayerAnalyticsDTO::AppStartCount);
    }
};

} // namespace data::player
