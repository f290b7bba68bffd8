// One container on the rack: where its pieces sit (its slots, bottom first), where flights enter and leave
// (the move waypoint) and where a lifted piece hovers (the selected point). It keeps its own list of the
// piece views it holds, which runs behind the model while pieces are in the air, shows its clear effects
// when it looks complete, forwards touches, and announces every landing.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/async/Stream.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "puzzle/input/ITouchTarget.h"

namespace engine
{
class MeshRenderer;
class ParticleEmitter;
class SceneObject;
} // namespace engine

namespace puzzle
{

class PieceContainerModel;
class PieceView;

// A world position and rotation.
struct PiecePose
{
    glm::vec3 Position{0};
    glm::quat Rotation{1, 0, 0, 0};
};

class PieceContainerView : public engine::Component, public ITouchTarget
{
public:
    // What the stage template wires in; the separators, the show effect and the clear effects may be missing.
    struct Parts
    {
        engine::SceneObject* PieceSelectedPoint = nullptr;
        engine::SceneObject* PieceMoveWaypoint = nullptr;
        // Bottom slot first.
        std::vector<engine::SceneObject*> PiecePutPositions;
        engine::SceneObject* ClearEffectsContainer = nullptr;
        engine::ParticleEmitter* ShowEffect = nullptr;
        engine::SceneObject* ExpandedSeparatorLeft = nullptr;
        engine::SceneObject* ExpandedSeparatorRight = nullptr;
        std::vector<engine::MeshRenderer*> TutorialFocusRenderers;
    };
    void SetParts(const Parts& parts);

    // Null until Setup.
    const std::shared_ptr<PieceContainerModel>& Model() const { return _model; }
    glm::vec3 PieceSelectedPoint() const;
    glm::vec3 PieceMoveWaypoint() const;
    // Bottom first; may hold pieces the model no longer counts, after the ones it does.
    const std::vector<engine::Ref<PieceView>>& ContainPieces() const { return _containPieces; }
    // The number of slots, S.
    int SlotCount() const { return static_cast<int>(_piecePutPositions.size()); }

    // Binds the model and snaps its pieces into their slots; touches are enabled from here on.
    void Setup(std::shared_ptr<PieceContainerModel> pieceContainerModel);
    // The left divider shows unless this is a row's leftmost container, the right one unless its rightmost.
    void UpdateSeparatorsVisibility(bool isLeft, bool isRight);
    void SetTouchEnabled(bool touchEnabled) { _touchEnabled = touchEnabled; }
    bool TouchEnabled() const { return _touchEnabled; }
    void OnTouch() override;

    // The pose of piece `index` among `totalCount` (the view list's count when not given): with the top-push
    // rule the pieces fill the topmost slots. The slot is kept inside 0..S-1 whatever the caller passes, so a
    // burst of taps that briefly puts more pieces in the list than there are slots stacks them on the end
    // slot instead of reading past it.
    PiecePose GetPiecePutPositionAndRotation(int index, std::optional<int> totalCount = std::nullopt) const;
    PiecePose GetLastPiecePutPositionAndRotation() const;
    // Every piece of the list that is not busy slides to its slot.
    void AlignContainPieces(float duration, int ease, std::optional<int> totalCount = std::nullopt);

    // Complete in the model, holding exactly its capacity in the list, all of one kind.
    bool LooksComplete() const;
    bool ClearEffectsShown() const;
    void CheckEnableClearEffect();
    void CheckDisableClearEffect();
    // Puffs at the topmost `depth` slots' lowest one, where a grown extra container's new seat appears.
    void PlayShowEffect(int depth);

    // Appends, then orders the list: model pieces by their model index, the others after them, the one
    // nearest the waypoint last.
    void AddPiece(PieceView& pieceView);
    void RemovePiece(PieceView& pieceView);
    // -1 when absent.
    int IndexOf(const PieceView& pieceView) const;

    void EnableTutorialFocus(bool topOnly);
    void DisableTutorialFocus(bool exceptTop);

    // Emits each piece view whose put has just completed here.
    engine::Observable<PieceView*> OnFinishMoveToContainer() const { return _onFinishMoveToContainer.AsObservable(); }
    // Called by the landing piece view.
    void NotifyFinishMoveToContainer(PieceView& pieceView) { _onFinishMoveToContainer.OnNext(&pieceView); }

    void OnDestroyed() override;

private:
    void SetClearEffectsActive(bool active);
    void SortContainPieces();

    std::shared_ptr<PieceContainerModel> _model;
    engine::Ref<engine::SceneObject> _pieceSelectedPoint;
    engine::Ref<engine::SceneObject> _pieceMoveWaypoint;
    std::vector<engine::Ref<engine::SceneObject>> _piecePutPositions;
    engine::Ref<engine::SceneObject> _clearEffectsContainer;
    engine::Ref<engine::ParticleEmitter> _showEffect;
    engine::Ref<engine::SceneObject> _expandedSeparatorLeft;
    engine::Ref<engine::SceneObject> _expandedSeparatorRight;
    std::vector<engine::Ref<engine::MeshRenderer>> _tutorialFocusRenderers;
    engine::Subject<PieceView*> _onFinishMoveToContainer;
    engine::Tween _clearEffectTween;
    std::vector<engine::Ref<PieceView>> _containPieces;
    bool _touchEnabled = false;
};

} // namespace puzzle
