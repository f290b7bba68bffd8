// The model of one attempt at a stage: which order row and stage row are being played, and how the attempt
// ended. Made by the in-game presenter at each scene load and shared by reference with the side-button and
// race presenters. The result is class-wide because the stage presenter reads it too.
#pragma once

#include <cstdint>
#include <optional>

#include "data/tables/game/StageDAO.h"
#include "data/tables/game/StageOrderDAO.h"
#include "data/tables/game/StageSpecialDAO.h"
#include "data/tables/game/StageSpecialOrderDAO.h"
#include "framework/ResultType.h"

namespace scenes
{

class InGameModel
{
public:
    // A normal stage; `order` may be the made-up row of a number past the prepared ones.
    InGameModel(const data::game::StageOrderDTO& order, const data::game::StageDTO& stage);
    // A special stage; `order` is empty when the stage was drawn at random.
    InGameModel(std::optional<data::game::StageSpecialOrderDTO> order, const data::game::StageSpecialDTO& stage);

    // None from the construction of each model until the clear.
    static framework::ResultType ResultType() { return _resultType; }
    static void SetResultType(framework::ResultType type) { _resultType = type; }

    // Empty on a special stage.
    const std::optional<data::game::StageOrderDTO>& Order() const { return _order; }
    // Empty on a normal stage and on a special stage drawn at random.
    const std::optional<data::game::StageSpecialOrderDTO>& SpecialOrder() const { return _specialOrder; }
    bool IsSpecialStage() const { return _isSpecialStage; }

    // show_skin_buttons_stage reached (a negative value never is) and more than one skin unlocked.
    bool ShouldShowSkinButton() const;
    // The stage row's share of the gift bar for one clear.
    float GiftProgressRateOnClearStage() const;

    // Game-clock seconds of the last move to the background during this attempt; 0 until then.
    int64_t BackgroundUnixTimeCache = 0;

private:
    static inline framework::ResultType _resultType = framework::ResultType::None;

    std::optional<data::game::StageOrderDTO> _order;
    std::optional<data::game::StageSpecialOrderDTO> _specialOrder;
    data::game::StageDTO _stageDTO;
    data::game::StageSpecialDTO _stageSpecialDTO;
    bool _isSpecialStage = false;
};

} // namespace scenes
