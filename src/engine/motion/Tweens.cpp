/*
 * Makes tweens and sequences and runs them once per Tick. The factories pair a track with the
 * object it animates and go through Make, which adds the record to the LiveTweens list and plays
 * it at once if the play-on-create mode says so. Tick walks that list, renders what is playing,
 * ends what has finished, broken or lost its owner, and then drops ended and nested records.
 * Callbacks run in the middle of such walks, so the loops allow for the list changing.
 */
#include "engine/motion/Tweens.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/motion/TweenState.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace engine
{
namespace
{
PlayOnCreate playOnCreate = PlayOnCreate::All;

// The same order as Transform::SetLocalEulerAngles: z, then x, then y.
glm::quat EulerRotation(glm::vec3 degrees)
{
    const glm::vec3 r = glm::radians(degrees);
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

// Apply mixes between the value read in Begin and End: from 2 to 6, an eased 0.25 gives 3, and a
// curve that overshoots to 1.1 gives 6.4, as nothing is clamped here. The Transform is held by
// reference, so the tween's Target must be its object: Render tests that before it calls the
// track.
struct PositionTrack final : detail::TweenTrack
{
    PositionTrack(Transform& target, glm::vec3 end, bool local)
        : Target(target)
        , End(end)
        , Local(local)
    {
    }
    void Begin() override { Start = Local ? Target.LocalPosition() : Target.Position(); }
    void Apply(float eased) override
    {
        const glm::vec3 position = Start + (End - Start) * eased;
        Local ? Target.SetLocalPosition(position) : Target.SetPosition(position);
    }

    Transform& Target;
    glm::vec3 Start{0};
    glm::vec3 End;
    bool Local;
};

// Slerp takes the shorter way round between two orientations, so a turn of more than 180 degrees
// needs EulerTrack.
struct RotationTrack final : detail::TweenTrack
{
    RotationTrack(Transform& target, glm::quat end, bool local)
        : Target(target)
        , End(end)
        , Local(local)
    {
    }
    void Begin() override { Start = Local ? Target.LocalRotation() : Target.Rotation(); }
    void Apply(float eased) override
    {
        const glm::quat rotation = glm::slerp(Start, End, eased);
        Local ? Target.SetLocalRotation(rotation) : Target.SetRotation(rotation);
    }

    Transform& Target;
    glm::quat Start{1, 0, 0, 0};
    glm::quat End;
    bool Local;
};

// Mixes the three angles as plain numbers, so going from 0 to 360 about one axis makes a full
// turn, where RotationTrack would see two equal orientations and stand still.
struct EulerTrack final : detail::TweenTrack
{
    EulerTrack(Transform& target, glm::vec3 end)
        : Target(target)
        , End(end)
    {
    }
    void Begin() override { Start = Target.LocalEulerAngles(); }
    void Apply(float eased) override { Target.SetLocalEulerAngles(Start + (End - Start) * eased); }

    Transform& Target;
    glm::vec3 Start{0};
    glm::vec3 End;
};

struct ScaleTrack final : detail::TweenTrack
{
    ScaleTrack(Transform& target, glm::vec3 end)
        : Target(target)
        , End(end)
    {
    }
    void Begin() override { Start = Target.LocalScale(); }
    void Apply(float eased) override { Target.SetLocalScale(Start + (End - Start) * eased); }

    Transform& Target;
    glm::vec3 Start{1};
    glm::vec3 End;
};

struct LookTrack final : detail::TweenTrack
{
    LookTrack(Transform& target, glm::vec3 point, glm::vec3 up)
        : Target(target)
        , Point(point)
        , Up(up)
    {
    }
    void Begin() override
    {
        // As Transform::LookAt turns it, decided once from where the transform stands now.
        Start = Target.Rotation();
        // End falls back to Start, so a point closer than about 1e-6 units, which gives no
        // direction to normalize, leaves the rotation as it is.
        End = Start;
        const glm::vec3 direction = Point - Target.Position();
        if (glm::dot(direction, direction) < 1e-12f)
        {
            return;
        }
        const glm::vec3 forward = glm::normalize(direction);
        // Looking along the up vector leaves no sideways axis to build from. Straight up with up
        // (0, 1, 0) has a dot product of 1, so z stands in as up.
        const glm::vec3 up = std::abs(glm::dot(forward, glm::normalize(Up))) > 0.9999f ? glm::vec3(0, 0, 1) : Up;
        End = glm::quatLookAtLH(forward, up);
    }
    void Apply(float eased) override { Target.SetRotation(glm::slerp(Start, End, eased)); }

    Transform& Target;
    glm::vec3 Point;
    glm::vec3 Up;
    glm::quat Start{1, 0, 0, 0};
    glm::quat End{1, 0, 0, 0};
};

enum class PunchKind
{
    Position,
    Rotation,
    Scale,
};

struct PunchTrack final : detail::TweenTrack
{
    PunchTrack(Transform& target, PunchKind kind, glm::vec3 punch, int vibrato, float elasticity)
        : Target(target)
        , Kind(kind)
        , Punch(punch)
        , Vibrato(std::max(vibrato, 1))
        , Elasticity(std::clamp(elasticity, 0.0f, 1.0f))
    {
    }
    void Begin() override
    {
        StartVector = Kind == PunchKind::Position ? Target.LocalPosition() : Target.LocalScale();
        StartRotation = Target.LocalRotation();
    }
    void Apply(float t) override
    {
        glm::vec3 offset(0);
        // With 2 half-waves and elasticity 0.5, at t = 0.25 the sine is 1 and the offset 0.75 of
        // the punch; at 0.75 the sine is -1, cut to -0.5, and the offset is -0.125. At 0 and 1 it
        // stays 0, so the transform ends on its start value.
        if (t > 0 && t < 1)
        {
            // A sine of `Vibrato` half-waves under a linear decay; the swings back are cut by the elasticity.
            float wave = std::sin(glm::pi<float>() * static_cast<float>(Vibrato) * t);
            if (wave < 0)
            {
                wave *= Elasticity;
            }
            offset = Punch * (wave * (1 - t));
        }
        switch (Kind)
        {
        case PunchKind::Position:
            Target.SetLocalPosition(StartVector + offset);
            break;
        case PunchKind::Rotation:
            // Multiplied on the right, so the punch turns about the transform's own axes as they
            // stood at the start.
            Target.SetLocalRotation(StartRotation * EulerRotation(offset));
            break;
        case PunchKind::Scale:
            Target.SetLocalScale(StartVector + offset);
            break;
        }
    }

    Transform& Target;
    PunchKind Kind;
    glm::vec3 Punch;
    int Vibrato;
    float Elasticity;
    glm::vec3 StartVector{0};
    glm::quat StartRotation{1, 0, 0, 0};
};
} // namespace

PlayOnCreate Tweens::PlayOnCreateMode()
{
    return playOnCreate;
}

void Tweens::SetPlayOnCreate(PlayOnCreate mode)
{
    playOnCreate = mode;
}

// The list takes the strong reference, the returned handle a weak one. A tween played here can
// still join a sequence, since playing sets a status and a frame but not Started. `target` may be
// null; then no object's end stops the tween besides its owner's.
Tween Tweens::Make(const Lifetime& owner, float seconds, std::unique_ptr<detail::TweenTrack> track,
                   const Lifetime* target)
{
    auto state = std::make_shared<detail::TweenState>();
    state->Owner = owner.LifeOf();
    state->Duration = std::max(seconds, 0.0f);
    state->Track = std::move(track);
    if (target)
    {
        state->Target = target->LifeOf();
    }
    detail::LiveTweens().push_back(state);
    if (playOnCreate == PlayOnCreate::All || playOnCreate == PlayOnCreate::SingleTweens)
    {
        detail::Play(*state);
    }
    return Tween(state);
}

Tween Tweens::Move(const Lifetime& owner, Transform& target, glm::vec3 position, float seconds)
{
    return Make(owner, seconds, std::make_unique<PositionTrack>(target, position, false), &target.Object());
}

Tween Tweens::MoveLocal(const Lifetime& owner, Transform& target, glm::vec3 position, float seconds)
{
    return Make(owner, seconds, std::make_unique<PositionTrack>(target, position, true), &target.Object());
}

Tween Tweens::Rotate(const Lifetime& owner, Transform& target, glm::quat rotation, float seconds)
{
    return Make(owner, seconds, std::make_unique<RotationTrack>(target, rotation, false), &target.Object());
}

Tween Tweens::RotateLocal(const Lifetime& owner, Transform& target, glm::quat rotation, float seconds)
{
    return Make(owner, seconds, std::make_unique<RotationTrack>(target, rotation, true), &target.Object());
}

Tween Tweens::RotateLocalEuler(const Lifetime& owner, Transform& target, glm::vec3 degrees, float seconds)
{
    return Make(owner, seconds, std::make_unique<EulerTrack>(target, degrees), &target.Object());
}

Tween Tweens::Scale(const Lifetime& owner, Transform& target, glm::vec3 scale, float seconds)
{
    return Make(owner, seconds, std::make_unique<ScaleTrack>(target, scale), &target.Object());
}

Tween Tweens::Scale(const Lifetime& owner, Transform& target, float scale, float seconds)
{
    return Scale(owner, target, glm::vec3(scale), seconds);
}

Tween Tweens::LookAt(const Lifetime& owner, Transform& target, glm::vec3 point, float seconds, glm::vec3 up)
{
    return Make(owner, seconds, std::make_unique<LookTrack>(target, point, up), &target.Object());
}

// Linear, as in the other punches, because the track shapes the swings itself and needs plain time
// as its input.
Tween Tweens::PunchPosition(const Lifetime& owner, Transform& target, glm::vec3 punch, float seconds, int vibrato,
                            float elasticity)
{
    return Make(owner, seconds, std::make_unique<PunchTrack>(target, PunchKind::Position, punch, vibrato, elasticity),
                &target.Object())
        .Eased(Ease::Linear);
}

Tween Tweens::PunchRotation(const Lifetime& owner, Transform& target, glm::vec3 degrees, float seconds, int vibrato,
                            float elasticity)
{
    return Make(owner, seconds, std::make_unique<PunchTrack>(target, PunchKind::Rotation, degrees, vibrato, elasticity),
                &target.Object())
        .Eased(Ease::Linear);
}

Tween Tweens::PunchScale(const Lifetime& owner, Transform& target, glm::vec3 punch, float seconds, int vibrato,
                         float elasticity)
{
    return Make(owner, seconds, std::make_unique<PunchTrack>(target, PunchKind::Scale, punch, vibrato, elasticity),
                &target.Object())
        .Eased(Ease::Linear);
}

// Without a track the duration is just the wait, and the call sits in on-complete. A plain Kill
// therefore drops it, while Complete, or Kill with complete set, runs it early.
Tween Tweens::DelayedCall(const Lifetime& owner, float seconds, std::function<void()> call, TimeMode mode)
{
    return Make(owner, seconds, nullptr, nullptr).Timed(mode).OnComplete(std::move(call));
}

// Duration starts at 0 and grows as members are added. A sequence that plays on creation, without
// a delay, needs its members before the next Tick: that render starts it and, if it is empty,
// finishes it too.
Sequence Tweens::NewSequence(const Lifetime& owner)
{
    auto state = std::make_shared<detail::TweenState>();
    state->Owner = owner.LifeOf();
    state->IsSequence = true;
    detail::LiveTweens().push_back(state);
    if (playOnCreate == PlayOnCreate::All || playOnCreate == PlayOnCreate::Sequences)
    {
        detail::Play(*state);
    }
    return Sequence(state);
}

int Tweens::KillTarget(const Lifetime& target, bool complete)
{
    int killed = 0;
    // A copy: the callbacks that a kill runs may make tweens.
    const auto tweens = detail::LiveTweens();
    for (const auto& state : tweens)
    {
        // Tested for each record in turn, because a callback of an earlier kill may have ended a
        // later one.
        if (state->Nested || state->Target != target.LifeOf() || !detail::IsActive(*state))
        {
            continue;
        }
        ++killed;
        if (complete)
        {
            detail::CompleteNow(*state, false);
        }
        else
        {
            detail::Retire(*state, true);
        }
    }
    return killed;
}

int Tweens::Count()
{
    int count = 0;
    for (const auto& state : detail::LiveTweens())
    {
        count += !state->Nested && detail::IsActive(*state);
    }
    return count;
}

void Tweens::Tick()
{
    auto& tweens = detail::LiveTweens();
    const int64_t frame = Time::FrameCount();
    // Tweens made during this phase run from the next one.
    const size_t count = tweens.size();
    // The second bound matters when a callback calls Clear and the list shrinks under the loop.
    for (size_t i = 0; i < count && i < tweens.size(); ++i)
    {
        // A copy of the pointer: a callback that makes a tween may reallocate the vector, and the
        // record must outlive its render.
        const std::shared_ptr<detail::TweenState> state = tweens[i];
        if (state->Nested || detail::Ended(*state))
        {
            continue;
        }
        if (!(state->Owner && state->Owner->Alive))
        {
            detail::Retire(*state, false);
            continue;
        }
        if (state->Status != detail::TweenStatus::Playing)
        {
            continue;
        }
        double delta = state->Clock == TimeMode::Unscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime();
        // In the frame it was first played in, the tween is rendered with no time added, so that
        // it shows its first value rather than one frame's progress.
        if (state->PlayFrame == frame)
        {
            delta = 0;
        }
        const bool ended = detail::Render(*state, *state, state->Position + delta, true);
        // A callback may have ended it during the render, and then its end has been dealt with.
        // Broken is read next, as such a tween must go to Retire and not run its on-complete.
        if (detail::Ended(*state))
        {
            continue;
        }
        if (state->Broken)
        {
            detail::Retire(*state, true);
        }
        else if (ended)
        {
            detail::Finish(*state);
        }
    }
    // Removal waits until the walk is over, so that the indexes hold. Nested records live on in
    // their sequence's Entries, and paused ones stay in the list.
    std::erase_if(tweens, [](const auto& state) { return state->Nested || detail::Ended(*state); });
}

void Tweens::Clear()
{
    // The list is emptied first, so code that runs while the callbacks are destroyed finds no
    // tweens in it. Retiring marks the records Killed, so handles kept elsewhere read inactive.
    auto tweens = std::move(detail::LiveTweens());
    detail::LiveTweens().clear();
    for (const auto& state : tweens)
    {
        detail::Retire(*state, false);
    }
}

} // namespace engine
