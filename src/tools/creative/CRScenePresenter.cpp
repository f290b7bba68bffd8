/*
 * Builds one stage when the scene is created, then waits for messages and keys. OnCreated loads
 * the parameters and runs Init, which sets up the model, the view, the board with its cameras and
 * the start effect, and subscribes last. The board's data and view are stored only after
 * validation, so a null _stagePositionView means no board was built. A game over loads the scene
 * again at once; a clear goes through ClearAsync first.
 */
#include "tools/creative/CRScenePresenter.h"

#include <string>

#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/async/MessageBroker.h"
#include "engine/render/Camera.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/UiGroup.h"
#include "framework/Global.h"
#include "framework/LKApplication.h"
#include "framework/MaterialPropertyChanger.h"
#include "platform/sdk/Services.h"
#include "puzzle/Tuning.h"
#include "puzzle/camera/CameraController.h"
#include "puzzle/camera/VirtualCamera.h"
#include "puzzle/model/PuzzleDTO.h"
#include "puzzle/presenter/TessaryPresenter.h"
#include "puzzle/views/StagePositionView.h"
#include "scenes/ingame/ConfettiView.h"
#include "services/ParameterService.h"
#include "tools/creative/CRSceneModel.h"
#include "tools/creative/CRSceneView.h"
#include "tools/creative/StartEffects.h"

