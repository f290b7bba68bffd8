// Makes tweens, sequences and delayed calls, and runs them in the frame's motion phase.
//
// Every tween has an owner: when the owner ends the tween ends with it, silently. A tween whose target
// object is destroyed stops touching it and is killed (its on-kill runs). A tween counts its time from the
// frame it was made or played in, so it ends a whole number of frames later whichever phase made it; it
// reads its start values in the first motion phase it meets.
#pragma once

#include <concepts>
#include <functional>
#include <memory>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/motion/Tween.h"
#include "engine/scene/Ref.h"

namespace engine
{

class Transform;

// Which new tweens play by themselves; the others wait for Play.
enum class PlayOnCreate
{
    None,
    SingleTweens,
    Sequences,
    All,
};

template <class T>
concept Tweenable =
    std::same_as<T, float> || std::same_as<T, glm::vec2> || std::same_as<T, glm::vec3> || std::same_as<T, glm::vec4>;

namespace detail
{
// What a tween animates: Begin reads the start values, Apply writes the values at an eased fraction.
struct TweenTrack
{
    virtual ~TweenTrack() = default;
    virtual void Begin() {}
    virtual void Apply(float eased) = 0;
};
} // namespace detail

class Tweens
{
public:
    // All until changed; set once at boot.
    static PlayOnCreate PlayOnCreateMode();
    static void SetPlayOnCreate(PlayOnCreate mode);

    // Transform tweens run from the values the transform has when they start. Rotations take the short way.
    static Tween Move(const Lifetime& owner, Transform& target, glm::vec3 position, float seconds);
    static Tween MoveLocal(const Lifetime& owner, Transform& target, glm::vec3 position, float seconds);
    static Tween Rotate(const Lifetime& owner, Transform& target, glm::quat rotation, float seconds);
    static Tween RotateLocal(const Lifetime& owner, Transform& target, glm::quat rotation, float seconds);
    // Local Euler angles in degrees, angle by angle as given: 0 to 360 is a whole turn.
    static Tween RotateLocalEuler(const Lifetime& owner, Transform& target, glm::vec3 degrees, float seconds);
    static Tween Scale(const Lifetime& owner, Transform& target, glm::vec3 scale, float seconds);
    static Tween Scale(const Lifetime& owner, Transform& target, float scale, float seconds);
    // Turns the forward axis toward a world point, as seen from where the transform is when it starts.
    static Tween LookAt(const Lifetime& owner, Transform& target, glm::vec3 point, float seconds = 0,
                        glm::vec3 up = {0, 1, 0});

    // Swings the local value away by `punch` and back, `vibrato` times over the duration, dying out, and
    // ends where it began. Elasticity 0 stays on the punch side, 1 swings as far past the start. Rotation
    // punches are local Euler degrees. Punches run linearly unless eased.
    static Tween PunchPosition(const Lifetime& owner, Transform& target, glm::vec3 punch, float seconds,
                               int vibrato = 10, float elasticity = 1);
    static Tween PunchRotation(const Lifetime& owner, Transform& target, glm::vec3 degrees, float seconds,
                               int vibrato = 10, float elasticity = 1);
    static Tween PunchScale(const Lifetime& owner, Transform& target, glm::vec3 punch, float seconds, int vibrato = 10,
                            float elasticity = 1);

    // Any value behind a getter and a setter (an alpha, a volume, a colour), from what the getter reads when
    // it starts. The functions must stay valid while the owner (and the target, if one is set) lives.
    template <Tweenable T>
    static Tween Animate(const Lifetime& owner, std::function<T()> get, std::function<void(T)> set, T end,
                         float seconds);
    // From one value to another, handing each step's value to `step`.
    template <Tweenable T>
    static Tween Between(const Lifetime& owner, T from, T to, float seconds, std::function<void(T)> step);

    // Calls `call` after `seconds`; unscaled time by default, so that a slowed game keeps its sounds in
    // step. It is a single tween and `call` is its on-complete.
    static Tween DelayedCall(const Lifetime& owner, float seconds, std::function<void()> call,
                             TimeMode mode = TimeMode::Unscaled);

    static Sequence NewSequence(const Lifetime& owner);

    // Kills, or completes, the tweens made with that target (not the members of sequences); returns how many.
    static int KillTarget(const Lifetime& target, bool complete = false);
    // Tweens and sequences alive that are not members of a sequence.
    static int Count();

    // The motion phase.
    static void Tick();
    // Ends every tween without callbacks (at shutdown).
    static void Clear();

private:
    static Tween Make(const Lifetime& owner, float seconds, std::unique_ptr<detail::TweenTrack> track,
                      const Lifetime* target);
};

namespace detail
{
template <Tweenable T>
struct ValueTrack final : TweenTrack
{
    ValueTrack(std::function<T()> get, std::function<void(T)> set, T start, T end)
        : Get(std::move(get))
        , Set(std::move(set))
        , Start(start)
        , End(end)
    {
    }
    void Begin() override
    {
        if (Get)
        {
            Start = Get();
        }
    }
    void Apply(float eased) override { Set(Start + (End - Start) * eased); }

    std::function<T()> Get;
    std::function<void(T)> Set;
    T Start;
    T End;
};
} // namespace detail

template <Tweenable T>
Tween Tweens::Animate(const Lifetime& owner, std::function<T()> get, std::function<void(T)> set, T end, float seconds)
{
    return Make(owner, seconds, std::make_unique<detail::ValueTrack<T>>(std::move(get), std::move(set), end, end),
                nullptr);
}

template <Tweenable T>
Tween Tweens::Between(const Lifetime& owner, T from, T to, float seconds, std::function<void(T)> step)
{
    return Make(owner, seconds, std::make_unique<detail::ValueTrack<T>>(nullptr, std::move(step), from, to), nullptr);
}

} // namespace engine
