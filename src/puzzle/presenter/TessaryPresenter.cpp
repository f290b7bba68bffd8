/*
 * Builds one stage from its data, then turns touches on containers and buttons into changes of the
 * board model, with the views told to follow. A touch is decided on the model first: a pick takes
 * the top piece, a put is checked, stored with its undo record and repeated for matching pieces.
 * The views are then sent on their way, and the landing of the last piece starts the test for a
 * finished stage. Undo, reset and the added container work on the same model and end by refreshing
 * it. Setup must succeed first, because the touch and button handlers read the model it creates,
 * and once the clear flag is set they ignore input.
 */
#include "puzzle/presenter/TessaryPresenter.h"

#include <algorithm>
#include <limits>
#include <set>

#include "engine/Log.h"
#include "engine/async/MessageBroker.h"
#include "engine/async/StreamTime.h"
#include "engine/render/Camera.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"
#include "framework/Const.h"
#include "framework/Global.h"
#include "framework/LKInput.h"
#include "framework/managers/LKAudioManager.h"
#include "framework/managers/LKPopupManager.h"
#include "framework/managers/LKVibrateManager.h"
#include "framework/popups/BasePopup.h"
#include "framework/popups/Popup.h"
#include "puzzle/Tuning.h"
#include "puzzle/input/InGameInputManager.h"
#include "puzzle/model/TessaryModel.h"
#include "puzzle/tutorial/FingerCanvas.h"
#include "puzzle/tutorial/FingerTutorial.h"
#include "puzzle/tutorial/TutorialView.h"
#include "puzzle/views/PieceContainerView.h"
#include "puzzle/views/PieceView.h"
#include "puzzle/views/StagePositionView.h"
#include "puzzle/views/TessaryRootView.h"
#include "services/AdService.h"
#include "services/AnalyticsService.h"
#include "services/FingerTutorialService.h"
#include "services/ParameterService.h"
#include "services/PlayerService.h"
#include "services/WordService.h"

