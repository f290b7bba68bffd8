// Runs one stage's puzzle: builds the board from a puzzle description, owns the board model, turns container
// touches into picks and puts by the rules, records every move for undo, and hands each move to the views
// to animate. Rule decisions are taken on the model at the touch; the views land later and report it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "framework/ResultType.h"

namespace engine
{
template <class T>
class ReactiveProperty;
} // namespace engine

namespace framework
{
class BasePopup;
enum class HapticTimingType;
} // namespace framework

namespace puzzle
{

class FingerTutorial;
class IPieceContainerModel;
class IPieceModel;
class PieceContainerModel;
class PieceContainerView;
class PieceModel;
class PieceView;
class PuzzleDTO;
class TessaryModel;
class TessaryRootView;

class TessaryPresenter : public engine::Component
{
public:
    TessaryPresenter();
    ~TessaryPresenter() override;

    // Scene-set: the stage's root view.
    void SetRootView(TessaryRootView* rootView);

    // Once per stage, after the stage template, the camera and its fit are ready. A description the board
    // cannot be built from (see PuzzleDTO::Validate) logs an error, builds nothing and gives false, so that
    // the caller can pick another stage.
    bool Setup(const std::shared_ptr<const PuzzleDTO>& dto);
    // Null before Setup.
    TessaryModel* Model() const { return _tessaryModel.get(); }
    TessaryRootView* View() const { return _rootView.Get(); }
    // The attempt has ended: set once the stage is solved, never cleared. Touches, the item buttons and the
    // home and back buttons do nothing from then on; the scene's own buttons ask here as well.
    bool IsGameClear() const { return _isGameClear; }

    // The in-game flow's view of how the attempt ended; the add-container guide counts down only while it
    // is None. Without one, only the clear state counts.
    void SetStageResultSource(std::function<framework::ResultType()> source) { _stageResult = std::move(source); }
    // The scene's hold on the board: while it gives false, touches and the undo, add-container and reset
    // buttons do nothing (the creative scene holds it until its start effect has dropped every piece in).
    void SetInputGate(std::function<bool()> open) { _inputGate = std::move(open); }
    // Fills the popup that asks whether to leave a special stage, with its question and its yes caption;
    // the popup class belongs to the in-game scene, which registers this. Without one, the popup opens as
    // its template is.
    using AskGoToHomePopupInit =
        std::function<void(framework::BasePopup&, const std::string& description, const std::string& confirm)>;
    static void SetAskGoToHomePopupInit(AskGoToHomePopupInit init);

    // After Setup: the finger tutorial, the permanent text and the hint icons of the stage.
    void SetupTutorials(int normalStageId, bool isSpecialStage);
    // On guide stages: the two countdowns that show the add-container guide once each.
    void SetupAddContainerGuide();
    void DeactivateAddContainerGuide();
    // Null on stages without one.
    FingerTutorial* CurrentFingerTutorial() const { return _fingerTutorial.Get(); }

    void UpdateSkin(int skinId);
    void OpenAllHiddenPieces();

    void OnTouchPieceContainer(IPieceContainerModel* touched);

    // The rules.
    std::shared_ptr<PieceModel> PickPieceFromContainer(IPieceContainerModel* container);
    bool CanPutPiece(const IPieceModel* piece, IPieceContainerModel* container, bool enableWarning);
    void PutPickingPiece(IPieceContainerModel* container);
    void PutPiece(IPieceContainerModel* container);
    bool CanContinueToPutPiece(IPieceContainerModel* containerFrom, IPieceContainerModel* containerTo);
    // Reveals hidden tops and lets every container view check its completion effect.
    void UpdateAllPuzzleStatus();
    // True when the stage is (now or already) solved; publishes "Clear" once per stage.
    bool PublishClearEventIfAllContainersCleared();
    void SetHiddenStage();
    void CacheInitStage();

    // Undo, reset and the added container.
    void RevertPieces();
    // Puts a held piece back on top of its source, and settles every piece of the source in its slot.
    void RevertPickingPiece();
    void ResetPuzzle();
    void AddContainer();

    // The item buttons and the back buttons.
    void SetupRevertItem();
    void SetupAddContainer();
    void SetupReset();
    void SetHomeButton();
    void SetBackToNormalLevelButton();
    // Asks the advertisement service for a reward video that refills the undo uses.
    void AddRevertItemByAd();
    void MoveToHome();

    void OnFrame() override;

private:
    void SetupPieces(const PuzzleDTO& dto, std::vector<std::vector<std::shared_ptr<PieceModel>>>& rows);
    // One model per container view of the template, in template order, holding its row's pieces bottom up;
    // each view gets its model.
    std::vector<std::shared_ptr<PieceContainerModel>>
    SetupPieceContainers(const std::vector<engine::Ref<PieceContainerView>>& views,
                         const std::vector<std::vector<std::shared_ptr<PieceModel>>>& rows, int clearPieceCount);
    PieceView* InstantiatePieceView();
    void Bind();
    void HandOver(const std::vector<std::shared_ptr<PieceModel>>& moved, PieceContainerModel& source,
                  PieceContainerModel& target);
    // Every container view that looks complete shows its effect.
    void CheckEnableAllClearEffects();
    // The stick distance of a piece carried by the finger: the smallest distance from the main camera to a
    // container's move waypoint.
    float StickDistance() const;
    PieceContainerView* AddedContainerView() const;
    // Every button's click sound.
    static void PlayButtonSe();
    void SendStageEvent(std::string_view normal, std::string_view special) const;
    void AddContainerItemByAd();
    // Asks for a reward video; once it has been watched the item gets the parameter's amount of uses more,
    // with its haptic and its reward events.
    void GrantItemByAd(engine::ReactiveProperty<int> TessaryModel::*count, std::string_view amountKey,
                       framework::HapticTimingType haptic, std::string_view rewardEvent, std::string_view normalEvent,
                       std::string_view specialEvent);
    // An item changed the board under a running finger tutorial: its script no longer fits, so it ends.
    void InterruptFingerTutorial(const std::string& reason);
    // Touches and item presses count: the attempt runs and the scene does not hold the board.
    bool TakesInput() const;
    bool StageResultIsNone() const;
    engine::Task<> BackToNormalLevelAsync();
    engine::Task<> UpdateIconsNextFrame(engine::Ref<PieceContainerView> touched);

    engine::Ref<TessaryRootView> _rootView;
    std::unique_ptr<TessaryModel> _tessaryModel;
    bool _isGameClear = false;
    std::function<framework::ResultType()> _stageResult;
    std::function<bool()> _inputGate;
    engine::Ref<FingerTutorial> _fingerTutorial;
};

} // namespace puzzle
