// Runs one stage's puzzle: builds the board from a puzzle description, owns the board model, turns container
// touches into picks and puts by the rules, records every move for undo, and hands each move to the views
// to animate. Rule decisions are taken on the model at the touch; the views land later and report it.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace puzzle
{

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

    // Once per stage, after the stage template, the camera and its fit are ready.
    void Setup(std::shared_ptr<const PuzzleDTO> dto);
    // Null before Setup.
    TessaryModel* Model() const { return _tessaryModel.get(); }
    TessaryRootView* View() const { return _rootView.Get(); }
    bool IsGameClear() const { return _isGameClear; }

    void UpdateSkin(int skinId);
    void OpenAllHiddenPieces();

    // The in-game flow's calls after Setup. `normalStageId` is the player's normal stage number, also on a
    // special stage.
    void SetupTutorials(int normalStageId, bool isSpecialStage);
    // On guide stages: the guide starts hidden.
    void SetupAddContainerGuide();
    void DeactivateAddContainerGuide();
    void OnTouchPieceContainer(IPieceContainerModel* container);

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
    void MoveToHome();

    void OnFrame() override;

private:
    void SetupPieces(const PuzzleDTO& dto, std::vector<std::vector<std::shared_ptr<PieceModel>>>& rows);
    PieceView* InstantiatePieceView();
    void Bind();
    void HandOver(const std::vector<std::shared_ptr<PieceModel>>& moved, PieceContainerModel& source,
                  PieceContainerModel& target);
    // The stick distance of a piece carried by the finger.
    float StickDistance() const;
    PieceContainerView* AddedContainerView() const;

    engine::Ref<TessaryRootView> _rootView;
    std::unique_ptr<TessaryModel> _tessaryModel;
    bool _isGameClear = false;
};

} // namespace puzzle
