/*
 * Answers from one shared list of rows, which either Init sets and then checks for repeated
 * keywords. GetParam scans it from the front, and the integer form and the rule questions are
 * built on that scan. A missing parameter therefore counts as 0 in those questions, which leaves
 * the on/off rules off.
 */
#include "services/ParameterService.h"

#include <cmath>
#include <limits>
#include <set>
#include <string>

#include <fmt/format.h>

#include "data/models/DBModel.h"
#include "framework/LKDebug.h"
// The keywords are the puzzle's table of names, a leaf of constants.
#include "framework/Const.h"

namespace services
{

void ParameterService::Init()
{
    // This shares ownership of the rows and copies none, so they stay alive here even if the table
    // lets go of them.
    _dtos = data::DBModel::I().Game.Parameter.Cache;
    ReportRepeatedKeywords();
}

void ParameterService::Init(std::shared_ptr<const std::vector<data::game::ParameterDTO>> mockRows)
{
    _dtos = std::move(mockRows);
    ReportRepeatedKeywords();
}

void ParameterService::ReportRepeatedKeywords() const
{
    if (!_dtos)
    {
        return;
    }
    // The views point into the rows' own keywords, which outlive this set.
    std::set<std::string_view> seen;
    for (const data::game::ParameterDTO& row : *_dtos)
    {
        if (!seen.insert(row.Keyword).second)
        {
            framework::LKDebug::LogError(fmt::format(
                "parameter: keyword {} repeats in the row with id {}; the first row is used", row.Keyword, row.Id));
        }
    }
}

float ParameterService::GetParam(std::string_view key) const
{
    if (!_dtos)
    {
        framework::LKDebug::LogError(std::string("Parameterマスタを読み込んでいません: key=").append(key));
        return 0;
    }
    for (const data::game::ParameterDTO& row : *_dtos)
    {
        if (row.Keyword == key)
        {
            return row.Number;
        }
    }
    framework::LKDebug::LogError(fmt::format("マスタエラー: parameterに{}は存在しません", key));
    return 0;
}

int ParameterService::Truncated(float number)
{
    // Every comparison with NaN is false, so without this test it would pass both range checks and
    // reach the cast.
    if (std::isnan(number))
    {
        return 0;
    }
    // As a float, the largest int rounds up to 2147483648, which does not fit, hence ">=". The
    // next float below, 2147483520, converts normally. Casting a float outside the range of int is
    // undefined behaviour.
    if (number >= static_cast<float>(std::numeric_limits<int>::max()))
    {
        return std::numeric_limits<int>::max();
    }
    if (number <= static_cast<float>(std::numeric_limits<int>::min()))
    {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(number);
}

bool ParameterService::IsTutorialFullIconNotice(int stageOrder) const
{
    // The bound is inclusive: with a parameter of 5, stage order 5 gives true and 6 gives false.
    return GetIntParam(framework::Const::TutorialFullIconNoticeStageCount) >= stageOrder;
}

bool ParameterService::IsEnableContinuousPieceMove() const
{
    return GetIntParam(framework::Const::EnableContinuousPieceMove) == 1;
}

bool ParameterService::IsEnableSameColorRule() const
{
    return GetIntParam(framework::Const::EnableSameColorRule) == 1;
}

bool ParameterService::IsEnableIconGuideForWrongMove(int stageOrder) const
{
    // With 3 here and 10 below, orders 4 to 10 give true. If the second value is not above the
    // first, no order does.
    if (GetIntParam(framework::Const::TutorialEnableIconsLimitOrder) >= stageOrder)
    {
        return false;
    }
    return GetIntParam(framework::Const::EnableCorrectionGuideForWrongMove) >= stageOrder;
}

} // namespace services
