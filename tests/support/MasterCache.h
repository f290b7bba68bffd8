// Changes to the master data held in memory, for tests and tools that set up a game in a chosen state.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/models/DBModel.h"
#include "services/ParameterService.h"

namespace testing_support
{

// Sets a parameter in the master cache, adding the row when the sheet lacks it, and serves the result.
inline void SetParameter(std::string_view keyword, float number)
{
    auto& table = data::DBModel::I().Game.Parameter;
    auto rows = std::make_shared<std::vector<data::game::ParameterDTO>>(table.Values());
    bool found = false;
    for (data::game::ParameterDTO& row : *rows)
    {
        if (row.Keyword == keyword)
        {
            row.Number = number;
            found = true;
        }
    }
    if (!found)
    {
        rows->push_back(
            {.Id = static_cast<int>(rows->size()) + 1000, .Keyword = std::string(keyword), .Number = number});
    }
    table.Cache = rows;
    services::ParameterService::I().Init();
}

} // namespace testing_support
