// A race definition.
#pragma once

#include <string>
#include <string_view>

#include "data/tables/BaseDTO.h"
#include "data/tables/MasterDAO.h"

namespace data::game
{

// Loads race settings from `race`: how long a race lasts, the points to reach, and the points that
// a normal or a special stage clear is worth. The DAO ties each column to the DTO field that
// receives it.
struct RaceDTO : MasterVO
{
    int Id = 0;
    int RaceId = 0;
    // A float, so a term may include part of an hour.
    float TermHours = 0;
    int GoalPoints = 0;
    int NormalStageClearPoints = 0;
    int SpecialStageClearPoints = 0;
    int ShowAdBeforeStart = 0;
};

class RaceDAO : public MasterDAO<RaceDTO>
{
public:
    std::string_view TableName() const override { return "race"; }

protected:
    void SetAllColumn() override
    {
        SetColumn("race_id", &RaceDTO::RaceId);
        SetColumn("term_hours", &RaceDTO::TermHours);
        SetColumn("goal_points", &RaceDTO::GoalPoints);
        SetColumn("normal_stage_clear_points", &RaceDTO::NormalStageClearPoints);
        SetColumn("special_stage_clear_points", &RaceDTO::SpecialStageClearPoints);
        SetColumn("show_ad_before_start", &RaceDTO::ShowAdBeforeStart);
    }
};

} // namespace data::game
