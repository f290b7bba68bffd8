/*
 * Moves one piece between containers, dresses it in a skin and covers or uncovers it. A put flies
 * the piece from the source's waypoint to the destination's, enters it in the destination's list
 * there, drops it into a slot and then tells the container it has landed. Picks, puts and slides
 * share the tweens that KillMotion ends, and _isPickingUp holds off realignment from a pick until
 * a put or a snap. Setup comes before UpdateSkin, which takes over the pose of the skin in place.
 */
#include "puzzle/views/PieceView.h"

#include <fmt/format.h>

#include "engine/Log.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "framework/Const.h"
#include "framework/managers/LKAudioManager.h"
#include "framework/managers/LKVibrateManager.h"
#include "puzzle/Tuning.h"
#include "puzzle/views/PieceContainerView.h"
#include "puzzle/views/PieceSkinView.h"
#include "services/ParameterService.h"
#include "services/SkinService.h"

namespace puzzle
{
namespace
{
// Compared with squared distances, so two points count as the same when they are within 0.01 units
// of each other.
constexpr float kNear = 0.0001f;

const engine::Template* FindSkinTemplate(const std::string& name)
{
    return engine::Resources::FindTemplate(framework::Const::FormatPath(framework::Const::PiecesPath, name));
}

// Numbers are padded to at least two digits: skin 3 and piece 12 give "Skin 03/Piece 12".
std::string DefaultSkinPieceName(int skinId, int pieceId)
{
    return fmt::format("Skin {0:02}/Piece {1:02}", skinId, pieceId);
}

// The flight faces where it goes; straight up or down there is no heading, so the piece keeps its facing.
glm::vec3 UpFor(glm::vec3 direction)
{
    const glm::vec3 up(0, 1, 0);
    const float length = glm::length(direction);
    // A dot product above 0.999 means within about 2.6 degrees of vertical, where y is nearly
    // parallel to the direction and cannot fix the roll, so z serves instead. The length test
    // comes first so that a zero direction is not divided.
    if (length < 1e-5f || std::abs(glm::dot(direction / length, up)) > 0.999f)
    {
        return {0, 0, 1};
    }
    return up;
}
void Haptic(framework::HapticTimingType type)
{
    if (framework::LKVibrateManager* vibrate = framework::LKVibrateManager::I())
    {
        vibrate->PlayHaptic(type);
    }
}
} // namespace

void PieceView::SetParts(const Parts& parts)
{
    _pieceScaleOrigin = parts.PieceScaleOrigin;
    _hiddenPlaceholderScaleOrigin = parts.HiddenPlaceholderScaleOrigin;
    _plainSkin = parts.PlainSkin;
}

bool PieceView::IsMoving() const
{
    return _moveTween.IsActive() || _alignTween.IsActive() || _moveDelayTween.IsActive();
}

std::string PieceView::SkinPieceName(int skinId, int pieceId)
{
    // The skin's own name for the piece when the master lists one, else the usual pattern.
    std::string name;
    if (const std::optional<data::game::SkinPieceDTO> row = services::SkinService::I().GetSkinPiece(skinId, pieceId))
    {
        name = row->Name;
    }
    return name.empty() ? DefaultSkinPieceName(skinId, pieceId) : name;
}

int PieceView::DefaultSkinId()
{
    const int id = services::ParameterService::I().GetIntParam(framework::Const::DefaultSkinId);
    return id > 0 ? id : FirstSkinId;
}

const engine::Template* PieceView::LoadSkinPieceTemplate(int skinId, int pieceId)
{
    const std::string name = SkinPieceName(skinId, pieceId);
    if (const engine::Template* found = FindSkinTemplate(name))
    {
        return found;
    }
    engine::Log::Error("指定したパス: " + framework::Const::FormatPath(framework::Const::PiecesPath, name) +
                       " のオブジェクトがありませんでした");
    // The default skin dresses every kind; its piece stands in for the missing one.
    const int fallback = DefaultSkinId();
    // A miss in the default skin itself is not looked up again; null goes back to MakeSkin, which
    // turns to the plain skin.
    if (skinId != fallback)
    {
        return FindSkinTemplate(SkinPieceName(fallback, pieceId));
    }
    return nullptr;
}

// Builds a skin for the current _colorId, under the scale origin when there is one so that
// SetHidden scales it too. The caller must pose it, store it in _skin and destroy the skin it
// replaces.
PieceSkinView& PieceView::MakeSkin(int skinId)
{
    engine::SceneObject* parent = _pieceScaleOrigin.Get();
    if (!parent)
    {
        parent = &Object();
    }
    const engine::Template* source = LoadSkinPieceTemplate(skinId, _colorId);
    if (!source)
    {
        source = _plainSkin;
    }
    engine::SceneObject* made = nullptr;
    if (source)
    {
        made = &engine::Resources::Instantiate(*source, parent);
    }
    else
    {
        // Nothing to show at all: an empty skin keeps the piece's operations working.
        made = &parent->CreateChild("Skin");
    }
    PieceSkinView* skin = made->GetComponent<PieceSkinView>();
    if (!skin)
    {
        skin = &made->AddComponent<PieceSkinView>();
    }
    return *skin;
}

void PieceView::Setup(int skinId, int colorId)
{
    // MakeSkin reads _colorId, so it has to be set before the skin is made.
    _colorId = colorId;
    if (PieceSkinView* old = _skin.Get())
    {
        engine::World::I().Destroy(old->Object());
    }
    PieceSkinView& skin = MakeSkin(skinId);
    skin.Setup(glm::vec3(0), glm::quat(1, 0, 0, 0));
    _skin = skin;
    SetHidden(false, false);
}

// Changes the look but not the kind, since _colorId stays. The new skin hangs under the same
// parent, whose scale is untouched, and the old one is destroyed last because its pose is copied
// first.
void PieceView::UpdateSkin(int skinId)
{
    PieceSkinView* old = _skin.Get();
    if (!old)
    {
        engine::Log::Error("UpdateSkin の前に Setup してください");
        return;
    }
    PieceSkinView& skin = MakeSkin(skinId);
    skin.Setup(*old);
    _skin = skin;
    engine::World::I().Destroy(old->Object());
}

void PieceView::PlaySkinState(const std::string& state)
{
    if (PieceSkinView* skin = _skin.Get())
    {
        skin->Play(state);
    }
}

void PieceView::KillMotion()
{
    _moveTween.Kill();
    _alignTween.Kill();
    _moveDelayTween.Kill();
}

void PieceView::PickFromContainer(PieceContainerView* currentContainer, bool withMove)
{
    KillMotion();
    // Set even when nothing is animated: AlignIfPossible then leaves the piece alone until
    // PutToContainer or SetPositionAndRotation clears the flag.
    _isPickingUp = true;
    UpdateCurrentContainer(currentContainer);
    if (withMove && currentContainer)
    {
        const ParameterData& tuning = Tuning();
        const glm::quat topRotation = currentContainer->GetLastPiecePutPositionAndRotation().Rotation;
        engine::Transform& transform = GetTransform();
        engine::Sequence lift = engine::Tweens::NewSequence(*this);
        lift.OnStart([this] { PlaySkinState("Standing"); });
        lift.Append(engine::Tweens::Move(*this, transform, currentContainer->PieceSelectedPoint(),
                                         tuning.PickUpPieceDuration)
                        .Eased(tuning.PickUpPieceEase))
            .Join(engine::Tweens::Rotate(*this, transform, topRotation, tuning.PickUpPieceDuration)
                      .Eased(tuning.PickUpPieceEase));
        if (PieceSkinView* skin = _skin.Get())
        {
            // The sway outlasts the lift by half: a lift of 0.2 comes with a sway of 0.3, and the
            // sequence in _moveTween lasts as long as the sway.
            lift.Join(skin->DOSway(tuning.PickUpPieceDuration * 1.5f));
        }
        lift.Play();
        _moveTween = lift;
    }
    engine::Tweens::DelayedCall(*this, Tuning().PickUpPieceSEDelay,
                                []
                                {
                                    Haptic(framework::HapticTimingType::OnPickPiece);
                                    if (framework::LKAudioManager* audio = framework::LKAudioManager::I())
                                    {
                                        audio->PlayPickSe();
                                    }
                                });
}

// A new delayed put replaces one still waiting. The containers are held as Refs because they may
// go away during the delay: without a destination nothing happens, and without a source the flight
// is skipped.
void PieceView::PutToContainerDelayed(float delay, PieceContainerView* src, PieceContainerView* dest, int index)
{
    _moveDelayTween.Kill();
    engine::Ref<PieceContainerView> from(src);
    engine::Ref<PieceContainerView> to(dest);
    _moveDelayTween = engine::Tweens::DelayedCall(*this, delay,
                                                  [this, from, to, index]
                                                  {
                                                      if (to)
                                                      {
                                                          PutToContainer(from.Get(), to.Get(), index);
                                                      }
                                                  });
}

// Queues the whole trip as one sequence: to the source's waypoint, across to the destination's,
// then into the slot. With a null source, or the same container on both sides, only the drop
// remains. The drop treats the piece as the last of index + 1.
void PieceView::PutToContainer(PieceContainerView* src, PieceContainerView* dest, int index)
{
    if (!dest)
    {
        return;
    }
    if (!src)
    {
        src = dest;
    }
    // _moveDelayTween is not killed here, since a delayed put arrives from inside that tween's own
    // callback.
    _moveTween.Kill();
    _alignTween.Kill();
    _isPickingUp = false;
    const ParameterData& tuning = Tuning();
    engine::Transform& transform = GetTransform();
    engine::Sequence put = engine::Tweens::NewSequence(*this);
    put.OnStart([this] { PlaySkinState("Running"); });

    if (dest != src)
    {
        const glm::vec3 from = src->PieceMoveWaypoint();
        const glm::vec3 to = dest->PieceMoveWaypoint();
        const glm::vec3 here = transform.Position();
        const glm::vec3 gap = here - from;
        const float toWaypoint = glm::dot(gap, gap) > kNear ? tuning.MovePieceDurationToWaypoint : 0.0f;
        put.Append(engine::Tweens::Move(*this, transform, from, toWaypoint).Eased(engine::Ease::Linear))
            .Join(
                engine::Tweens::Rotate(*this, transform, src->GetLastPiecePutPositionAndRotation().Rotation, toWaypoint)
                    .Eased(engine::Ease::Linear));
        engine::Log::Info(
            fmt::format("({:.2f}, {:.2f}, {:.2f}):({:.2f}, {:.2f}, {:.2f})", here.x, here.y, here.z, to.x, to.y, to.z));
        // The look target is the destination mirrored through the starting position: starting at x
        // = 1 with the destination at x = 4, it lies at x = -2, on the far side from where the
        // piece is heading.
        const glm::vec3 away = here + (here - to);
        put.Append(
               engine::Tweens::Move(*this, transform, to, CalculateMoveDuration(from, to)).Eased(engine::Ease::Linear))
            .Join(engine::Tweens::LookAt(*this, transform, away, 0, UpFor(away - from)).Eased(engine::Ease::Linear));
    }

    engine::Ref<PieceContainerView> target(dest);
    put.AppendCallback(
        [this, target]
        {
            PieceContainerView* container = target.Get();
            if (!container)
            {
                return;
            }
            // The piece changes lists here, at the destination's waypoint, and not when the put
            // was requested. It must be in the new list before AlignContainPieces runs, so that
            // the others are placed with it counted.
            UpdateCurrentContainer(container);
            const ParameterData& now = Tuning();
            container->AlignContainPieces(now.PutPiecePushPieceDuration, now.PutPiecePushPieceEase);
            engine::Tweens::DelayedCall(*this, now.PutPieceSEDelay,
                                        []
                                        {
                                            if (framework::LKAudioManager* audio = framework::LKAudioManager::I())
                                            {
                                                audio->PlayPutSe();
                                            }
                                            Haptic(framework::HapticTimingType::OnPutPiece);
                                        });
        });

    // With the top-push rule the drop always ends in the top slot; the others have sunk by one. The piece
    // turns to the slot's own rotation on the way down, so that it lands facing the way its lane does; the
    // look through the origin, away from the slot, is taken at the drop's first step and given up at once
    // to that turn, which started from where the piece faced before it.
    const PiecePose slot = dest->GetPiecePutPositionAndRotation(index, index + 1);
    put.Append(engine::Tweens::Move(*this, transform, slot.Position, tuning.PutPieceDuration)
                   .Eased(tuning.PutPieceMoveEase))
        .Join(engine::Tweens::Rotate(*this, transform, slot.Rotation, tuning.PutPieceDuration)
                  .Eased(tuning.PutPieceRotateEase))
        .Join(engine::Tweens::LookAt(*this, transform, -slot.Position, 0, UpFor(-slot.Position - slot.Position)));
    put.AppendCallback([this] { PlaySkinState("Sitting"); });
    put.OnComplete(
        [this, target]
        {
            // The move has ended and must not hold back the realignment below.
            _moveTween = {};
            PieceContainerView* container = target.Get();
            if (!container)
            {
                return;
            }
            const int at = container->IndexOf(*this);
            // The piece has left this container's list in the meantime, so no landing is
            // announced.
            if (at < 0)
            {
                return;
            }
            const ParameterData& now = Tuning();
            // The drop aimed at a slot worked out when the put was requested. The list may have
            // changed since, so the place is looked up again with the current count and the piece
            // slides on from there.
            const PiecePose pose = container->GetPiecePutPositionAndRotation(at);
            AlignIfPossible(pose.Position, pose.Rotation, now.PutPiecePushPieceDuration, now.PutPiecePushPieceEase);
            container->NotifyFinishMoveToContainer(*this);
        });
    put.Play();
    _moveTween = put;
}

// Brings the piece to the waypoint of dest, then passes that container to PutToContainer as both
// source and destination, which leaves out the flight and keeps the drop.
void PieceView::ReleaseToContainer(PieceContainerView* dest, int index, float duration, int ease)
{
    if (!dest)
    {
        return;
    }
    KillMotion();
    engine::Ref<PieceContainerView> target(dest);
    _moveTween = engine::Tweens::Move(*this, GetTransform(), dest->PieceMoveWaypoint(), duration)
                     .Eased(ease)
                     .OnComplete(
                         [this, target, index]
                         {
                             _moveTween = {};
                             if (PieceContainerView* container = target.Get())
                             {
                                 PutToContainer(container, container, index);
                             }
                         });
}

// In Duration mode each leg longer than 0.01 units takes the same time. In Speed mode the time
// grows with distance, so 6 units at speed 12 take 0.5, and a speed of zero or less gives 0
// instead of a division by zero.
float PieceView::CalculateMoveDuration(glm::vec3 a, glm::vec3 b)
{
    const ParameterData& tuning = Tuning();
    const glm::vec3 gap = a - b;
    const float squared = glm::dot(gap, gap);
    switch (tuning.MovePieceSpeedType)
    {
    case MovePieceSpeedType::Duration:
        return squared > kNear ? tuning.MovePieceDuration : 0.0f;
    case MovePieceSpeedType::Speed:
        return tuning.MovePieceSpeed > 0 ? std::sqrt(squared) / tuning.MovePieceSpeed : 0.0f;
    }
    return 0;
}

// A refused request is not queued; a piece in flight is aligned once more by PutToContainer when
// it lands.
void PieceView::AlignIfPossible(glm::vec3 position, glm::quat rotation, float duration, int ease)
{
    if (_moveTween.IsActive() && _moveTween.IsPlaying())
    {
        return;
    }
    if (_isPickingUp)
    {
        return;
    }
    _alignTween.Kill();
    engine::Transform& transform = GetTransform();
    engine::Sequence align = engine::Tweens::NewSequence(*this);
    align.Append(engine::Tweens::Move(*this, transform, position, duration).Eased(ease))
        .Join(engine::Tweens::Rotate(*this, transform, rotation, duration).Eased(ease));
    align.Play();
    _alignTween = align;
}

// Running motion is ended first, or it would pull the piece off the new pose. A null container
// takes the piece out of the list it was in.
void PieceView::SetPositionAndRotation(glm::vec3 position, glm::quat rotation, PieceContainerView* container)
{
    KillMotion();
    _isPickingUp = false;
    UpdateCurrentContainer(container);
    GetTransform().SetPositionAndRotation(position, rotation);
}

// Leaves the old list before joining the new one. Passing the container the piece is already in
// removes and adds it again, which puts the list in order anew without a duplicate.
void PieceView::UpdateCurrentContainer(PieceContainerView* newContainer)
{
    if (PieceContainerView* current = _currentContainer.Get())
    {
        current->RemovePiece(*this);
    }
    _currentContainer = newContainer;
    if (newContainer)
    {
        newContainer->AddPiece(*this);
    }
}

void PieceView::SetHidden(bool isHidden, bool withMotion)
{
    engine::SceneObject* cover = _hiddenPlaceholderScaleOrigin.Get();
    engine::SceneObject* body = _pieceScaleOrigin.Get();
    _hiddenTween.Kill();
    // Cover and body take opposite scales: hidden means cover 1 and body 0.
    const float coverScale = isHidden ? 1.0f : 0.0f;
    const float bodyScale = isHidden ? 0.0f : 1.0f;
    if (!withMotion)
    {
        if (cover)
        {
            cover->GetTransform().SetLocalScale(glm::vec3(coverScale));
        }
        if (body)
        {
            body->GetTransform().SetLocalScale(glm::vec3(bodyScale));
        }
        return;
    }
    engine::Sequence change = engine::Tweens::NewSequence(*this);
    if (cover)
    {
        change.Join(engine::Tweens::Scale(*this, cover->GetTransform(), coverScale, _clothCoverAnimationDuration)
                        .Eased(engine::Ease::Linear));
    }
    if (body)
    {
        change.Join(engine::Tweens::Scale(*this, body->GetTransform(), bodyScale, _clothCoverAnimationDuration)
                        .Eased(engine::Ease::Linear));
    }
    change.Play();
    _hiddenTween = change;
}

// Tween callbacks hold a raw this, so the tweens kept here must not outlive the piece.
// _hiddenTween needs its own kill because KillMotion leaves it out.
void PieceView::OnDestroyed()
{
    KillMotion();
    _hiddenTween.Kill();
}

} // namespace puzzle
