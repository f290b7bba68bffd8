// The tuning numbers by keyword; integers and switches are derived from them by their readers.
#pragma once

#include <string>
#include <string_view>

#include "data/tables/BaseDTO.h"
#include "data/tables/MasterDAO.h"

namespace data::game
{

struct ParameterDTO : MasterVO
{
    int Id = 0;
    std::string Keyword;
    float Number = 0;
};

class ParameterDAO : public MasterDAO<ParameterDTO>
{
public:
    std::string_view TableName() const override { return "parameter"; }

protected:
    void SetAllColumn() override
    {
        SetColumn("keyword", &ParameterDTO::Keyword);
        SetColumn("number", &ParameterDTO::Number);
    }
};

} // namespace data::game
