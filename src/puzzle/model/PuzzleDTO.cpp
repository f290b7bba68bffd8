/*
 * The input of a stage is stored as given, with the layout rows turned into poses, and checked
 * only when Validate is called. Validate returns the first problem as text. Row i of the cells
 * belongs to container view i, so the checks go from the template to the number of rows and then
 * to each row, and the later ones rely on the earlier.
 */
#include "puzzle/model/PuzzleDTO.h"

#include <algorithm>

#include <fmt/format.h>

#include "puzzle/views/PieceContainerView.h"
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

std::string PuzzleDTO::Validate(const std::vector<std::vector<int>>& rows, const puzzle::StagePositionView* stage)
{
    if (!stage)
    {
        return "the stage has no template";
    }
    if (rows.empty())
    {
        return "the stage has no rows";
    }
    // Fewer rows than containers are accepted. The test also keeps the index into the container
    // views below within range.
    if (rows.size() > stage->PieceContainerViews.size())
    {
        return fmt::format("the stage has {} rows for {} containers", rows.size(), stage->PieceContainerViews.size());
    }
    for (size_t row = 0; row < rows.size(); ++row)
    {
        int pieces = 0;
        for (int cell : rows[row])
        {
            if (cell < 0)
            {
                return fmt::format("row {} holds the negative cell {}", row, cell);
            }
            // Zeros are not counted wherever they stand: 3, 0, 3, 0 holds two pieces.
            pieces += cell > 0 ? 1 : 0;
        }
        const PieceContainerView* view = stage->PieceContainerViews[row].Get();
        // The smaller limit counts: a completion count of 4 with 3 slots gives room for 3. A
        // missing view gives 0, so only a row without pieces passes there.
        const int room = view ? std::min(stage->ClearPieceCount, view->SlotCount()) : 0;
        if (pieces > room)
        {
            return fmt::format("row {} holds {} pieces for a container of {}", row, pieces, room);
        }
    }
    return {};
}

} // namespace puzzle
