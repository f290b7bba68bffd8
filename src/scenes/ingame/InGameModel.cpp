/*
 * Holds the data of one play, for either a normal or a special stage. The constructor used settles
 * _isSpecialStage, which later picks the record to read.
 */
#include "scenes/ingame/InGameModel.h"

#include "framework/Const.h"
#include "services/ParameterService.h"
#include "services/PlayerService.h"
#include "services/SkinService.h"

namespace scenes
{

InGameModel::InGameModel(const data::game::StageOrderDTO& order, const data::game::StageDTO& stage)
    : _order(order)
    , _stageDTO(stage)
{
    _resultType = framework::ResultType::None;
}

InGameModel::InGameModel(std::optional<data::game::StageSpecialOrderDTO> order,
                         const data::game::StageSpecialDTO& stage)
    : _specialOrder(order)
    , _stageSpecialDTO(stage)
    , _isSpecialStage(true)
{
    _resultType = framework::ResultType::None;
}

bool InGameModel::ShouldShowSkinButton() const
{
    // The parameter is the first stage that shows the button, and a negative value turns it off.
    // With 5, stage 4 gives false and stage 5 gives true once two skins are unlocked.
    const float from = services::ParameterService::I().GetParam(framework::Const::ShowSkinButtonsStage);
    return from <= static_cast<float>(services::PlayerService::I().CurrentStageNum()) && from >= 0 &&
           services::SkinService::I().CountUnlockedSkins() > 1;
}

float InGameModel::GiftProgressRateOnClearStage() const
{
    return _isSpecialStage ? _stageSpecialDTO.GiftProgressRate : _stageDTO.GiftProgressRate;
}

} // namespace scenes
