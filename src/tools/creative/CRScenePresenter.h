// The root of the creative-recording scene "CR": plays one authored stage with the normal puzzle core, with
// no boot and no database. Parameters come from the mock rows, the board from the puzzle asset; a clear
// shows the confetti and the clear panel, whose button starts the same stage again. R reloads at any time,
// S plays the start effect.
#pragma once

#include <memory>
#include <optional>

#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "tools/creative/PuzzleData.h"

namespace puzzle
{
class PuzzleDTO;
class StagePositionView;
class TessaryPresenter;
} // namespace puzzle

namespace tools::creative
{

class CRSceneModel;
class CRSceneView;

class CRScenePresenter : public engine::Component
{
public:
    // Set by the scene.
    engine::Ref<puzzle::TessaryPresenter> _tessaryPresenter;
    engine::Ref<CRSceneView> _view;
    int _stageId = 1;
    bool _showHeaderLevelTextStage = true;
    // Empty when the asset could not be read: nothing is set up then.
    std::optional<PuzzleData> _data;
    MasterDataMock::ParamMatserData _param;

    CRScenePresenter();
    ~CRScenePresenter() override;

    void OnCreated() override;
    void OnFrame() override;
    void OnDestroyed() override;

    const puzzle::PuzzleDTO* PuzzleDto() const { return _puzzleDTO.get(); }
    puzzle::StagePositionView* StagePosition() const { return _stagePositionView.Get(); }

private:
    void Init();
    void InitNormalStage();
    void SetupTessary();
    // False, with an error line, when the template is missing or the board does not fit it.
    bool Generate();
    void Bind();
    engine::Task<> ClearAsync(int currentStageNum);

    std::unique_ptr<CRSceneModel> _model;
    engine::Ref<puzzle::StagePositionView> _stagePositionView;
    std::shared_ptr<puzzle::PuzzleDTO> _puzzleDTO;
};

} // namespace tools::creative
