// Switches of running A/B tests by keyword; non-zero is on.
#pragma once

#include <string>
#include <string_view>

#include "data/tables/BaseDTO.h"
#include "data/tables/MasterDAO.h"

namespace data::game
{

struct AbTestDTO : MasterVO
{
    int Id = 0;
    std::string Keyword;
    int IsTest = 0;
};

class AbTestDAO : public MasterDAO<AbTestDTO>
{
public:
    std::string_view TableName() const override { return "ab_test"; }

protected:
    void SetAllColumn() override
    {
        SetColumn("keyword", &AbTestDTO::Keyword);
        SetColumn("is_test", &AbTestDTO::IsTest);
    }
};

} // namespace data::game
