/*
 * Scans the master rows in table order on each call and caches nothing; any nonzero IsTest, 1 and
 * 2 alike, puts the keyword in test.
 */
#include "services/ABTestService.h"

#include <string>

#include "data/models/DBModel.h"
#include "framework/LKDebug.h"

namespace services
{

bool ABTestService::IsDuringABTest(std::string_view key) const
{
    for (const data::game::AbTestDTO& row : data::DBModel::I().Game.AbTest.Values())
    {
        if (row.Keyword == key)
        {
            return row.IsTest != 0;
        }
    }
    framework::LKDebug::LogError(std::string("マスタエラー: ab_testに").append(key).append("は存在しません"));
    return false;
}

} // namespace services
