// The flags of a normal stage in play order.
#pragma once

#include <string>
#include <string_view>

#include "data/tables/BaseDTO.h"
#include "data/tables/MasterDAO.h"

namespace data::game
{

// Loads `stage_order`, which pairs a stage number with int switches for ads, the hide gimmick and
// the special-stage question. No bound column states a position in the play order, and `StageId`
// names the stage rather than its place.
struct StageOrderDTO : MasterVO
{
    int Id = 0;
    int StageId = 0;
    int IsShowAds = 0;
    int EnableHideGimmick = 0;
    int IsAskSpecialStageOnClear = 0;
};

class StageOrderDAO : public MasterDAO<StageOrderDTO>
{
public:
    std::string_view TableName() const override { return "stage_order"; }

protected:
    void SetAllColumn() override
    {
        SetColumn("stage_id", &StageOrderDTO::StageId);
        SetColumn("is_show_ads", &StageOrderDTO::IsShowAds);
        SetColumn("enable_hide_gimmick", &StageOrderDTO::EnableHideGimmick);
        SetColumn("is_ask_special_stage_on_clear", &StageOrderDTO::IsAskSpecialStageOnClear);
    }
};

} // namespace data::game
