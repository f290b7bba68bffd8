// Every tunable number of the game by keyword, from the master `parameter` table, and four rule questions
// that the puzzle model asks when a stage is built. Writes nothing.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "data/tables/game/ParameterDAO.h"
#include "framework/Singleton.h"

namespace services
{

class ParameterService : public framework::Singleton<ParameterService>
{
public:
    // Serves the parameter table's current rows until the next Init. Call it after each master load: a
    // reload gives the table new rows, and these keep serving the old ones until then.
    void Init();
    // Serves these rows instead (the creative-recording scene's mock rows).
    void Init(std::shared_ptr<const std::vector<data::game::ParameterDTO>> mockRows);

    // The number of the first row with that keyword (exact); 0 with an error line when there is none, or
    // before any Init.
    float GetParam(std::string_view key) const;
    // A parameter as an integer: truncated toward zero, saturating at the ends of int (NaN is 0).
    int GetIntParam(std::string_view key) const { return Truncated(GetParam(key)); }
    static int Truncated(float number);

    bool IsTutorialFullIconNotice(int stageOrder) const;
    bool IsEnableContinuousPieceMove() const;
    bool IsEnableSameColorRule() const;
    // On for stage orders above tutorial_enable_icons_order_limit and up to
    // enable_correction_guide_for_wrong_move.
    bool IsEnableIconGuideForWrongMove(int stageOrder) const;

private:
    void ReportRepeatedKeywords() const;

    std::shared_ptr<const std::vector<data::game::ParameterDTO>> _dtos;
};

} // namespace services
