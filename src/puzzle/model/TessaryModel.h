// The board state of one stage: the containers and pieces, the held piece, the undo history, the item
// counts and the rule switches fixed at setup. The stage presenter takes every rule decision on it alone, at
// the moment of a touch, while the views may still be moving.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/async/ReactiveProperty.h"
#include "engine/async/Stream.h"
#include "engine/scene/Ref.h"
#include "puzzle/model/PieceContainerModel.h"
#include "puzzle/model/PieceModel.h"
#include "puzzle/model/PieceMoveCache.h"
#include "puzzle/model/PuzzleDTO.h"

namespace puzzle
{

class PieceView;

class TessaryModel : public engine::Lifetime
{
public:
    // One container's layout right after setup.
    struct InitStageEntry
    {
        Guid ContainerUniqId;
        std::vector<Guid> PieceUniqIds;
    };

    // Reads the rule switches of the stage: outside the creative-recording scene the warnings ask the player
    // service, and the four rules ask the parameter service.
    TessaryModel(std::shared_ptr<const puzzle::PuzzleDTO> dto,
                 std::vector<std::shared_ptr<PieceContainerModel>> pieceContainers,
                 std::vector<std::shared_ptr<PieceModel>> pieces);

    // Template order; the added container is appended at its first use.
    std::vector<std::shared_ptr<PieceContainerModel>> PieceContainers;
    // Creation order: row by row, bottom to top.
    std::vector<std::shared_ptr<PieceModel>> Pieces;
    bool IsPicking = false;
    // Null while nothing is held.
    std::shared_ptr<PieceModel> PickingPiece;
    // Meaningful only while holding.
    std::shared_ptr<PieceContainerModel> FromContainer;
    // Empty until the presenter caches it at setup.
    std::optional<std::vector<InitStageEntry>> InitStageCache;
    engine::ReactiveProperty<int> CurrentRevertItemRemainCount{0};
    engine::ReactiveProperty<int> CurrentAddContainerItemRemainCount{0};
    int CurrentAddedContainerCount = 0;
    int CurrentResetCount = 0;
    // Seconds left before a reset may show an advertisement again.
    float CurrentResetInterval = 0;
    // At most one pending landing action per piece view; see RegisterLandingAction.
    std::unordered_map<const PieceView*, std::function<void()>> OnPieceViewMovedActionList;
    bool IsAddContainerGuideStage = false;
    // Once per accepted put.
    engine::Subject<engine::Unit> OnMovedPiece;
    bool EnableWarningSameColor = false;
    bool EnableWarningMaximum = false;
    bool EnableSameColorRule = false;
    bool EnableContinuousPieceMove = false;
    bool EnableTutorialFullIcon = false;
    bool EnableIconGuideForWrongMove = false;
    bool IconGuideForWrongMoveActiveFlag = false;
    bool IsCR = false;

    const puzzle::PuzzleDTO& PuzzleDTO() const { return *_puzzleDto; }
    // Records, not touches: the buttons only ask whether the history is empty.
    int CacheOrderCount() const { return static_cast<int>(_pieceMoveCaches.size()); }
    int CurrentCacheOrder() const { return _currentCacheOrder; }
    bool IsReachedMaxAddContainer() const;

    // Subscribes, for each container view's lifetime, to its landing stream; a landing runs and removes the
    // pending action of the landed piece.
    void Bind();
    // The newest action of a piece view replaces an older one whose landing was cut short (by a pick, an
    // undo, a reset or a re-layout), so the latest touch's clear check is the one that runs.
    void RegisterLandingAction(const PieceView& view, std::function<void()> action);

    // Logs and changes nothing while a piece is already held.
    void SetPickPiece(std::shared_ptr<PieceModel> piece, std::shared_ptr<PieceContainerModel> container);
    // FromContainer keeps its value.
    void SetNotPickingPiece();
    void InCrementCacheOrder();
    // Under the current order number.
    void AddPieceCache(const PieceMoveCache& cache);
    // The records of the newest touch, newest first; the order number drops by one even when there are none.
    std::vector<PieceMoveCache> FetchLastPieceMoveCaches();
    // Back to the layout cached at setup: history, undo count, held piece, every container and its views.
    void ResetPuzzleByItem();

    PieceContainerModel* FindContainer(const Guid& uniqId) const;
    std::shared_ptr<PieceModel> FindPiece(const Guid& uniqId) const;
    // The model of that container view, or null.
    std::shared_ptr<PieceContainerModel> ContainerOf(const IPieceContainerModel* container) const;

private:
    std::shared_ptr<const puzzle::PuzzleDTO> _puzzleDto;
    // Newest on top (the back).
    std::vector<std::pair<int, PieceMoveCache>> _pieceMoveCaches;
    int _currentCacheOrder = 0;
};

// Snaps every piece view of a container model to its slot for the model's count, filed under its view.
void SnapContainPieces(const PieceContainerModel& container);

} // namespace puzzle
