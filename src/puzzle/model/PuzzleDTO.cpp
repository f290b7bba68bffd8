#include "puzzle/model/PuzzleDTO.h"

#include "puzzle/views/StagePositionView.h"

namespace puzzle
{

PuzzleDTO::PuzzleDTO(int skinId, std::vector<std::vector<int>> stageCache, int currentOrder, bool isSpecialStage,
                     bool isHiddenStage, int clearPieceCount, const data::game::StagePositionDTO* stagePositionDTO,
                     puzzle::StagePositionView* stagePositionView,
                     const std::vector<data::game::StagePositionRowDTO>& stagePositionRows,
                     std::vector<data::game::StageMaterialChangeSetDTO> stageMaterialChangeSetDTOs)
    : _skinId(skinId)
    , _currentOrder(currentOrder)
    , _stageCache(std::move(stageCache))
    , _clearPieceCount(clearPieceCount)
    , _isSpecialStage(isSpecialStage)
    , _isHiddenStage(isHiddenStage)
    , _stagePositionDTO(stagePositionDTO)
    , _stagePositionView(stagePositionView)
    , _materialChangeSets(std::move(stageMaterialChangeSetDTOs))
{
    _rowTransforms.reserve(stagePositionRows.size());
    for (const data::game::StagePositionRowDTO& row : stagePositionRows)
    {
        _rowTransforms.push_back({{row.PositionX, row.PositionY, row.PositionZ}, {row.RotationX, 0, 0}});
    }
}

} // namespace puzzle
