// The simulated opponents; the active ones take part in the current race.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "data/tables/BaseDTO.h"
#include "data/tables/PlayerBaseDAO.h"

namespace data::player
{

struct PlayerRaceParticipantDTO : PlayerBaseDTO
{
    int Id = 0;
    std::string Name;
    int InitialPoints = 0;
    // Game-clock seconds at which the opponent reaches the goal.
    int64_t GoaledAt = 0;
    bool IsActive = false;
};

class PlayerRaceParticipantDAO : public PlayerBaseDAO<PlayerRaceParticipantDTO>
{
public:
    std::string_view TableName() const override { return "player_race_participant"; }

protected:
    void SetAllColumn() override
    {
        SetColumn("name", &PlayerRaceParticipantDTO::Name);
        SetColumn("initial_points", &PlayerRaceParticipantDTO::InitialPoints);
        SetColumn("goaled_at", &PlayerRaceParticipantDTO::GoaledAt);
        SetColumn("is_active", &PlayerRaceParticipantDTO::IsActive);
    }
};

} // namespace data::player
