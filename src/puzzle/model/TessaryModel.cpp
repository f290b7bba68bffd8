/*
 * The running state of a stage's board is kept here: its containers and pieces, the piece being
 * picked, the undo history and the actions that wait for a piece to land. Moves are recorded under
 * a running order number, and all records with the same number are undone together. A reset
 * rebuilds the board from InitStageCache, which has to be filled beforehand. Bind connects the
 * container views to the landing actions, so it has to run before a landing can trigger one.
 */
#include "puzzle/model/TessaryModel.h"

#include <algorithm>

#include "engine/Log.h"
#include "framework/Const.h"
#include "puzzle/tutorial/FingerCanvas.h"
#include "puzzle/views/PieceContainerView.h"
#include "puzzle/views/PieceView.h"
#include "puzzle/views/StagePositionView.h"
#include "services/ParameterService.h"
#include "services/PlayerService.h"

namespace puzzle
{

TessaryModel::TessaryModel(std::shared_ptr<const puzzle::PuzzleDTO> dto,
                           std::vector<std::shared_ptr<PieceContainerModel>> pieceContainers,
                           std::vector<std::shared_ptr<PieceModel>> pieces)
    : PieceContainers(std::move(pieceContainers))
    , Pieces(std::move(pieces))
    , _puzzleDto(std::move(dto))
{
    IsCR = _puzzleDto->IsCR();
    const int order = _puzzleDto->CurrentOrder();
    // With IsCR set, the player service is not asked and both warning flags keep their initial
    // values.
    if (!IsCR)
    {
        const services::PlayerService& player = services::PlayerService::I();
        // Special stages count as the third stage for the colour warning.
        EnableWarningSameColor = player.IsNeedWarningSameColor(_puzzleDto->IsSpecialStage() ? 3 : order);
        EnableWarningMaximum = player.IsNeedWarningMaximum();
    }
    const services::ParameterService& parameters = services::ParameterService::I();
    EnableSameColorRule = parameters.IsEnableSameColorRule();
    EnableContinuousPieceMove = parameters.IsEnableContinuousPieceMove();
    EnableIconGuideForWrongMove = parameters.IsEnableIconGuideForWrongMove(order);
    EnableTutorialFullIcon = parameters.IsTutorialFullIconNotice(order);
}

bool TessaryModel::IsReachedMaxAddContainer() const
{
    const StagePositionView* stage = _puzzleDto->StagePositionView();
    // With a completion count of 4 the limit is reached once four additions are counted. Without a
    // template the answer is false.
    return stage && CurrentAddedContainerCount >= stage->ClearPieceCount;
}

void TessaryModel::Bind()
{
    // Actions still waiting from before are dropped without being run.
    OnPieceViewMovedActionList.clear();
    StagePositionView* stage = _puzzleDto->StagePositionView();
    if (!stage)
    {
        return;
    }
    // The subscriptions are tied to the views, not to this model, so each callback holds this
    // token and checks it before it touches any member.
    engine::Life life = LifeOf();
    for (PieceContainerView* view : stage->AllContainers())
    {
        view->OnFinishMoveToContainer().Subscribe(*view,
                                                  [this, life](PieceView* landed)
                                                  {
                                                      if (!life->Alive)
                                                      {
                                                          return;
                                                      }
                                                      auto found = OnPieceViewMovedActionList.find(landed);
                                                      if (found == OnPieceViewMovedActionList.end())
                                                      {
                                                          return;
                                                      }
                                                      // The action is taken out and its entry erased
                                                      // before the call, so it runs once and may itself
                                                      // register a new action for the same view.
                                                      std::function<void()> action = std::move(found->second);
                                                      OnPieceViewMovedActionList.erase(found);
                                                      if (action)
                                                      {
                                                          action();
                                                      }
                                                  });
    }
}

void TessaryModel::RegisterLandingAction(const PieceView& view, std::function<void()> action)
{
    // A view has one waiting action at most: a second registration replaces the first, which then
    // never runs. The address serves only as a key and does not keep the view alive.
    OnPieceViewMovedActionList[&view] = std::move(action);
}

void TessaryModel::SetPickPiece(std::shared_ptr<PieceModel> piece, std::shared_ptr<PieceContainerModel> container)
{
    // A second pick is refused and the first one stays, so the current pick has to be ended before
    // another starts.
    if (IsPicking)
    {
        engine::Log::Info("すでにピック中です");
        return;
    }
    IsPicking = true;
    PickingPiece = std::move(piece);
    FromContainer = std::move(container);
}

void TessaryModel::SetNotPickingPiece()
{
    // FromContainer keeps its value, so IsPicking tells whether a pick is under way, not that
    // pointer.
    IsPicking = false;
    PickingPiece = nullptr;
}

void TessaryModel::InCrementCacheOrder()
{
    ++_currentCacheOrder;
}

void TessaryModel::AddPieceCache(const PieceMoveCache& cache)
{
    // Records added with no increment between them share a number and form one undo step.
    _pieceMoveCaches.emplace_back(_currentCacheOrder, cache);
}

std::vector<PieceMoveCache> TessaryModel::FetchLastPieceMoveCaches()
{
    std::vector<PieceMoveCache> fetched;
    // Takes the newest step off the end, last record first. With records numbered 1, 2, 2 and the
    // current order 2, this call returns the two records of step 2 and leaves the order at 1, so
    // the next call returns the record of step 1.
    while (!_pieceMoveCaches.empty() && _pieceMoveCaches.back().first == _currentCacheOrder)
    {
        fetched.push_back(_pieceMoveCaches.back().second);
        _pieceMoveCaches.pop_back();
    }
    --_currentCacheOrder;
    return fetched;
}

void TessaryModel::ResetPuzzleByItem()
{
    // The old records describe moves on a layout that is about to be replaced.
    _pieceMoveCaches.clear();
    _currentCacheOrder = 0;
    CurrentRevertItemRemainCount.SetValue(
        services::ParameterService::I().GetIntParam(framework::Const::RevertItemCountDefault));
    if (!InitStageCache)
    {
        engine::Log::Error("ステージがキャッシュされていません");
        return;
    }
    // A picked piece is released from the finger before the pieces are snapped to their places
    // below.
    if (IsPicking)
    {
        if (PickingPiece && PickingPiece->View())
        {
            if (FingerCanvas* finger = FingerCanvas::Instance())
            {
                finger->ReleaseFromFinger(PickingPiece->View()->Object());
            }
        }
        SetNotPickingPiece();
    }
    // A working copy: each piece put back is struck off, so none is placed twice, and what remains
    // at the end had no place in the initial layout.
    std::vector<std::shared_ptr<PieceModel>> unplaced = Pieces;
    for (const InitStageEntry& entry : *InitStageCache)
    {
        PieceContainerModel* container = FindContainer(entry.ContainerUniqId);
        if (!container)
        {
            engine::Log::Error("不明なContainerが検索されました");
            continue;
        }
        std::vector<std::shared_ptr<IPieceModel>> list;
        for (const Guid& pieceId : entry.PieceUniqIds)
        {
            auto found =
                std::find_if(unplaced.begin(), unplaced.end(),
                             [&](const std::shared_ptr<PieceModel>& piece) { return piece->UniqId() == pieceId; });
            // An unknown id is left out without a gap, so the pieces after it move one place down.
            if (found == unplaced.end())
            {
                engine::Log::Error("不明なModelが検索されました");
                continue;
            }
            list.push_back(*found);
            unplaced.erase(found);
        }
        container->OverwriteContainPieces(&list);
        // Snapping comes after the overwrite because each pose depends on the piece's index and on
        // the final number of pieces.
        SnapContainPieces(*container);
    }
    // Pieces that lay in no container at setup have no place to go back to.
    std::erase_if(Pieces, [&](const std::shared_ptr<PieceModel>& piece)
                  { return std::find(unplaced.begin(), unplaced.end(), piece) != unplaced.end(); });
    StagePositionView* stage = _puzzleDto->StagePositionView();
    if (PieceContainerView* added = stage ? stage->AddedContainerView() : nullptr)
    {
        if (std::shared_ptr<PieceContainerModel> model = added->Model())
        {
            // Null empties the container.
            model->OverwriteContainPieces(nullptr);
        }
    }
}

// The pointer is borrowed from PieceContainers, which keeps the ownership; it is null for an
// unknown id.
PieceContainerModel* TessaryModel::FindContainer(const Guid& uniqId) const
{
    for (const auto& container : PieceContainers)
    {
        if (container->UniqId() == uniqId)
        {
            return container.get();
        }
    }
    return nullptr;
}

std::shared_ptr<PieceModel> TessaryModel::FindPiece(const Guid& uniqId) const
{
    for (const auto& piece : Pieces)
    {
        if (piece->UniqId() == uniqId)
        {
            return piece;
        }
    }
    return nullptr;
}

// Turns a plain interface pointer into the owning one by comparing addresses. Null, or a container
// that is not on this board, gives null.
std::shared_ptr<PieceContainerModel> TessaryModel::ContainerOf(const IPieceContainerModel* container) const
{
    for (const auto& candidate : PieceContainers)
    {
        if (candidate.get() == container)
        {
            return candidate;
        }
    }
    return nullptr;
}

void SnapContainPieces(const PieceContainerModel& container)
{
    PieceContainerView* view = container.View();
    const PieceCollection* pieces = container.ContainPieces();
    if (!view || !pieces)
    {
        return;
    }
    const int count = pieces->Count();
    for (int i = 0; i < count; ++i)
    {
        // A piece without a view is skipped but still counts, so the others keep their places.
        if (PieceView* piece = (*pieces)[i]->View())
        {
            // The pose is asked for with the total as well as the index, so all pieces are placed
            // anew, not just the top one.
            const PiecePose pose = view->GetPiecePutPositionAndRotation(i, count);
            piece->SetPositionAndRotation(pose.Position, pose.Rotation, view);
        }
    }
}

} // namespace puzzle
