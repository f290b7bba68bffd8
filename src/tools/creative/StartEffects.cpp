/*
 * Takes a board's pieces out of the camera's view and drops them back into their containers one at
 * a time. StartEffectManager::Setup builds the effect, whose own Setup fixes the drop order, notes
 * each piece's container and, given a main camera, detaches and moves the pieces. Play later runs
 * as a coroutine that starts the drops at a fixed interval, and their completion callbacks
 * reattach the pieces and raise a shared landing count. The manager waits until that count equals
 * the number of sorted pieces. Setup has to come before Play, on containers that already hold
 * their pieces.
 */
#include "tools/creative/StartEffects.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/motion/Tweens.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "puzzle/Tuning.h"
#include "puzzle/views/PieceContainerView.h"
#include "puzzle/views/PieceView.h"

namespace tools::creative
{

void StartEffect01_BallSort::Setup(const std::vector<puzzle::PieceContainerView*>& containers)
{
    const puzzle::ParameterData& tuning = puzzle::Tuning();
    const int n = static_cast<int>(containers.size());
    size_t layers = 0;
    for (const puzzle::PieceContainerView* container : containers)
    {
        layers = std::max(layers, container->ContainPieces().size());
    }
    // Layer k takes the piece at index k from the containers tall enough to have one. With
    // containers of 4, 2 and 0 pieces, layers is 4, and layers 2 and 3 draw on the first container
    // alone.
    for (size_t k = 0; k < layers; ++k)
    {
        std::vector<int> order;
        if (tuning.PutPieceEffect01Override)
        {
            order = tuning.PutPieceEffect01OverrideOrder;
        }
        else
        {
            for (int i = 0; i < n; ++i)
            {
                order.push_back(i);
            }
        }
        // Odd layers run backwards, an override order included: with three containers layer 0 goes
        // 0, 1, 2 and layer 1 goes 2, 1, 0.
        if (tuning.PutPieceEffect01OrderYoyo && k % 2 == 1)
        {
            std::reverse(order.begin(), order.end());
        }
        for (const int i : order)
        {
            // The override order is tuning data and may name indices this stage does not have;
            // those are passed over.
            if (i < 0 || i >= n)
            {
                continue;
            }
            const auto& pieces = containers[static_cast<size_t>(i)]->ContainPieces();
            if (k < pieces.size() && pieces[k])
            {
                _sortedPieces.push_back(pieces[k].Get());
            }
        }
    }
    // Has to be filled before the loop below detaches the pieces, because Play looks up each
    // piece's target here.
    for (puzzle::PieceContainerView* container : containers)
    {
        for (const engine::Ref<puzzle::PieceView>& piece : container->ContainPieces())
        {
            if (piece)
            {
                _pieceContainerMap[piece.Get()] = container;
            }
        }
    }

    const engine::Camera* camera = engine::Camera::Main();
    for (puzzle::PieceContainerView* container : containers)
    {
        _pieceCounts[container] = 0;
        // With no main camera there is no view to leave, so the pieces stay attached where they
        // are.
        if (!camera)
        {
            continue;
        }
        // Read while the pieces are still attached; all pieces of a container share this rotation
        // and one start point.
        const puzzle::PiecePose top = container->GetLastPiecePutPositionAndRotation();
        glm::vec3 direction = camera->GetTransform().Position() +
                              glm::vec3(0, 1, 0) * tuning.PutPieceEffect01InitialPositionOffsetYFromCamera -
                              top.Position;
        const float length = glm::length(direction);
        // A near-zero vector is not divided by its length; the zero direction then leaves the
        // start at the top pose.
        direction = length <= 1e-5f ? glm::vec3(0) : direction / length;
        const glm::vec3 start =
            GetInvisiblePosition(*camera, top.Position, direction, tuning.PutPieceEffect01InitialPositionOffset);
        // A copy: detaching a piece changes the container's list.
        const std::vector<engine::Ref<puzzle::PieceView>> pieces = container->ContainPieces();
        for (const engine::Ref<puzzle::PieceView>& piece : pieces)
        {
            if (puzzle::PieceView* view = piece.Get())
            {
                view->SetPositionAndRotation(start, top.Rotation, container);
                view->UpdateCurrentContainer(nullptr);
            }
        }
    }
}

// Bisects the distance along `normal` between 0 and 100, halving 14 times until the interval is
// under 0.01. The result uses hi, the nearest distance found out of view, or 100 if no tested
// point was. Points at or behind the camera count as out of view; leaving the view sideways does
// not.
glm::vec3 StartEffect01_BallSort::GetInvisiblePosition(const engine::Camera& camera, glm::vec3 basePosition,
                                                       glm::vec3 normal, float offset)
{
    float lo = 0;
    float hi = 100;
    while (std::abs(hi - lo) > 0.01f)
    {
        const float mid = (lo + hi) / 2;
        const glm::vec3 v = camera.WorldToViewportPoint(basePosition + normal * mid);
        if (v.y < 0 || v.y > 1 || v.z <= 0)
        {
            hi = mid;
        }
        else
        {
            lo = mid;
        }
    }
    return basePosition + normal * hi + normal * offset;
}

engine::Task<> StartEffect01_BallSort::Play()
{
    const puzzle::ParameterData& tuning = puzzle::Tuning();
    for (puzzle::PieceView* piece : _sortedPieces)
    {
        puzzle::PieceContainerView* container = _pieceContainerMap[piece];
        // The slot is taken at take-off, not on landing, so two pieces in flight to one container
        // get different slots. A container's third piece gets j = 2 and the pose for index 2 in a
        // stack of 3.
        const int j = _pieceCounts[container]++;
        const puzzle::PiecePose slot = container->GetPiecePutPositionAndRotation(j, j + 1);
        engine::Ref<puzzle::PieceContainerView> target(*container);
        engine::Ref<puzzle::PieceView> dropped(*piece);
        engine::Transform& transform = piece->GetTransform();
        engine::Sequence drop = engine::Tweens::NewSequence(*piece);
        drop.Append(engine::Tweens::Move(*piece, transform, slot.Position, tuning.PutPieceEffect01Duration)
                        .Eased(tuning.PutPieceEffect01Ease))
            .Join(engine::Tweens::Rotate(*piece, transform, slot.Rotation, tuning.PutPieceEffect01Duration)
                      .Eased(tuning.PutPieceRotateEase));
        drop.OnComplete(
            [dropped, target, landed = _landed]
            {
                // Counted before the check below, so a completed drop whose piece or container is
                // gone still counts towards Landed.
                ++*landed;
                puzzle::PieceView* view = dropped.Get();
                puzzle::PieceContainerView* into = target.Get();
                if (!view || !into)
                {
                    return;
                }
                view->UpdateCurrentContainer(into);
                const puzzle::ParameterData& now = puzzle::Tuning();
                into->AlignContainPieces(now.PutPiecePushPieceDuration, now.PutPiecePushPieceEase);
            });
        drop.Play();
        // Shortly before touchdown the container is aligned for j + 1 pieces, although the falling
        // piece joins its list only on completion.
        engine::Tweens::DelayedCall(*piece, tuning.PutPieceEffect01Duration - 0.1f,
                                    [target, j]
                                    {
                                        if (puzzle::PieceContainerView* into = target.Get())
                                        {
                                            const puzzle::ParameterData& now = puzzle::Tuning();
                                            into->AlignContainPieces(now.PutPiecePushPieceDuration,
                                                                     now.PutPiecePushPieceEase, j + 1);
                                        }
                                    });
        co_await engine::Seconds(tuning.PutPieceEffect01Interval);
    }
}

void StartEffectManager::Setup(StartEffectType type, const std::vector<puzzle::PieceContainerView*>& containers)
{
    if (type != StartEffectType::BallSort)
    {
        _effect.reset();
        return;
    }
    // Prepared in a local first, so _effect is replaced only once Setup has finished.
    auto effect = std::make_unique<StartEffect01_BallSort>();
    effect->Setup(containers);
    _effect = std::move(effect);
}

void StartEffectManager::Play()
{
    // Returns with IsPlay still false, so a later call can play an effect that is set up by then.
    if (!_effect)
    {
        engine::Log::Info("開始演出が設定されていません");
        return;
    }
    if (IsPlay)
    {
        engine::Log::Info("開始演出は再生済みです");
        return;
    }
    // Set before the routine starts, so a second call is refused while the pieces are still
    // dropping.
    IsPlay = true;
    engine::Routines::Start(*this, PlayToTheEnd());
}

engine::Task<> StartEffectManager::PlayToTheEnd()
{
    co_await _effect->Play();
    // The effect's Play ends one interval after the last take-off. With an interval of 0.1 and a
    // duration of 0.5 that piece is still falling, so the wait on the landing count comes before
    // _played.
    co_await engine::WaitUntil([this] { return _effect->Landed(); });
    _played = true;
}

} // namespace tools::creative
