// One local notification, sent `Time` seconds after the app went to the background.
#pragma once

#include <string>
#include <string_view>

#include "data/tables/BaseDTO.h"
#include "data/tables/MasterDAO.h"

namespace data::game
{

struct PushDTO : MasterVO
{
    int Id = 0;
    int Time = 0;
    std::string Title;
    std::string Desc;
};

class PushDAO : public MasterDAO<PushDTO>
{
public:
    std::string_view TableName() const override { return "push"; }

protected:
    void SetAllColumn() override
    {
        SetColumn("time", &PushDTO::Time);
        SetColumn("title", &PushDTO::Title);
        SetColumn("desc", &PushDTO::Desc);
    }
};

} // namespace data::game
