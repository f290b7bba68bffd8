// One rack row of a layout.
#pragma once

#include <string>
#include <string_view>

#include "data/tables/BaseDTO.h"
#include "data/tables/MasterDAO.h"

namespace data::game
{

// Loads the rack rows of the layouts from `stage_position_row`. Several rows can carry the same
// `PositionName`, and together they make up the layout of that name in `stage_position`.
struct StagePositionRowDTO : MasterVO
{
    int Id = 0;
    std::string PositionName;
    float PositionX = 0;
    float PositionY = 0;
    float PositionZ = 0;
    // The one rotation axis the table gives; there is no Y or Z angle to set for a rack row.
    float RotationX = 0;
};

class StagePositionRowDAO : public MasterDAO<StagePositionRowDTO>
{
public:
    std::string_view TableName() const override { return "stage_position_row"; }

protected:
    void SetAllColumn() override
    {
        SetColumn("position_name", &StagePositionRowDTO::PositionName);
        SetColumn("position_x", &StagePositionRowDTO::PositionX);
        SetColumn("position_y", &StagePositionRowDTO::PositionY);
        SetColumn("position_z", &StagePositionRowDTO::PositionZ);
        SetColumn("rotation_x", &StagePositionRowDTO::RotationX);
    }
};

} // namespace data::game
