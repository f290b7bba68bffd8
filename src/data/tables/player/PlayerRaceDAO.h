// The state of the current race: the one row of `player_race` (id 1).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "data/tables/BaseDTO.h"
#include "data/tables/PlayerBaseDAO.h"

namespace data::player
{

struct PlayerRaceDTO : PlayerBaseDTO
{
    int Id = 0;
    // The master race; 0 before the first race.
    int RaceId = 0;
    int CurrentRacePoints = 0;
    // Game-clock seconds.
    int64_t StartedAt = 0;
    bool IsViewedResult = false;
};

class PlayerRaceDAO : public PlayerBaseDAO<PlayerRaceDTO>
{
public:
    std::string_view TableName() const override { return "player_race"; }
    bool _isSingleCol() const override { return true; }

protected:
    void SetAllColumn() override
    {
        SetColumn("race_id", &PlayerRaceDTO::RaceId);
        SetColumn("current_race_points", &PlayerRaceDTO::CurrentRacePoints);
        SetColumn("started_at", &PlayerRaceDTO::StartedAt);
        SetColumn("is_viewed_result", &PlayerRaceDTO::IsViewedResult);
    }
};

} // namespace data::player
