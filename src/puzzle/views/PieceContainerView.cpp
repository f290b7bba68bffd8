/*
 * Shows one container of the board: where its pieces stand, which piece views it holds, and the
 * effects that go with filling it. The model gives the order of the pieces, while the view keeps
 * its own list, changed as piece views are added and removed, so the two can differ for a while.
 * Positions are worked out from a slot index and a total, and the clear effect waits until model
 * and list agree. Switches of that effect go through one cached delayed call, so the latest
 * request wins. Touches are passed on to the input manager.
 */
#include "puzzle/views/PieceContainerView.h"

#include <algorithm>
#include <limits>

#include "engine/motion/ParticleEmitter.h"
#include "engine/motion/Tweens.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "framework/Const.h"
#include "framework/managers/LKAudioManager.h"
#include "framework/managers/LKVibrateManager.h"
#include "puzzle/Layers.h"
#include "puzzle/Tuning.h"
#include "puzzle/input/InGameInputManager.h"
#include "puzzle/model/PieceContainerModel.h"
#include "puzzle/views/PieceView.h"
#include "services/ParameterService.h"

namespace puzzle
{

void PieceContainerView::SetParts(const Parts& parts)
{
    _pieceSelectedPoint = parts.PieceSelectedPoint;
    _pieceMoveWaypoint = parts.PieceMoveWaypoint;
    // The order matters: a piece's place is looked up by index in this list, and its length is the
    // number of slots.
    _piecePutPositions.assign(parts.PiecePutPositions.begin(), parts.PiecePutPositions.end());
    _clearEffectsContainer = parts.ClearEffectsContainer;
    _showEffect = parts.ShowEffect;
    _expandedSeparatorLeft = parts.ExpandedSeparatorLeft;
    _expandedSeparatorRight = parts.ExpandedSeparatorRight;
    _tutorialFocusRenderers.assign(parts.TutorialFocusRenderers.begin(), parts.TutorialFocusRenderers.end());
}

// Falls back to the container's own position when no point was wired, as PieceMoveWaypoint does
// too, so callers always get a usable place.
glm::vec3 PieceContainerView::PieceSelectedPoint() const
{
    const engine::SceneObject* point = _pieceSelectedPoint.Get();
    return point ? point->GetTransform().Position() : GetTransform().Position();
}

glm::vec3 PieceContainerView::PieceMoveWaypoint() const
{
    const engine::SceneObject* point = _pieceMoveWaypoint.Get();
    return point ? point->GetTransform().Position() : GetTransform().Position();
}

void PieceContainerView::Setup(std::shared_ptr<PieceContainerModel> pieceContainerModel)
{
    _model = std::move(pieceContainerModel);
    if (const PieceCollection* pieces = _model ? _model->ContainPieces() : nullptr)
    {
        // The model's count is handed over as the total because this method has not filled the
        // view's own list, whose size would be the default and could shift the slots. A piece
        // without a view is skipped but still takes up its index.
        const int count = pieces->Count();
        for (int i = 0; i < count; ++i)
        {
            if (PieceView* piece = (*pieces)[i]->View())
            {
                const PiecePose pose = GetPiecePutPositionAndRotation(i, count);
                piece->SetPositionAndRotation(pose.Position, pose.Rotation, this);
            }
        }
    }
    if (engine::SceneObject* point = _pieceSelectedPoint.Get())
    {
        const services::ParameterService& parameters = services::ParameterService::I();
        const glm::vec3 offset(parameters.GetParam(framework::Const::SelectingPiecePositionOffsetX),
                               parameters.GetParam(framework::Const::SelectingPiecePositionOffsetY),
                               parameters.GetParam(framework::Const::SelectingPiecePositionOffsetZ));
        // The tuned offset is added to the point's local position instead of replacing it, so the
        // authored place still counts.
        point->GetTransform().SetLocalPosition(point->GetTransform().LocalPosition() + offset);
    }
    // A delayed switch still pending from before would otherwise turn the effects on after they
    // are hidden here.
    _clearEffectTween.Kill();
    if (engine::SceneObject* effects = _clearEffectsContainer.Get())
    {
        effects->SetActive(false);
    }
    _touchEnabled = true;
}

// The flags tell on which side no separator is wanted: with true and false the left one goes and
// the right one shows.
void PieceContainerView::UpdateSeparatorsVisibility(bool isLeft, bool isRight)
{
    if (engine::SceneObject* left = _expandedSeparatorLeft.Get())
    {
        left->SetActive(!isLeft);
    }
    if (engine::SceneObject* right = _expandedSeparatorRight.Get())
    {
        right->SetActive(!isRight);
    }
}

// The input manager is given the model, not this view. While touches are disabled, or when there
// is no input manager, the touch is dropped without a trace.
void PieceContainerView::OnTouch()
{
    if (!_touchEnabled)
    {
        return;
    }
    if (InGameInputManager* input = InGameInputManager::Instance())
    {
        input->TouchPieceContainer(_model.get());
    }
}

// Turns a piece's index into a slot, either counted from slot 0 or pushed to the far end. With 4
// slots and 2 pieces, indices 0 and 1 give slots 0 and 1, or 2 and 3 when PushPieceTop is set. The
// rotation is the container's own in every case.
PiecePose PieceContainerView::GetPiecePutPositionAndRotation(int index, std::optional<int> totalCount) const
{
    const int slots = SlotCount();
    const glm::quat rotation = GetTransform().Rotation();
    if (slots == 0)
    {
        return {GetTransform().Position(), rotation};
    }
    const int total = totalCount.value_or(static_cast<int>(_containPieces.size()));
    int slot = Tuning().PushPieceTop ? index + slots - total : index;
    // Keeps an index beyond the slots on the nearest one: pushed to the top with 4 slots and a
    // total of 0, index 0 would come out as 4 and becomes 3.
    slot = std::clamp(slot, 0, slots - 1);
    const engine::SceneObject* position = _piecePutPositions[static_cast<size_t>(slot)].Get();
    return {position ? position->GetTransform().Position() : GetTransform().Position(), rotation};
}

PiecePose PieceContainerView::GetLastPiecePutPositionAndRotation() const
{
    // Passing the slot count as the total cancels the shift of PushPieceTop, so both modes give
    // the last slot; with 4 slots, 3 + 4 - 4 is still 3.
    return GetPiecePutPositionAndRotation(SlotCount() - 1, SlotCount());
}

void PieceContainerView::AlignContainPieces(float duration, int ease, std::optional<int> totalCount)
{
    // A caller may name another total than the list's size, to lay the pieces out for a count that
    // the list does not have yet or no longer has.
    const int total = totalCount.value_or(static_cast<int>(_containPieces.size()));
    // A copy: an aligning piece never changes the list, but a snap from a callback could.
    const std::vector<engine::Ref<PieceView>> pieces = _containPieces;
    for (size_t i = 0; i < pieces.size(); ++i)
    {
        if (PieceView* piece = pieces[i].Get())
        {
            const PiecePose pose = GetPiecePutPositionAndRotation(static_cast<int>(i), total);
            piece->AlignIfPossible(pose.Position, pose.Rotation, duration, ease);
        }
    }
}

bool PieceContainerView::LooksComplete() const
{
    // The model being cleared is not enough: the view's list must also hold the full number of
    // pieces, so the effect does not start before the views have been added.
    if (!_model || !_model->IsCleared() || static_cast<int>(_containPieces.size()) != _model->MaxPieceCount())
    {
        return false;
    }
    // -1 stands for no piece seen yet. Colours 2, 2, 2 pass, while 2, 2, 3 fails at the third
    // piece; a destroyed piece fails as well.
    int kind = -1;
    for (const auto& ref : _containPieces)
    {
        const PieceView* piece = ref.Get();
        if (!piece || (kind >= 0 && piece->ColorId() != kind))
        {
            return false;
        }
        kind = piece->ColorId();
    }
    return true;
}

bool PieceContainerView::ClearEffectsShown() const
{
    const engine::SceneObject* effects = _clearEffectsContainer.Get();
    return effects && effects->ActiveSelf();
}

// Can only switch the effects on, just as CheckDisableClearEffect can only switch them off, so a
// caller picks the direction and a state that does not fit it changes nothing.
void PieceContainerView::CheckEnableClearEffect()
{
    if (LooksComplete())
    {
        SetClearEffectsActive(true);
    }
}

void PieceContainerView::CheckDisableClearEffect()
{
    if (!LooksComplete())
    {
        SetClearEffectsActive(false);
    }
}

// Switching on waits for the tuned time, switching off has no delay. Asking again for "on" before
// it has happened restarts the wait: with a delay of 1 s, calls at 0 and 0.4 s show the effects at
// 1.4 s.
void PieceContainerView::SetClearEffectsActive(bool active)
{
    engine::SceneObject* effects = _clearEffectsContainer.Get();
    if (!effects)
    {
        return;
    }
    if (effects->ActiveSelf() == active)
    {
        // A pending switch the other way is dropped.
        _clearEffectTween.Kill();
        return;
    }
    const float delay = active ? Tuning().ContainerWaitingForConfettiTime : 0.0f;
    _clearEffectTween.Kill();
    // The call fires later, so it holds a ref and gives up if the effects object is gone by then.
    engine::Ref<engine::SceneObject> target(effects);
    _clearEffectTween =
        engine::Tweens::DelayedCall(*this, delay,
                                    [target, active]
                                    {
                                        engine::SceneObject* object = target.Get();
                                        if (!object)
                                        {
                                            return;
                                        }
                                        object->SetActive(active);
                                        // Vibration and sound belong to the completion alone;
                                        // hiding the effects is silent.
                                        if (!active)
                                        {
                                            return;
                                        }
                                        if (framework::LKVibrateManager* vibrate = framework::LKVibrateManager::I())
                                        {
                                            vibrate->PlayHaptic(framework::HapticTimingType::OnPieceContainerClear);
                                        }
                                        if (framework::LKAudioManager* audio = framework::LKAudioManager::I())
                                        {
                                            audio->PlayPieceContainerClearSe();
                                        }
                                    });
}

void PieceContainerView::PlayShowEffect(int depth)
{
    engine::ParticleEmitter* effect = _showEffect.Get();
    if (!effect || SlotCount() == 0)
    {
        return;
    }
    // Depth counts back from the last slot, starting at 1: with 4 slots, depth 1 is slot 3 and
    // depth 4 is slot 0. Depth 0 would give 4 and is held at 3.
    const int slot = std::clamp(SlotCount() - depth, 0, SlotCount() - 1);
    if (const engine::SceneObject* position = _piecePutPositions[static_cast<size_t>(slot)].Get())
    {
        effect->GetTransform().SetPosition(position->GetTransform().Position());
    }
    effect->Object().SetActive(true);
    effect->Play();
}

void PieceContainerView::AddPiece(PieceView& pieceView)
{
    // Adding a piece twice keeps one entry, but the list is sorted either way, since the model's
    // order may have changed in between.
    if (IndexOf(pieceView) < 0)
    {
        _containPieces.emplace_back(pieceView);
    }
    SortContainPieces();
}

void PieceContainerView::SortContainPieces()
{
    // Has to come before the sort, whose comparison dereferences every ref.
    std::erase_if(_containPieces, [](const engine::Ref<PieceView>& piece) { return !piece; });
    const PieceCollection* pieces = _model ? _model->ContainPieces() : nullptr;
    const int modelCount = pieces ? pieces->Count() : 0;
    const glm::vec3 waypoint = PieceMoveWaypoint();
    // Pieces the model knows come first, by their index there. The others follow, farthest from
    // the waypoint first: with 2 model pieces, strays at distances 3 and 1 get the keys (2, -9)
    // and (2, -1), so the one at 3 comes earlier.
    const auto keyOf = [&](const PieceView& piece) -> std::pair<int, float>
    {
        if (pieces)
        {
            for (int i = 0; i < modelCount; ++i)
            {
                if ((*pieces)[i]->View() == &piece)
                {
                    return {i, -1.0f};
                }
            }
        }
        const glm::vec3 away = piece.GetTransform().Position() - waypoint;
        return {modelCount, -glm::dot(away, away)};
    };
    std::stable_sort(_containPieces.begin(), _containPieces.end(),
                     [&](const engine::Ref<PieceView>& a, const engine::Ref<PieceView>& b)
                     { return keyOf(*a) < keyOf(*b); });
}

void PieceContainerView::RemovePiece(PieceView& pieceView)
{
    // The remaining pieces keep their order, so no sort is needed; a piece that is not in the list
    // changes nothing.
    std::erase_if(_containPieces, [&](const engine::Ref<PieceView>& piece) { return piece.Get() == &pieceView; });
}

int PieceContainerView::IndexOf(const PieceView& pieceView) const
{
    for (size_t i = 0; i < _containPieces.size(); ++i)
    {
        if (_containPieces[i].Get() == &pieceView)
        {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void PieceContainerView::EnableTutorialFocus(bool)
{
    for (const auto& renderer : _tutorialFocusRenderers)
    {
        if (engine::MeshRenderer* target = renderer.Get())
        {
            // Only the layer changes, which lets a camera be set to draw these renderers apart
            // from the rest of the scene.
            target->Object().SetLayer(Layers::NameToLayer(framework::Const::TutorialFocusLayer));
        }
    }
}

void PieceContainerView::DisableTutorialFocus(bool)
{
    for (const auto& renderer : _tutorialFocusRenderers)
    {
        if (engine::MeshRenderer* target = renderer.Get())
        {
            // Goes back to the default layer, not to a remembered one, so these renderers are
            // expected to live on that layer outside the tutorial.
            target->Object().SetLayer(Layers::NameToLayer(framework::Const::DefaultLayer));
        }
    }
}

void PieceContainerView::OnDestroyed()
{
    // Drops a switch still waiting, so a container that is going away does not set off its
    // vibration and sound.
    _clearEffectTween.Kill();
    _onFinishMoveToContainer.Dispose();
}

} // namespace puzzle
