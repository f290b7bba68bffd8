// A simulated-opponent profile.
#pragma once

#include <string>
#include <string_view>

#include "data/tables/BaseDTO.h"
#include "data/tables/MasterDAO.h"

namespace data::game
{

// Loads opponent profiles from `race_npc`, each with a number of its own, a starting score and a
// rate for the goal time. The DAO binds the three columns to the DTO.
struct RaceNpcDTO : MasterVO
{
    int Id = 0;
    int RaceNpcNumber = 0;
    int InitialPoints = 0;
    // Fractional, unlike the whole-number points above.
    float GoalTimeRate = 0;
};

class RaceNpcDAO : public MasterDAO<RaceNpcDTO>
{
public:
    std::string_view TableName() const override { return "race_npc"; }

protected:
    void SetAllColumn() override
    {
        SetColumn("race_npc_number", &RaceNpcDTO::RaceNpcNumber);
        SetColumn("initial_points", &RaceNpcDTO::InitialPoints);
        SetColumn("goal_time_rate", &RaceNpcDTO::GoalTimeRate);
    }
};

} // namespace data::game