namespace puzzle
{
namespace
{
// Gives a borrowed pointer, null for a null piece or for another implementation of the interface.
// The caller must make sure that something else still owns the piece while the pointer is in use.
PieceModel* AsPiece(const std::shared_ptr<IPieceModel>& piece)
{
    return dynamic_cast<PieceModel*>(piece.get());
}

void SetActive(engine::UiRect* rect, bool active)
{
    if (rect)
    {
        rect->Object().SetActive(active);
    }
}

// An item's remaining uses on its button: the count badge with the number while any are left, else the
// video badge.
void ShowItemCount(engine::UiRect* countPop, engine::UiRect* adPop, engine::Label* countText, int count)
{
    // The two tests are exact opposites, so one badge is on and the other off. A count of 3 shows
    // the number badge with "3"; 0 or less shows the video badge and leaves the old text as it
    // was.
    SetActive(countPop, count > 0);
    SetActive(adPop, count <= 0);
    if (count > 0 && countText)
    {
        countText->SetText(std::to_string(count));
    }
}

// One hook for the whole program, created on first use and empty until it is set. It belongs to no
// presenter, so it can be installed before a stage exists and stays in place for later stages.
TessaryPresenter::AskGoToHomePopupInit& AskGoToHomeInit()
{
    static TessaryPresenter::AskGoToHomePopupInit init;
    return init;
}

void Haptic(framework::HapticTimingType type)
{
    if (framework::LKVibrateManager* vibrate = framework::LKVibrateManager::I())
    {
        vibrate->PlayHaptic(type);
    }
}
} // namespace

void TessaryPresenter::SetAskGoToHomePopupInit(AskGoToHomePopupInit init)
{
    AskGoToHomeInit() = std::move(init);
}

void TessaryPresenter::PlayButtonSe()
{
    if (framework::LKAudioManager* audio = framework::LKAudioManager::I())
    {
        audio->PlaySE(framework::Const::CommonButtonSe, 0.03f);
    }
}

void TessaryPresenter::SendStageEvent(std::string_view normal, std::string_view special) const
{
    const PuzzleDTO& dto = _tessaryModel->PuzzleDTO();
    services::AnalyticsService::I().SendEvent(
        framework::Const::Format(dto.IsSpecialStage() ? special : normal, dto.CurrentOrder()), true);
}

// A cleared stage counts as having a result even if the callback still reports none. Without a
// callback the stage counts as undecided until it is cleared.
bool TessaryPresenter::StageResultIsNone() const
{
    if (_isGameClear)
    {
        return false;
    }
    return !_stageResult || _stageResult() == framework::ResultType::None;
}

// The common condition for touches on containers and for the undo, add and reset buttons. A
// missing gate lets input through. The home and leave buttons test only the clear flag, so a
// closed gate does not block them.
bool TessaryPresenter::TakesInput() const
{
    return !_isGameClear && (!_inputGate || _inputGate());
}

// Does nothing without a finger tutorial or after it has completed, so undo, reset and the added
// container can call it without asking first.
void TessaryPresenter::InterruptFingerTutorial(const std::string& reason)
{
    if (FingerTutorial* tutorial = _fingerTutorial.Get(); tutorial && !tutorial->IsCompleted())
    {
        tutorial->Interrupt(reason);
    }
}

TessaryPresenter::TessaryPresenter() = default;
TessaryPresenter::~TessaryPresenter() = default;

void TessaryPresenter::SetRootView(TessaryRootView* rootView)
{
    _rootView = rootView;
}

// Null when the template is missing. The piece then exists in the model without a view, which is
// why the movement code tests View() before it uses one.
PieceView* TessaryPresenter::InstantiatePieceView()
{
    const engine::Template* source = engine::Resources::FindTemplate(framework::Const::PieceOriginalPath);
    if (!source)
    {
        engine::Log::Error("指定したパス: " + std::string(framework::Const::PieceOriginalPath) +
                           " のオブジェクトがありませんでした");
        return nullptr;
    }
    engine::SceneObject& made = engine::Resources::Instantiate(*source, nullptr);
    return made.GetComponent<PieceView>();
}

// Makes one row per list of cells, even when the list holds nothing but zeros, because
// SetupPieceContainers matches rows to containers by index. A 0 makes no piece and leaves no gap:
// the cells 3, 0, 5 give a row of two pieces, 3 at index 0 and 5 at index 1.
void TessaryPresenter::SetupPieces(const PuzzleDTO& dto, std::vector<std::vector<std::shared_ptr<PieceModel>>>& rows)
{
    for (const std::vector<int>& cells : dto.StageCache())
    {
        std::vector<std::shared_ptr<PieceModel>>& row = rows.emplace_back();
        for (int cell : cells)
        {
            if (cell == 0)
            {
                continue;
            }
            auto piece = std::make_shared<PieceModel>(Guid::NewGuid(), cell);
            piece->SetView(InstantiatePieceView());
            piece->Setup(dto.SkinId());
            row.push_back(std::move(piece));
        }
    }
}

// Row i goes into view i, and i is also handed to the container model. A view with no row, or with
// an empty one, gets a container that starts without pieces. The view is set up after its model,
// so it receives a container that is already filled.
std::vector<std::shared_ptr<PieceContainerModel>>
TessaryPresenter::SetupPieceContainers(const std::vector<engine::Ref<PieceContainerView>>& views,
                                       const std::vector<std::vector<std::shared_ptr<PieceModel>>>& rows,
                                       int clearPieceCount)
{
    std::vector<std::shared_ptr<PieceContainerModel>> containers;
    for (size_t i = 0; i < views.size(); ++i)
    {
        PieceContainerView* view = views[i].Get();
        auto container = std::make_shared<PieceContainerModel>(Guid::NewGuid(), static_cast<int>(i), clearPieceCount);
        if (i < rows.size() && !rows[i].empty())
        {
            container->Setup(view, {rows[i].begin(), rows[i].end()}, clearPieceCount);
        }
        else
        {
            container->Setup(view, clearPieceCount);
        }
        if (view)
        {
            view->Setup(container);
        }
        containers.push_back(std::move(container));
    }
    return containers;
}

// Works once per presenter. A second call, a null stage or a stage that fails validation logs the
// reason and returns false before anything is created, so a failed first call can be followed by
// another one.
bool TessaryPresenter::Setup(const std::shared_ptr<const PuzzleDTO>& dto)
{
    if (_tessaryModel)
    {
        engine::Log::Error("[TessaryPresenter] a stage is already set up");
        return false;
    }
    if (!dto)
    {
        engine::Log::Error("[TessaryPresenter] no stage to build");
        return false;
    }
    if (const std::string problem = dto->Validate(); !problem.empty())
    {
        engine::Log::Error("[TessaryPresenter] the stage cannot be built: " + problem);
        return false;
    }
    StagePositionView* stage = dto->StagePositionView();
    std::vector<std::vector<std::shared_ptr<PieceModel>>> rows;
    SetupPieces(*dto, rows);

    std::vector<std::shared_ptr<PieceContainerModel>> containers =
        stage ? SetupPieceContainers(stage->PieceContainerViews, rows, stage->ClearPieceCount)
              : std::vector<std::shared_ptr<PieceContainerModel>>{};
    std::vector<std::shared_ptr<PieceModel>> pieces;
    std::vector<PieceView*> pieceViews;
    for (const auto& row : rows)
    {
        for (const auto& piece : row)
        {
            pieces.push_back(piece);
            pieceViews.push_back(piece->View());
        }
    }
    // The setup steps below read the containers and pieces through the model; the local lists have
    // been moved into it and must not be used after this line. The model also shares ownership of
    // the stage data, which keeps the plain pointer given to the root view valid.
    _tessaryModel = std::make_unique<TessaryModel>(dto, std::move(containers), std::move(pieces));

    if (TessaryRootView* root = _rootView.Get())
    {
        root->Setup(dto.get(), pieceViews, stage ? stage->AllContainers() : std::vector<PieceContainerView*>{});
        if (const data::game::StagePositionDTO* position = dto->StagePositionDTO())
        {
            root->SetupDirectionalLight({position->LightRotationX, position->LightRotationY, position->LightRotationZ});
        }
    }
    if (dto->IsHiddenStage())
    {
        SetHiddenStage();
    }
    // Must run while the board still has its starting layout, before Bind lets touches through,
    // because ResetPuzzleByItem returns to what is stored here.
    CacheInitStage();
    SetupRevertItem();
    SetupAddContainer();
    SetupReset();
    SetHomeButton();
    SetBackToNormalLevelButton();
    _tessaryModel->Bind();
    Bind();
    return true;
}

void TessaryPresenter::Bind()
{
    if (InGameInputManager* input = InGameInputManager::Instance())
    {
        // The gate is asked at the moment of each touch, not when subscribing, so it can close and
        // open again during the stage.
        input->OnInputTouchPieceContainer()
            .Where([this](IPieceContainerModel* const&) { return TakesInput(); })
            .Subscribe(*this, [this](IPieceContainerModel* container) { OnTouchPieceContainer(container); });
    }
    for (const auto& piece : _tessaryModel->Pieces)
    {
        // The subscription lives as long as the presenter, while the view may go earlier. It
        // therefore keeps a reference that is looked up at each change instead of a plain pointer.
        engine::Ref<PieceView> view(piece->View());
        piece->SkinId().Changes().Subscribe(*this,
                                            [view](int skinId)
                                            {
                                                if (PieceView* target = view.Get())
                                                {
                                                    target->UpdateSkin(skinId);
                                                }
                                            });
    }
}

void TessaryPresenter::UpdateSkin(int skinId)
{
    if (!_tessaryModel)
    {
        return;
    }
    // Only the models are told here. The SkinId subscriptions made in Bind carry a changed id on
    // to the views, so no view has to be updated by hand.
    for (const auto& piece : _tessaryModel->Pieces)
    {
        piece->UpdateSkin(skinId);
    }
}

PieceContainerView* TessaryPresenter::AddedContainerView() const
{
    const StagePositionView* stage = _tessaryModel ? _tessaryModel->PuzzleDTO().StagePositionView() : nullptr;
    return stage ? stage->AddedContainerView() : nullptr;
}

// Measures from the camera to the move waypoint of each container and takes the shortest distance:
// 14, 12.5 and 16 give 12.5. Without a camera, a stage or a container it falls back to 10; in the
// last case the start value of infinity is still there and the finite test catches it.
float TessaryPresenter::StickDistance() const
{
    const engine::Camera* camera = engine::Camera::Main();
    const StagePositionView* stage = _tessaryModel->PuzzleDTO().StagePositionView();
    if (!camera || !stage)
    {
        return 10;
    }
    const glm::vec3 eye = camera->GetTransform().Position();
    float nearest = std::numeric_limits<float>::infinity();
    for (PieceContainerView* view : stage->AllContainers())
    {
        nearest = std::min(nearest, glm::distance(view->PieceMoveWaypoint(), eye));
    }
    return std::isfinite(nearest) ? nearest : 10.0f;
}

// --- the rules ---

std::shared_ptr<PieceModel> TessaryPresenter::PickPieceFromContainer(IPieceContainerModel* container)
{
    // The piece leaves the container's model here, before any view moves, so a later Count() or
    // Top() already speaks of the board without it. An unknown, cleared or empty container gives
    // null and nothing becomes held.
    std::shared_ptr<PieceContainerModel> source = _tessaryModel->ContainerOf(container);
    if (!source || source->IsCleared())
    {
        return nullptr;
    }
    std::shared_ptr<PieceModel> piece = std::dynamic_pointer_cast<PieceModel>(source->RemoveTop());
    if (!piece)
    {
        return nullptr;
    }
    // SetPickPiece refuses while another piece is held, so the previous piece must be put down
    // first. The loop in OnTouchPieceContainer keeps to this by calling PutPickingPiece before it
    // picks the next one.
    _tessaryModel->SetPickPiece(piece, source);
    return piece;
}

// The order of the tests matters. Fullness comes first, so with a maximum of 4 a container holding
// 4 refuses even a matching piece; then an empty container takes anything, a covered top refuses,
// and last the types are compared. enableWarning decides only whether the player sees a hint and
// leaves the answer unchanged.
bool TessaryPresenter::CanPutPiece(const IPieceModel* piece, IPieceContainerModel* container, bool enableWarning)
{
    std::shared_ptr<PieceContainerModel> target = _tessaryModel->ContainerOf(container);
    if (!piece || !target)
    {
        return false;
    }
    TutorialView* tutorial = _rootView ? _rootView->TutorialView() : nullptr;
    if (target->Count() >= target->MaxPieceCount())
    {
        if (enableWarning)
        {
            // The added container shows the full warning even when the stage has that warning
            // switched off, since its maximum grows step by step and can be lower than that of the
            // others. The first half of the test keeps a container without a view from matching a
            // stage without an added container.
            const bool added = target->View() && target->View() == AddedContainerView();
            if (tutorial && (_tessaryModel->EnableWarningMaximum || added))
            {
                tutorial->ActivateTemporaryTutorial(TutorialType::MaximumNumber);
            }
            if (tutorial && _tessaryModel->EnableTutorialFullIcon && target->View())
            {
                tutorial->ActivateFullIconFade(*target->View());
            }
        }
        return false;
    }
    const std::shared_ptr<IPieceModel> top = target->Top();
    if (!top)
    {
        return true;
    }
    // Tested before the same-colour switch, so turning that rule off still does not allow a put on
    // a covered piece. No hint is shown for this refusal.
    if (top->IsHidden())
    {
        return false;
    }
    if (!_tessaryModel->EnableSameColorRule || top->TypeId() == piece->TypeId())
    {
        return true;
    }
    if (enableWarning && _tessaryModel->EnableWarningSameColor && tutorial)
    {
        tutorial->ActivateTemporaryTutorial(TutorialType::SameColor);
    }
    return false;
}

void TessaryPresenter::PutPickingPiece(IPieceContainerModel* container)
{
    TessaryModel& model = *_tessaryModel;
    std::shared_ptr<PieceContainerModel> target = model.ContainerOf(container);
    if (!target || !model.PickingPiece || !model.FromContainer)
    {
        return;
    }
    if (target->IsMax())
    {
        // The decision never leads here; the piece must not be lost all the same.
        model.FromContainer->PutPiece(model.PickingPiece);
        model.SetNotPickingPiece();
        return;
    }
    // The record is written before PutPiece, which ends the hold it is read from. Putting a piece
    // back into its own container changes nothing on the board, so it leaves no record and cannot
    // use up an undo.
    if (target != model.FromContainer)
    {
        model.AddPieceCache(
            PieceMoveCache(model.PickingPiece->UniqId(), model.FromContainer->UniqId(), target->UniqId()));
    }
    PutPiece(target.get());
}

// Expects the target and the held piece to have been checked, as PutPickingPiece does: the hold
// ends here whether or not the piece was placed.
void TessaryPresenter::PutPiece(IPieceContainerModel* container)
{
    TessaryModel& model = *_tessaryModel;
    std::shared_ptr<PieceContainerModel> target = model.ContainerOf(container);
    if (target && model.PickingPiece)
    {
        target->PutPiece(model.PickingPiece);
    }
    model.SetNotPickingPiece();
}

// Asked right after a put, so the top of the target is the piece that has just moved. The types
// are compared here as well, because CanPutPiece accepts different types when the same-colour rule
// is off, and a chain must stay with one type. The same container on both sides answers no, which
// ends the loop after a put-back.
bool TessaryPresenter::CanContinueToPutPiece(IPieceContainerModel* containerFrom, IPieceContainerModel* containerTo)
{
    if (containerFrom == containerTo || !_tessaryModel->EnableContinuousPieceMove)
    {
        return false;
    }
    std::shared_ptr<PieceContainerModel> from = _tessaryModel->ContainerOf(containerFrom);
    std::shared_ptr<PieceContainerModel> to = _tessaryModel->ContainerOf(containerTo);
    if (!from || !to)
    {
        return false;
    }
    const std::shared_ptr<IPieceModel> next = from->Top();
    if (!next || next->IsHidden())
    {
        return false;
    }
    const std::shared_ptr<IPieceModel> last = to->Top();
    if (!last || next->TypeId() != last->TypeId())
    {
        return false;
    }
    // No warnings: the player touched once for the whole chain, and a target that fills up halfway
    // simply ends it.
    return CanPutPiece(next.get(), containerTo, false);
}

// Uncovers the new top of each container after the board has changed, then lets the views look for
// completed containers. It has to follow the model change, because it goes by whichever piece is
// on top at that moment.
void TessaryPresenter::UpdateAllPuzzleStatus()
{
    for (const auto& container : _tessaryModel->PieceContainers)
    {
        if (PieceModel* top = AsPiece(container->Top()); top && top->IsHidden())
        {
            top->SetHiddenStatus(false, true);
        }
    }
    CheckEnableAllClearEffects();
}

void TessaryPresenter::CheckEnableAllClearEffects()
{
    if (StagePositionView* stage = _tessaryModel->PuzzleDTO().StagePositionView())
    {
        for (PieceContainerView* view : stage->AllContainers())
        {
            view->CheckEnableClearEffect();
        }
    }
}

// True when the stage is over, now or from before, which lets AddContainer stop without spending
// an item. Empty containers do not stand in the way: two cleared ones and an empty one end the
// stage, while a single piece left in an uncleared container keeps it going.
bool TessaryPresenter::PublishClearEventIfAllContainersCleared()
{
    if (_isGameClear)
    {
        return true;
    }
    for (const auto& container : _tessaryModel->PieceContainers)
    {
        if (container->Count() > 0 && !container->IsCleared())
        {
            return false;
        }
    }
    // Set before the event goes out, so a listener that calls back into the presenter finds the
    // stage finished and cannot cause a second event.
    _isGameClear = true;
    // Whatever ended the stage (a landing, or an item used on a board that was already solved), every
    // complete container shows its effect.
    CheckEnableAllClearEffects();
    engine::MessageBroker::Default().Publish(std::string(framework::GlobalEventName::Clear));
    return true;
}

void TessaryPresenter::SetHiddenStage()
{
    for (const auto& container : _tessaryModel->PieceContainers)
    {
        const PieceCollection* pieces = container->ContainPieces();
        if (!pieces)
        {
            continue;
        }
        for (int i = 0; i < pieces->Count(); ++i)
        {
            if (PieceModel* piece = AsPiece((*pieces)[i]))
            {
                // Index 0 is the bottom piece and the last index the top. With four pieces,
                // indexes 0 to 2 are covered and index 3 stays open, since 3 + 1 is not below 4. A
                // single piece is therefore open from the start.
                piece->SetHiddenStatus(i + 1 < pieces->Count(), false);
            }
        }
    }
}

// Stores ids in order from bottom to top, not pointers. A container without pieces still gets an
// entry with an empty list. The added container has no model yet at this time, so it has no entry.
void TessaryPresenter::CacheInitStage()
{
    std::vector<TessaryModel::InitStageEntry> cache;
    for (const auto& container : _tessaryModel->PieceContainers)
    {
        TessaryModel::InitStageEntry entry{container->UniqId(), {}};
        if (const PieceCollection* pieces = container->ContainPieces())
        {
            for (const auto& piece : *pieces)
            {
                entry.PieceUniqIds.push_back(piece->UniqId());
            }
        }
        cache.push_back(std::move(entry));
    }
    _tessaryModel->InitStageCache = std::move(cache);
}

void TessaryPresenter::OpenAllHiddenPieces()
{
    if (!_tessaryModel)
    {
        return;
    }
    for (const auto& container : _tessaryModel->PieceContainers)
    {
        container->OpenAllHiddenPieces();
    }
}

// --- touches ---

void TessaryPresenter::OnTouchPieceContainer(IPieceContainerModel* touched)
{
    if (!_tessaryModel || _isGameClear)
    {
        return;
    }
    TessaryModel& model = *_tessaryModel;
    std::shared_ptr<PieceContainerModel> container = model.ContainerOf(touched);
    if (!container)
    {
        return;
    }
    const ParameterData& tuning = Tuning();
    TutorialView* tutorial = _rootView ? _rootView->TutorialView() : nullptr;

    // With nothing held, a touch is a pick; otherwise it ends the hold. A put that is refused
    // turns into a return to the source, so the player never keeps a piece in hand after the
    // second touch.
    if (!model.IsPicking)
    {
        std::shared_ptr<PieceModel> picked = PickPieceFromContainer(container.get());
        PieceContainerView* view = container->View();
        if (picked && picked->View() && view)
        {
            PieceView& pieceView = *picked->View();
            // With the sticky setting the piece follows the finger: it is taken out without the
            // usual pick movement choice, hung on the finger, detached from its container, and the
            // rest close up. Count() already leaves out the picked piece, because the model gave
            // it up first.
            if (tuning.ManualFingerSticky)
            {
                pieceView.PickFromContainer(view, false);
                if (FingerCanvas* finger = FingerCanvas::Instance())
                {
                    finger->StickOnFinger(pieceView.Object(), StickDistance());
                }
                pieceView.UpdateCurrentContainer(nullptr);
                view->AlignContainPieces(tuning.PickUpPiecePushPieceDuration, tuning.PickUpPiecePushPieceEase,
                                         container->Count());
            }
            else
            {
                pieceView.PickFromContainer(view, true);
            }
        }
        // The hints are armed by a refused put and stay so until a put is accepted. While armed,
        // each pick refreshes them; if the touch picked nothing, the null piece is passed on as
        // well.
        if (model.IconGuideForWrongMoveActiveFlag && tutorial)
        {
            tutorial->UpdateCorrectIcons(view, picked.get());
        }
        return;
    }

    std::shared_ptr<PieceContainerModel> source = model.FromContainer;
    std::shared_ptr<PieceContainerModel> target = container;
    bool accepted = false;
    if (target != source)
    {
        if (CanPutPiece(model.PickingPiece.get(), target.get(), true))
        {
            accepted = true;
            if (model.IconGuideForWrongMoveActiveFlag && tutorial)
            {
                tutorial->UpdateCorrectIcons(nullptr, nullptr);
            }
            model.IconGuideForWrongMoveActiveFlag = false;
            // Raised once per accepted touch and before the loop, so the records of a whole chain
            // share one number. Three pieces moved by one touch are then taken back by one undo.
            model.InCrementCacheOrder();
        }
        else
        {
            // Replacing the target sends the piece through the ordinary put path below. As target
            // and source are now the same, no undo record is written and the chain stops after
            // this one piece.
            target = source;
            if (model.EnableIconGuideForWrongMove)
            {
                model.IconGuideForWrongMoveActiveFlag = true;
            }
        }
    }
    else if (model.IconGuideForWrongMoveActiveFlag && tutorial)
    {
        // Put back where it came from: nothing is held, so the hints go; they stay armed for the next pick.
        tutorial->UpdateCorrectIcons(nullptr, nullptr);
    }
    std::vector<std::shared_ptr<PieceModel>> moved;
    std::shared_ptr<PieceModel> piece = model.PickingPiece;
    // Example: the source held 1, 4, 4 from bottom to top and the upper 4 is in hand, while the
    // target ends in 4. The first pass puts the held 4 and finds another 4 to pick; the second
    // puts that one, finds the 1 and stops. Two pieces have moved, in the order in which they left
    // the source.
    while (piece)
    {
        PutPickingPiece(target.get());
        moved.push_back(piece);
        if (!CanContinueToPutPiece(source.get(), target.get()))
        {
            break;
        }
        piece = PickPieceFromContainer(source.get());
    }
    if (moved.empty())
    {
        return;
    }
    // The model is final at this point. HandOver relies on that: it works out the slots from a
    // target count that already includes the moved pieces.
    HandOver(moved, *source, *target);

    if (PieceView* last = moved.back()->View())
    {
        engine::Ref<PieceContainerView> touchedView(container->View());
        engine::Life life = model.LifeOf();
        // Tied to the last piece of the chain, which starts last, so the completion check waits
        // for the tail of the move. The model's life is checked first because the check reads the
        // model. The view is that of the touched container, even when the piece went back to its
        // source.
        model.RegisterLandingAction(*last,
                                    [this, touchedView, life]
                                    {
                                        if (!life->Alive)
                                        {
                                            return;
                                        }
                                        if (PieceContainerView* view = touchedView.Get())
                                        {
                                            view->CheckEnableClearEffect();
                                        }
                                        PublishClearEventIfAllContainersCleared();
                                    });
    }
    // A returned piece uncovers nothing and does not count as a move, so it also leaves the
    // no-move timer of the add-container guide running.
    if (accepted)
    {
        UpdateAllPuzzleStatus();
        model.OnMovedPiece.OnNext();
    }
}

void TessaryPresenter::HandOver(const std::vector<std::shared_ptr<PieceModel>>& moved, PieceContainerModel& source,
                                PieceContainerModel& target)
{
    const ParameterData& tuning = Tuning();
    PieceContainerView* from = source.View();
    PieceContainerView* to = target.View();
    const int n = static_cast<int>(moved.size());
    const int count = target.Count();
    for (int i = 0; i < n; ++i)
    {
        PieceView* view = moved[static_cast<size_t>(i)]->View();
        if (!view)
        {
            continue;
        }
        view->UpdateCurrentContainer(nullptr);
        // The target count includes the moved pieces, so the first one's slot is count - n. A
        // target that held 1 piece and receives 3 has count 4 and n 3, which gives the slots 1, 2
        // and 3.
        const int positionIndex = i + count - n;
        // Only the first piece can be hanging on the finger, so it alone is released from there
        // and starts at once. The others start one interval apart; without the sticky setting the
        // first takes this path too, with a delay of 0.
        if (i > 0 || !tuning.ManualFingerSticky)
        {
            view->PutToContainerDelayed(tuning.ContinuousPieceMoveInterval * float(i), from, to, positionIndex);
            continue;
        }
        if (FingerCanvas* finger = FingerCanvas::Instance())
        {
            finger->ReleaseFromFinger(view->Object());
        }
        view->ReleaseToContainer(to, positionIndex, tuning.ManualFingerStickReleaseDuration,
                                 tuning.ManualFingerStickReleaseEase);
    }
    if (&source == &target || !from)
    {
        return;
    }
    // The source takes longer to close up when more pieces leave it. With a duration of 0.2, an
    // interval of 0.05 and three pieces it takes 0.2 + 0.05 * 2 = 0.3.
    from->AlignContainPieces(tuning.PickUpPiecePushPieceDuration + tuning.ContinuousPieceMoveInterval * float(n - 1),
                             tuning.PickUpPiecePushPieceEase);
    const PiecePose gather = from->GetLastPiecePutPositionAndRotation();
    // The pieces still waiting for their turn are gathered at the source's last put position. Each
    // gets a movement as long as its own wait, so piece 2 moves for two intervals, the same time
    // after which its put begins. Piece 0 is left out because it was the one in hand.
    for (int i = 1; i < n; ++i)
    {
        if (PieceView* view = moved[static_cast<size_t>(i)]->View())
        {
            view->AlignIfPossible(gather.Position, gather.Rotation, tuning.ContinuousPieceMoveInterval * float(i),
                                  static_cast<int>(engine::Ease::Linear));
        }
    }
}

// --- undo, reset, added container ---

void TessaryPresenter::RevertPickingPiece()
{
    // Can be called with nothing held; it then only clears the hint icons. The piece goes back
    // through PutPickingPiece with its own source as target, so the undo history stays as it is.
    TessaryModel& model = *_tessaryModel;
    if (model.IsPicking && model.PickingPiece && model.FromContainer)
    {
        std::shared_ptr<PieceContainerModel> source = model.FromContainer;
        if (PieceView* view = model.PickingPiece->View())
        {
            if (FingerCanvas* finger = FingerCanvas::Instance())
            {
                finger->ReleaseFromFinger(view->Object());
            }
        }
        PutPickingPiece(source.get());
        // Every piece of the source, not only the returned one: the others may be on their way to new slots.
        SnapContainPieces(*source);
    }
    if (TutorialView* tutorial = _rootView ? _rootView->TutorialView() : nullptr)
    {
        tutorial->UpdateCorrectIcons(nullptr, nullptr);
    }
}

void TessaryPresenter::RevertPieces()
{
    TessaryModel& model = *_tessaryModel;
    const std::vector<PieceMoveCache> records = model.FetchLastPieceMoveCaches();
    if (records.empty())
    {
        engine::Log::Error("キャッシュがない状態でRevertItemが使用されました");
        return;
    }
    // The held piece may be one that the records are about: moved from A to B, then picked up
    // again from B. It has to be back in B before the loop, or it could not be taken out of B
    // there.
    RevertPickingPiece();
    std::vector<PieceContainerModel*> touched;
    const auto remember = [&](PieceContainerModel* container)
    {
        if (container && std::find(touched.begin(), touched.end(), container) == touched.end())
        {
            touched.push_back(container);
        }
    };
    // Newest first restores the order. If X and then Y went from A to B, Y returns to A first and
    // X lands on top of it, as before the move. The collections are edited directly because
    // PickPieceFromContainer gives nothing from a cleared container, and an undo must be able to
    // open one.
    for (const PieceMoveCache& record : records)
    {
        std::shared_ptr<PieceModel> piece = model.FindPiece(record.PieceUniqId());
        PieceContainerModel* from = model.FindContainer(record.PieceContainerFromUniqId());
        PieceContainerModel* to = model.FindContainer(record.PieceContainerToUniqId());
        if (!piece || !from || !to)
        {
            continue;
        }
        if (from->ContainPieces())
        {
            from->ContainPieces()->Add(piece);
        }
        if (to->ContainPieces())
        {
            to->ContainPieces()->Remove(piece);
        }
        remember(from);
        remember(to);
    }
    // Views are snapped after the last record, once per container, so their slots match the final
    // count and not one from halfway through the undo.
    for (PieceContainerModel* container : touched)
    {
        SnapContainPieces(*container);
        if (PieceContainerView* view = container->View())
        {
            view->CheckDisableClearEffect();
        }
    }
    // Spent only after records were found and applied; the early return above costs nothing. The
    // subscriber in SetupRevertItem redraws the badge from the new value.
    model.CurrentRevertItemRemainCount.SetValue(model.CurrentRevertItemRemainCount.Value() - 1);
    Haptic(framework::HapticTimingType::OnUseRevert);
    SendStageEvent(framework::Const::AnalyticsRevertNormalLevel, framework::Const::AnalyticsRevertSpecialLevel);
    UpdateAllPuzzleStatus();
    // The script's next steps were written for the board before the undo; the hand would lead the player
    // into moves the board now refuses.
    InterruptFingerTutorial("戻すアイテムが使われました");
}

void TessaryPresenter::ResetPuzzle()
{
    TessaryModel& model = *_tessaryModel;
    services::ParameterService& parameters = services::ParameterService::I();
    const int span = parameters.GetIntParam(framework::Const::ResetAdSpanCount);
    // An advertisement needs the interval to have run out and the reset count to be a multiple of
    // the span. The button raises the count before calling, so a span of 3 means resets 3, 6 and
    // 9; if the interval is still running at reset 3, the next chance is reset 6. A span of 0
    // turns it off and must be tested before the remainder, which would otherwise divide by zero.
    if (model.CurrentResetInterval <= 0 && span != 0 && model.CurrentResetCount % span == 0)
    {
        const bool special = model.PuzzleDTO().IsSpecialStage();
        const int order = model.PuzzleDTO().CurrentOrder();
        // The callback copies the two values it needs and not the presenter, since it may run
        // after the stage is gone. The reset below does not wait for it.
        services::AdService::I().ShowFullScreenAd(
            [special, order]
            {
                services::AnalyticsService::I().SendEvent(
                    framework::Const::Format(special ? framework::Const::AnalyticsInterstitialSpecialLevel
                                                     : framework::Const::AnalyticsInterstitialNormalLevel,
                                             order),
                    true);
            },
            nullptr, nullptr);
    }
    model.ResetPuzzleByItem();
    // Started again by each reset, with or without an advertisement, so quick resets in a row keep
    // pushing the next one back.
    model.CurrentResetInterval = parameters.GetParam(framework::Const::ResetAdSpanSecond);
    SendStageEvent(framework::Const::AnalyticsResetNormalLevel, framework::Const::AnalyticsResetSpecialLevel);
    UpdateAllPuzzleStatus();
    InterruptFingerTutorial("リセットされました");
}

void TessaryPresenter::AddContainerItemByAd()
{
    GrantItemByAd(&TessaryModel::CurrentAddContainerItemRemainCount, framework::Const::AddContainerItemCountAtOnce,
                  framework::HapticTimingType::OnUseAddContainer, framework::Const::AnalyticsAddContainerReward,
                  framework::Const::AnalyticsAddContainerAddNormalLevel,
                  framework::Const::AnalyticsAddContainerAddSpecialLevel);
}

// The member pointer selects which counter of the model grows, so both items share one path. The
// texts are captured as views and read when the reward arrives, so callers must pass text that
// lives that long, as they do with the constants.
void TessaryPresenter::GrantItemByAd(engine::ReactiveProperty<int> TessaryModel::*count, std::string_view amountKey,
                                     framework::HapticTimingType haptic, std::string_view rewardEvent,
                                     std::string_view normalEvent, std::string_view specialEvent)
{
    const bool special = _tessaryModel->PuzzleDTO().IsSpecialStage();
    const int order = _tessaryModel->PuzzleDTO().CurrentOrder();
    engine::Life life = LifeOf();
    services::AdService::I().ShowRewardVideoAd(
        [this, life, count, amountKey, haptic, rewardEvent, normalEvent, specialEvent, special, order]
        {
            // The reward may arrive long after the request. The life flag is tested before the
            // model because reading the member needs a live presenter.
            if (!life->Alive || !_tessaryModel)
            {
                return;
            }
            engine::ReactiveProperty<int>& remain = (*_tessaryModel).*count;
            remain.SetValue(remain.Value() + services::ParameterService::I().GetIntParam(amountKey));
            Haptic(haptic);
            services::AnalyticsService& analytics = services::AnalyticsService::I();
            analytics.SendEvent(rewardEvent, false);
            analytics.SendEvent(framework::Const::Format(special ? specialEvent : normalEvent, order), true);
        },
        nullptr, nullptr);
}

void TessaryPresenter::AddContainer()
{
    TessaryModel& model = *_tessaryModel;
    // A board that is already solved ends the stage here, and no item is spent on it.
    if (PublishClearEventIfAllContainersCleared())
    {
        return;
    }
    StagePositionView* stage = model.PuzzleDTO().StagePositionView();
    if (!stage || !stage->AddedContainerView())
    {
        // The template has no extra container: there is nothing to add, and no item is spent on it.
        return;
    }
    if (model.CurrentAddContainerItemRemainCount.Value() <= 0)
    {
        AddContainerItemByAd();
        // The count is read again because the reward may or may not have been given by the time
        // the call returns. If it was, the item is used in this same touch; if it comes later, it
        // only raises the count and the player touches the button again.
        if (!_tessaryModel || model.CurrentAddContainerItemRemainCount.Value() <= 0)
        {
            return;
        }
    }
    // A held piece goes back to its container, and a put step of the script would then pick instead.
    const bool returnsHeldPiece = model.IsPicking;
    RevertPickingPiece();
    PieceContainerView* view = stage->AddPieceContainer();
    // The container model is created at the first use and kept; later uses only widen it. Joining
    // PieceContainers is what makes touches, undo and the completion check see it.
    if (!view->Model())
    {
        auto added =
            std::make_shared<PieceContainerModel>(Guid::NewGuid(), static_cast<int>(model.PieceContainers.size()), 1);
        added->Setup(view, stage->ClearPieceCount);
        model.PieceContainers.push_back(added);
        view->Setup(added);
    }
    // A normal stage gains one place per use: 1, then 2, then 3. A special stage opens the whole
    // container at once, so with a clear count of 4 the first use gives 4 places.
    model.CurrentAddedContainerCount += 1;
    if (model.PuzzleDTO().IsSpecialStage())
    {
        model.CurrentAddedContainerCount = stage->ClearPieceCount;
    }
    view->Model()->SetMaxPieceCount(model.CurrentAddedContainerCount);
    view->PlayShowEffect(model.CurrentAddedContainerCount);
    // Comes after the container has been widened, because the subscriber in SetupAddContainer asks
    // again whether the maximum is reached and switches the button off by the answer.
    model.CurrentAddContainerItemRemainCount.SetValue(model.CurrentAddContainerItemRemainCount.Value() - 1);
    Haptic(framework::HapticTimingType::OnUseAddContainer);
    SendStageEvent(framework::Const::AnalyticsAddContainerNormalLevel,
                   framework::Const::AnalyticsAddContainerSpecialLevel);
    if (model.IsAddContainerGuideStage)
    {
        services::PlayerService::I().ActivateAddContainerGuideFlag();
        DeactivateAddContainerGuide();
    }
    // The re-layout snapped every piece, so a landing that would have shown a completed container never
    // comes; the status update shows it instead.
    UpdateAllPuzzleStatus();
    if (returnsHeldPiece)
    {
        InterruptFingerTutorial("持っていたピースが戻されました");
    }
}

// --- buttons ---

void TessaryPresenter::SetupRevertItem()
{
    TessaryModel& model = *_tessaryModel;
    engine::Ref<TessaryRootView> root(_rootView);
    // Subscribed before the starting count is set at the end of the method, so the badge is drawn
    // from that value too.
    model.CurrentRevertItemRemainCount.AsObservable().Subscribe(
        *this,
        [root](int count)
        {
            TessaryRootView* view = root.Get();
            if (!view)
            {
                return;
            }
            ShowItemCount(view->RevertItemCountPop(), view->RevertItemAdPop(), view->RevertItemCount(), count);
        });
    if (engine::Button* button = root ? root->RevertItemButton() : nullptr)
    {
        button->OnClick().Subscribe(*this,
                                    [this]
                                    {
                                        if (!TakesInput())
                                        {
                                            return;
                                        }
                                        PlayButtonSe();
                                        TessaryModel& now = *_tessaryModel;
                                        // Without uses left the button offers the video, whatever
                                        // the history holds. With uses left but no history, the
                                        // touch only makes its sound and no use is lost.
                                        if (now.CurrentRevertItemRemainCount.Value() <= 0)
                                        {
                                            AddRevertItemByAd();
                                            return;
                                        }
                                        if (now.CacheOrderCount() > 0)
                                        {
                                            RevertPieces();
                                        }
                                    });
    }
    model.CurrentRevertItemRemainCount.SetValue(
        services::ParameterService::I().GetIntParam(framework::Const::RevertItemCountDefault));
}

void TessaryPresenter::AddRevertItemByAd()
{
    if (!_tessaryModel || _isGameClear)
    {
        return;
    }
    GrantItemByAd(&TessaryModel::CurrentRevertItemRemainCount, framework::Const::RevertItemCountOnAd,
                  framework::HapticTimingType::OnUseRevert, framework::Const::AnalyticsRevertReward,
                  framework::Const::AnalyticsRevertAddNormalLevel, framework::Const::AnalyticsRevertAddSpecialLevel);
}

void TessaryPresenter::SetupAddContainer()
{
    TessaryModel& model = *_tessaryModel;
    engine::Ref<TessaryRootView> root(_rootView);
    model.CurrentAddContainerItemRemainCount.AsObservable().Subscribe(
        *this,
        [this, root](int count)
        {
            TessaryRootView* view = root.Get();
            if (!view)
            {
                return;
            }
            engine::Button* button = view->AddContainerItemButton();
            // A template without an extra container has nothing to add.
            if (_tessaryModel->IsReachedMaxAddContainer() || !AddedContainerView())
            {
                if (button)
                {
                    button->Interactable = false;
                }
                SetActive(view->AddContainerItemCountPop(), false);
                SetActive(view->AddContainerItemAdPop(), false);
                return;
            }
            if (button)
            {
                button->Interactable = true;
            }
            ShowItemCount(view->AddContainerItemCountPop(), view->AddContainerItemAdPop(),
                          view->AddContainerItemCount(), count);
        });
    if (engine::Button* button = root ? root->AddContainerItemButton() : nullptr)
    {
        button->OnClick().Subscribe(*this,
                                    [this]
                                    {
                                        if (!TakesInput())
                                        {
                                            return;
                                        }
                                        PlayButtonSe();
                                        if (!_tessaryModel->IsReachedMaxAddContainer())
                                        {
                                            AddContainer();
                                        }
                                    });
    }
    if (TessaryRootView* view = root.Get())
    {
        view->SetupAddContainerGuide();
    }
    // With IsCR set the count keeps the model's initial 0 and the player's stored amount is not
    // read.
    if (!model.IsCR)
    {
        model.CurrentAddContainerItemRemainCount.SetValue(
            services::PlayerService::I().PlayerAddContainerItemRemainCount());
    }
}

void TessaryPresenter::SetupReset()
{
    if (engine::Button* button = _rootView ? _rootView->ResetItemButton() : nullptr)
    {
        button->OnClick().Subscribe(*this,
                                    [this]
                                    {
                                        if (!TakesInput())
                                        {
                                            return;
                                        }
                                        PlayButtonSe();
                                        TessaryModel& model = *_tessaryModel;
                                        // A board without recorded moves is not reset, and the
                                        // touch is not counted towards the next advertisement. The
                                        // count goes up before ResetPuzzle, which tests the new
                                        // value.
                                        if (model.CacheOrderCount() > 0)
                                        {
                                            model.CurrentResetCount += 1;
                                            ResetPuzzle();
                                        }
                                    });
    }
}

// Must run each frame for the interval to pass. The value may end slightly below 0, which is why
// ResetPuzzle tests for 0 or less.
void TessaryPresenter::OnFrame()
{
    if (_tessaryModel && _tessaryModel->CurrentResetInterval > 0)
    {
        _tessaryModel->CurrentResetInterval -= engine::Time::DeltaTime();
    }
}

void TessaryPresenter::SetHomeButton()
{
    engine::Button* button = _rootView ? _rootView->HomeButton() : nullptr;
    if (!button)
    {
        return;
    }
    // The opposite test from SetBackToNormalLevelButton, so a stage shows one of the two ways out:
    // home on a normal stage, leaving the special level on a special one.
    button->Object().SetActive(!_tessaryModel->PuzzleDTO().IsSpecialStage());
    button->OnClick().Subscribe(*this,
                                [this]
                                {
                                    if (_isGameClear)
                                    {
                                        return;
                                    }
                                    PlayButtonSe();
                                    MoveToHome();
                                });
}

void TessaryPresenter::SetBackToNormalLevelButton()
{
    engine::Button* button = _rootView ? _rootView->BackToNormalStageButton() : nullptr;
    if (!button)
    {
        return;
    }
    button->Object().SetActive(_tessaryModel->PuzzleDTO().IsSpecialStage());
    button->OnClick().Subscribe(*this,
                                [this]
                                {
                                    if (_isGameClear || !_tessaryModel->PuzzleDTO().IsSpecialStage())
                                    {
                                        return;
                                    }
                                    engine::Routines::Start(*this, BackToNormalLevelAsync());
                                });
}

// Shows the question and waits until the popup is hidden. Closing it without a yes leaves the flag
// false and the stage goes on. An exception from any step, before or after the wait, is logged
// here and ends the routine.
engine::Task<> TessaryPresenter::BackToNormalLevelAsync()
{
    try
    {
        PlayButtonSe();
        framework::LKPopupManager* popups = framework::LKPopupManager::I();
        framework::BasePopup* popup =
            popups ? popups->Create<framework::BasePopup>(framework::Popup::AskGoToHomePopup) : nullptr;
        if (!popup)
        {
            engine::Log::Error("[TessaryPresenter] the popup asking to leave the special stage is missing");
            co_return;
        }
        services::WordService& words = services::WordService::I();
        const std::string description = words.GetWord(framework::Const::AskExitSpecialLevelDescription);
        const std::string confirm = words.GetWord(framework::Const::AskExitSpecialLevelConfirm);
        // The installed hook gets the popup with both texts; without one the popup starts with its
        // own defaults.
        if (const AskGoToHomePopupInit& init = AskGoToHomeInit())
        {
            init(*popup, description, confirm);
        }
        else
        {
            popup->Init();
        }
        // Plain pointers in the waits: the flags live in this routine's frame, which outlives them.
        bool confirmed = false;
        bool hidden = false;
        bool* confirmedFlag = &confirmed;
        bool* hiddenFlag = &hidden;
        engine::Ref<framework::BasePopup> asked(popup);
        popup->YesEvent = [confirmedFlag, asked]
        {
            *confirmedFlag = true;
            if (framework::BasePopup* open = asked.Get())
            {
                // Hiding is what ends the wait, so the answer is stored before it. In the other
                // order the routine could see the popup hidden while the answer still reads no.
                open->Hide();
            }
        };
        // Subscribed before Show, so a popup that closes at once is still noticed and the wait
        // below ends.
        popup->OnHide().Subscribe(*this, [hiddenFlag](engine::Unit) { *hiddenFlag = true; });
        popup->Show();
        co_await engine::WaitUntil([hiddenFlag] { return *hiddenFlag; });
        if (confirmed)
        {
            // Cleared before the scene is loaded again, so the new stage is chosen with the
            // special level already switched off.
            services::PlayerService::I().SetSpecialLevelFlag(false);
            // The stage's own scene: a screen opened over it meanwhile (the skin screen) is the active one,
            // and loading that alone would leave no stage under it to go back to.
            engine::World::I().LoadScene(Object().OwnerScene().Name());
        }
    }
    catch (const std::exception& error)
    {
        engine::Log::Error(std::string("[TessaryPresenter] leaving the special stage failed: ") + error.what());
    }
}

void TessaryPresenter::MoveToHome()
{
    if (_isGameClear)
    {
        return;
    }
    engine::World::I().LoadScene(std::string(framework::GlobalSceneName::Home));
}

// --- guide and tutorials ---

void TessaryPresenter::SetupAddContainerGuide()
{
    if (!_tessaryModel)
    {
        return;
    }
    services::ParameterService& parameters = services::ParameterService::I();
    const float idleStart = parameters.GetParam(framework::Const::AddContainerGuideDelay);
    const float noMoveStart = parameters.GetParam(framework::Const::AddContainerGuideNoMoveSecond);
    // Two timers, each able to show the guide once. The idle one restarts while the button is
    // pressed, the other at each accepted put. With 10 and 30 seconds, a player who touches every
    // 5 seconds without an accepted put holds off the first, but the second fires after 30. The
    // values are shared because the subscriptions outlive this call.
    auto idle = std::make_shared<float>(idleStart);
    auto noMove = std::make_shared<float>(noMoveStart);
    auto idleDone = std::make_shared<bool>(false);
    auto noMoveDone = std::make_shared<bool>(false);
    _tessaryModel->OnMovedPiece.AsObservable().Subscribe(*this, [noMove, noMoveStart](engine::Unit)
                                                         { *noMove = noMoveStart; });
    engine::Streams::EveryFrame().Subscribe(
        *this,
        [this, idle, noMove, idleDone, noMoveDone, idleStart, noMoveStart]
        {
            TessaryRootView* root = _rootView.Get();
            // Both timers stand still while a result is shown or the root view is gone, and go on
            // from the same value afterwards.
            if (!root || !StageResultIsNone())
            {
                return;
            }
            const float delta = engine::Time::DeltaTime();
            const bool showing = root->ActivtingAddContainerGuide();
            if (!*idleDone)
            {
                *idle -= delta;
                if (showing || Shared::LKInput::LKInput::GetMouseButton(0))
                {
                    *idle = idleStart;
                }
                else if (*idle <= 0 && !services::PlayerService::I().IsGuidedAddContainer())
                {
                    root->ActivateAddContainerGuide();
                    *idleDone = true;
                    return;
                }
            }
            if (!*noMoveDone)
            {
                *noMove -= delta;
                // Asked again instead of using the earlier answer. While the guide is visible this
                // timer is held at its start value, so it cannot bring the guide up again right
                // after it closes.
                if (root->ActivtingAddContainerGuide())
                {
                    *noMove = noMoveStart;
                }
                else if (*noMove <= 0 && !services::PlayerService::I().IsGuidedAddContainer())
                {
                    root->ActivateAddContainerGuide();
                    *noMoveDone = true;
                }
            }
        });
}

void TessaryPresenter::DeactivateAddContainerGuide()
{
    if (TessaryRootView* root = _rootView.Get())
    {
        root->DeactivateAddContainerGuide();
    }
}

void TessaryPresenter::SetupTutorials(int normalStageId, bool isSpecialStage)
{
    if (!_tessaryModel)
    {
        return;
    }
    StagePositionView* stage = _tessaryModel->PuzzleDTO().StagePositionView();
    const std::vector<PieceContainerView*> containers =
        stage ? stage->AllContainers() : std::vector<PieceContainerView*>{};
    TutorialView* tutorial = _rootView ? _rootView->TutorialView() : nullptr;
    services::ParameterService& parameters = services::ParameterService::I();

    const std::vector<data::game::FingerTutorialStepDTO> steps =
        services::FingerTutorialService::I().GetSteps(normalStageId, isSpecialStage);
    if (!steps.empty())
    {
        if (const engine::Template* source = TemplateReferences().FingerTutorial)
        {
            engine::SceneObject& made = engine::Resources::Instantiate(*source, &Object());
            _fingerTutorial = made.GetComponent<FingerTutorial>();
        }
        else
        {
            engine::Log::Error("[TessaryPresenter] the finger tutorial template is missing");
        }
        if (FingerTutorial* finger = _fingerTutorial.Get())
        {
            finger->Setup(containers, steps, parameters.GetParam(framework::Const::FingerTutorialGrayoutEnabled) != 0,
                          parameters.GetParam(framework::Const::FingerTutorialGrayoutIntensity));
        }
    }
    // The limit includes its own stage. With a limit of 2, stage 1 shows the first text and stage
    // 2 the second, while stage 3 falls through to the test for covered pieces.
    if (tutorial &&
        parameters.GetParam(framework::Const::TutorialDisplayStageOrderLimit) >= static_cast<float>(normalStageId))
    {
        tutorial->ActivatePermanentTutorial(normalStageId == 1 ? TutorialType::Tutorial01 : TutorialType::Tutorial02);
    }
    else if (tutorial && !steps.empty() && !isSpecialStage && _tessaryModel->PuzzleDTO().IsHiddenStage())
    {
        // A later stage whose hand shows covered pieces says in words what the hand is about.
        tutorial->ActivatePermanentTutorial(TutorialType::HiddenPieces);
    }
    if (tutorial)
    {
        engine::Ref<TutorialView> overlay(tutorial);
        std::vector<engine::Ref<PieceContainerView>> refs(containers.begin(), containers.end());
        // May run much later, when the finger tutorial completes, so it keeps references and
        // leaves out the views that are gone by then.
        const auto makeIcons = [overlay, refs]
        {
            std::vector<PieceContainerView*> views;
            for (const auto& ref : refs)
            {
                if (PieceContainerView* view = ref.Get())
                {
                    views.push_back(view);
                }
            }
            if (TutorialView* target = overlay.Get())
            {
                target->SetupTutorialIcons(views);
            }
        };
        // While the finger tutorial runs, the icons wait for its completion and are made once.
        // With no tutorial, or one already completed, they are made at once, since no completion
        // would come.
        FingerTutorial* finger = _fingerTutorial.Get();
        if (finger && !finger->IsCompleted())
        {
            finger->OnCompleteAsObservable().First().Subscribe(*this, [makeIcons](engine::Unit) { makeIcons(); });
        }
        else
        {
            makeIcons();
        }
    }
    if (static_cast<float>(normalStageId) <= parameters.GetParam(framework::Const::TutorialEnableIconsLimitOrder))
    {
        if (InGameInputManager* input = InGameInputManager::Instance())
        {
            // A second subscription to the touches that Bind also handles, without its gate. The
            // update is put off by a frame so that it does not depend on which of the two runs
            // first.
            input->OnInputTouchPieceContainer().Subscribe(
                *this,
                [this](IPieceContainerModel* touched)
                {
                    engine::Ref<PieceContainerView> view(touched ? touched->View() : nullptr);
                    engine::Routines::Start(*this, UpdateIconsNextFrame(view));
                });
        }
    }
}

engine::Task<> TessaryPresenter::UpdateIconsNextFrame(engine::Ref<PieceContainerView> touched)
{
    // After this wait the touch has been decided, so PickingPiece is the newly picked piece, or
    // null after a put. The views and the model are looked up afterwards because they may have
    // gone in the meantime.
    co_await engine::NextFrame{};
    TutorialView* tutorial = _rootView ? _rootView->TutorialView() : nullptr;
    if (tutorial && _tessaryModel)
    {
        tutorial->UpdateCorrectIcons(touched.Get(), _tessaryModel->PickingPiece.get());
    }
}

} // namespace puzzle