namespace tools::creative
{
namespace
{
void LoadCR()
{
    engine::World::I().LoadScene(std::string(framework::GlobalSceneName::CR));
}
} // namespace

// Constructor and destructor are defined here because the unique_ptr member needs the full
// CRSceneModel type to delete it, and the header only declares that class.
CRScenePresenter::CRScenePresenter() = default;
CRScenePresenter::~CRScenePresenter() = default;

void CRScenePresenter::OnCreated()
{
    framework::LKApplication::Sdk().Attribution->Connect(framework::GlobalWord::TENJIN_API_KEY());
    // Comes before Init, so that the stage setup already finds the mock rows in ParameterService.
    services::ParameterService::I().Init(_param.Rows());
    Init();
}

void CRScenePresenter::Init()
{
    InitNormalStage();
    if (engine::UiGroup* header = _view ? _view->_headerLevelTextCanvasGroup.Get() : nullptr)
    {
        header->Alpha = _showHeaderLevelTextStage ? 1.0f : 0.0f;
    }
    // _stagePositionView is still null when Generate failed; the effect is then skipped, while
    // Bind below still runs.
    if (StartEffectManager* effects = StartEffectManager::I(); effects && _stagePositionView && _data)
    {
        // The effect hides the pieces out of the main camera's view, so that camera must stand where play
        // will see the board.
        if (engine::Camera* main = engine::Camera::Main())
        {
            if (auto* brain = main->Object().GetComponent<puzzle::CameraBrain>())
            {
                brain->ApplyNow();
            }
        }
        effects->Setup(_data->StartEffect, _stagePositionView->AllContainers());
    }
    Bind();
}

void CRScenePresenter::InitNormalStage()
{
    // Constructing the model sets the shared result to None, which wipes the Clear left by the
    // previous run.
    _model = std::make_unique<CRSceneModel>();
    if (_view)
    {
        _view->Init(_stageId, false);
    }
    SetupTessary();
}

// Works on locals and fills the members only at the end, so a failure leaves both untouched. The
// template is instantiated before the check because the puzzle data is built around its view; when
// the two do not fit, the new object is destroyed again.
bool CRScenePresenter::Generate()
{
    if (!_data)
    {
        engine::Log::Error("[CR] there is no puzzle to play");
        return false;
    }
    const std::string path = _data->StagePositioTemplatePath();
    const engine::Template* source = engine::Resources::FindTemplate(path);
    if (!source)
    {
        engine::Log::Error("[CR] no stage template at " + path);
        return false;
    }
    engine::SceneObject& made = engine::Resources::Instantiate(*source, nullptr);
    puzzle::StagePositionView* view = made.GetComponent<puzzle::StagePositionView>();
    std::shared_ptr<puzzle::PuzzleDTO> dto = _data->GetPuzzleDTO(view);
    if (const std::string problem = dto->Validate(); !problem.empty())
    {
        engine::Log::Error("[CR] the puzzle does not fit " + path + ": " + problem);
        engine::World::I().Destroy(made);
        return false;
    }
    _puzzleDTO = std::move(dto);
    _stagePositionView = view;
    return true;
}

// Needs _data and leaves the cameras and the piece presenter alone when Generate fails. The stage
// is set up before the cameras are adjusted to it, and the presenter comes last, sharing ownership
// of the puzzle data.
void CRScenePresenter::SetupTessary()
{
    if (!Generate())
    {
        return;
    }
    puzzle::StagePositionView& stage = *_stagePositionView;
    stage.Setup(_puzzleDTO->StagePositionDTO(), _puzzleDTO->StagePositionRowTransformDTOs());
    if (puzzle::CameraController* camera = puzzle::CameraController::I())
    {
        camera->Init(stage.PlayingCamera.Get());
        camera->AdjustPlayingCamera(stage.PlayingCamera.Get(), stage.VisibleArea.Get());
        camera->AdjustStartEffectCamera(stage.StartEffectCamera.Get());
    }
    _tessaryPresenter->Setup(_puzzleDTO);
}

// Both subscriptions listen to the same string channel of the default broker and pick their event
// by comparing the text. They are bound to this component.
void CRScenePresenter::Bind()
{
    auto messages = engine::MessageBroker::Default().Receive<std::string>();
    messages.Where([](const std::string& message) { return message == framework::GlobalEventName::GameOver; })
        .Subscribe(*this, [](const std::string&) { LoadCR(); });
    messages.Where([](const std::string& message) { return message == framework::GlobalEventName::Clear; })
        .Subscribe(*this,
                   [this](const std::string&)
                   {
                       // Set before the routine starts, so readers of the shared result see Clear
                       // during the whole delay and not only once the panel is up.
                       CRSceneModel::SetResultType(framework::ResultType::Clear);
                       engine::Routines::Start(*this, ClearAsync(_stageId));
                   });
}

void CRScenePresenter::OnFrame()
{
    if (engine::Input::GetKeyDown(engine::KeyCode::R))
    {
        if (engine::Scene* scene = engine::World::I().ActiveScene())
        {
            engine::World::I().LoadScene(scene->Name());
        }
        // Leaves the frame here, so S pressed together with R does not start an effect in a scene
        // that is about to be replaced.
        return;
    }
    if (engine::Input::GetKeyDown(engine::KeyCode::S))
    {
        if (StartEffectManager* effects = StartEffectManager::I())
        {
            effects->Play();
        }
    }
}

// Waits out the delay, opens the hidden pieces, shows the confetti and then holds at the clear
// panel until its button is pressed. Without a view there is nothing to press, and the scene loads
// again after the delay plus 2 + 4 = 6 frames. An exception at any step is logged and skips the
// rest, LoadCR included, so the scene stays until R is pressed.
engine::Task<> CRScenePresenter::ClearAsync(int /*currentStageNum*/)
{
    try
    {
        co_await engine::Seconds(puzzle::Tuning().DisplayGameClearDelay);
        _tessaryPresenter->OpenAllHiddenPieces();
        if (_view)
        {
            if (scenes::ConfettiView* confetti = _view->_confettiView.Get())
            {
                confetti->Show();
            }
            co_await _view->ShowClearPanel();
        }
        co_await engine::Frames{2};
        engine::Resources::UnloadUnused();
        co_await engine::Frames{4};
        LoadCR();
    }
    catch (const std::exception& error)
    {
        engine::Log::Error(std::string("[CR] the clear failed: ") + error.what());
    }
}

void CRScenePresenter::OnDestroyed()
{
    // Runs on a reload too. The changer is a shared instance reached through I(), so its changes
    // are undone here, before the unused resources are dropped.
    framework::MaterialPropertyChanger::I().RestoreAll();
    engine::Resources::UnloadUnused();
}

} // namespace tools::creative
