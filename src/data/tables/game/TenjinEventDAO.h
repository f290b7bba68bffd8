// The stage type and stage number of each stage clear that sends an attribution event.
#pragma once

#include <string>
#include <string_view>

#include "data/tables/BaseDTO.h"
#include "data/tables/MasterDAO.h"

namespace data::game
{

struct TenjinEventDTO : MasterVO
{
    int Id = 0;
    int StageTypeId = 0;
    int OrderId = 0;
};

class TenjinEventDAO : public MasterDAO<TenjinEventDTO>
{
public:
    std::string_view TableName() const override { return "tenjin_event"; }

protected:
    void SetAllColumn() override
    {
        SetColumn("stage_type_id", &TenjinEventDTO::StageTypeId);
        SetColumn("order_id", &TenjinEventDTO::OrderId);
    }
};

} // namespace data::game
