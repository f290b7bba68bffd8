// The complete input of one stage: which pieces lie in which container, the stage template that carries the
// containers, the skin the pieces wear, and the few facts that change the rules. Built before the stage
// presenter's Setup and referenced by the board model for the whole stage.
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "data/tables/game/StageMaterialChangeSetDAO.h"
#include "data/tables/game/StagePositionDAO.h"
#include "data/tables/game/StagePositionRowDAO.h"
#include "engine/scene/Ref.h"

namespace puzzle
{

class StagePositionView;

// The pose of one rack row of a layout, from a stage_position_row row.
struct StagePositionRowTransformDTO
{
    glm::vec3 Position{0};
    // Euler angles in degrees; only x comes from the row.
    glm::vec3 Rotation{0};
};

class PuzzleDTO
{
public:
    // `stageCache` is one row per container in the order of the template's PieceContainerViews, bottom to top,
    // 0 for no piece. `stagePositionDTO` may be null (the creative-recording scene); it belongs to the master
    // caches. The template belongs to the scene.
    PuzzleDTO(int skinId, std::vector<std::vector<int>> stageCache, int currentOrder, bool isSpecialStage,
              bool isHiddenStage, int clearPieceCount, const data::game::StagePositionDTO* stagePositionDTO,
              puzzle::StagePositionView* stagePositionView,
              const std::vector<data::game::StagePositionRowDTO>& stagePositionRows,
              std::vector<data::game::StageMaterialChangeSetDTO> stageMaterialChangeSetDTOs);

    int SkinId() const { return _skinId; }
    // No builder sets the two warning flags; the board model keeps its own.
    bool EnableWarningSameColor() const { return _enableWarningSameColor; }
    void SetEnableWarningSameColor(bool enable) { _enableWarningSameColor = enable; }
    bool EnableWarningMaximum() const { return _enableWarningMaximum; }
    void SetEnableWarningMaximum(bool enable) { _enableWarningMaximum = enable; }
    int CurrentOrder() const { return _currentOrder; }
    const std::vector<std::vector<int>>& StageCache() const { return _stageCache; }
    // As the builder knew it; the board takes its capacity from the template instead.
    int ClearPieceCount() const { return _clearPieceCount; }
    bool IsSpecialStage() const { return _isSpecialStage; }
    bool IsHiddenStage() const { return _isHiddenStage; }
    const data::game::StagePositionDTO* StagePositionDTO() const { return _stagePositionDTO; }
    // Null once the scene that holds the template is gone.
    puzzle::StagePositionView* StagePositionView() const { return _stagePositionView.Get(); }
    const std::vector<StagePositionRowTransformDTO>& StagePositionRowTransformDTOs() const { return _rowTransforms; }
    const std::vector<data::game::StageMaterialChangeSetDTO>& StageMaterialChangeSetDTOs() const
    {
        return _materialChangeSets;
    }
    bool IsCR() const { return _isCR; }
    void SetIsCR(bool isCR) { _isCR = isCR; }

    // Why the board cannot be built from this description, or empty when it can: no template, no rows at
    // all, more rows than the template has containers, a row holding more pieces than a container takes (or
    // than it has slots for), or a negative cell.
    std::string Validate() const { return Validate(_stageCache, StagePositionView()); }
    // The same check before a description is made, on the rows a stage would bring.
    static std::string Validate(const std::vector<std::vector<int>>& rows, const puzzle::StagePositionView* stage);

private:
    int _skinId;
    bool _enableWarningSameColor = false;
    bool _enableWarningMaximum = false;
    int _currentOrder;
    std::vector<std::vector<int>> _stageCache;
    int _clearPieceCount;
    bool _isSpecialStage;
    bool _isHiddenStage;
    const data::game::StagePositionDTO* _stagePositionDTO;
    engine::Ref<puzzle::StagePositionView> _stagePositionView;
    std::vector<StagePositionRowTransformDTO> _rowTransforms;
    std::vector<data::game::StageMaterialChangeSetDTO> _materialChangeSets;
    bool _isCR = false;
};

} // namespace puzzle
