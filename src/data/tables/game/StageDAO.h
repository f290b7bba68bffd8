// A normal stage: its board (rows of `stage_content`), its layout (a row of `stage_position`) and its share of the gift
// bar.
#pragma once

#include <string>
#include <string_view>

#include "data/tables/BaseDTO.h"
#include "data/tables/MasterDAO.h"

namespace data::game
{

struct StageDTO : MasterVO
{
    int Id = 0;
    int StageId = 0;
    int ContentId = 0;
    int PositionId = 0;
    float GiftProgressRate = 0;
};

class StageDAO : public MasterDAO<StageDTO>
{
public:
    std::string_view TableName() const override { return "stage"; }

protected:
    void SetAllColumn() override
    {
        SetColumn("stage_id", &StageDTO::StageId);
        SetColumn("content_id", &StageDTO::ContentId);
        SetColumn("position_id", &StageDTO::PositionId);
        SetColumn("gift_progress_rate", &StageDTO::GiftProgressRate);
    }
};

} // namespace data::game
