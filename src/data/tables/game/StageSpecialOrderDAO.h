// The flags of a special stage in play order.
#pragma once

#include <string>
#include <string_view>

#include "data/tables/BaseDTO.h"
#include "data/tables/MasterDAO.h"

namespace data::game
{

// Loads `stage_special_order`, which pairs a special stage's number with its int switches. Unlike
// `stage_order`, it has separate ad switches for clearing and for leaving a stage.
struct StageSpecialOrderDTO : MasterVO
{
    int Id = 0;
    int StageId = 0;
    int IsShowAdsOnClear = 0;
    // Independent of the switch for clearing, so a stage may show ads on either, both or neither.
    int IsShowAdsOnExit = 0;
    int EnableHideGimmick = 0;
};

class StageSpecialOrderDAO : public MasterDAO<StageSpecialOrderDTO>
{
public:
    std::string_view TableName() const override { return "stage_special_order"; }

protected:
    void SetAllColumn() override
    {
        SetColumn("stage_id", &StageSpecialOrderDTO::StageId);
        SetColumn("is_show_ads_on_clear", &StageSpecialOrderDTO::IsShowAdsOnClear);
        SetColumn("is_show_ads_on_exit", &StageSpecialOrderDTO::IsShowAdsOnExit);
        SetColumn("enable_hide_gimmick", &StageSpecialOrderDTO::EnableHideGimmick);
    }
};

} // namespace data::game
