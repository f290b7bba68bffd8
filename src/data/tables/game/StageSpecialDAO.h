// A special stage, laid out as a normal one.
#pragma once

#include <string>
#include <string_view>

#include "data/tables/BaseDTO.h"
#include "data/tables/MasterDAO.h"

namespace data::game
{

// Loads special stages from `stage_special` with the same fields as `StageDTO`: a board number, a
// layout number and a gift-bar share. The types are separate, and a bare `StageId` does not tell
// which of the two tables it belongs to.
struct StageSpecialDTO : MasterVO
{
    int Id = 0;
    int StageId = 0;
    int ContentId = 0;
    int PositionId = 0;
    float GiftProgressRate = 0;
};

class StageSpecialDAO : public MasterDAO<StageSpecialDTO>
{
public:
    std::string_view TableName() const override { return "stage_special"; }

protected:
    void SetAllColumn() override
    {
        SetColumn("stage_id", &StageSpecialDTO::StageId);
        SetColumn("content_id", &StageSpecialDTO::ContentId);
        SetColumn("position_id", &StageSpecialDTO::PositionId);
        SetColumn("gift_progress_rate", &StageSpecialDTO::GiftProgressRate);
    }
};

} // namespace data::game
