// Handles to running tweens and sequences, and the settings they share; Tweens.h makes them.
#pragma once

#include <functional>
#include <memory>

#include "engine/motion/Ease.h"
#include "engine/scene/Ref.h"

namespace engine
{

namespace detail
{
struct TweenState;
} // namespace detail

enum class LoopMode
{
    Restart,
    // Every other cycle runs from the end back to the start.
    BackAndForth,
};

enum class TimeMode
{
    // Follows Time::TimeScale.
    Scaled,
    Unscaled,
};

// A handle to a tween or a sequence; copies refer to the same one. It reads not active once the tween is
// killed or has completed (completion ends a tween), and every call on such a handle, or an empty one, does
// nothing. A tween inside a sequence is driven by its sequence: its own Play, Pause, Kill and Complete do
// nothing, and it reads active while its sequence does.
class TweenHandle
{
public:
    TweenHandle() = default;

    bool IsActive() const;
    // Active and neither paused nor waiting to be played; a tween in its delay is playing.
    bool IsPlaying() const;
    void Play();
    void Pause();
    // Ends it where it stands, or at its end values when complete is set; its on-kill runs either way.
    void Kill(bool complete = false);
    // Sends it to its end values and ends it. Of the callbacks, its own on-complete and on-kill run; those
    // inside it (a sequence's calls, its members' on-start and on-complete) only with withCallbacks. An
    // endless tween ends at the end of the cycle it is in.
    void Complete(bool withCallbacks = false);
    // Seconds of one cycle, without the delay.
    float Duration() const;

protected:
    explicit TweenHandle(const std::shared_ptr<detail::TweenState>& state)
        : _state(state)
    {
    }

    void SetEase(Ease ease);
    void SetDelay(float seconds);
    void SetLoops(int cycles, LoopMode mode);
    void SetTimeMode(TimeMode mode);
    void SetTarget(const Lifetime& target);
    void SetOnStart(std::function<void()> call);
    void SetOnComplete(std::function<void()> call);
    void SetOnKill(std::function<void()> call);

    std::weak_ptr<detail::TweenState> _state;

    friend class Sequence;
};

// Settings that tweens and sequences share, each returning the handle for chaining. They are meant for a
// tween that has not started yet. Each callback slot holds one call; setting it again replaces it.
template <class Self>
class TweenSettings : public TweenHandle
{
public:
    // A tween's Unset is the default ease; a sequence's is linear, so that it keeps its members' timing.
    Self& Eased(Ease ease)
    {
        SetEase(ease);
        return Me();
    }
    Self& Eased(int code)
    {
        SetEase(EaseFromCode(code));
        return Me();
    }
    // Seconds before it starts; on-start runs after them.
    Self& Delayed(float seconds)
    {
        SetDelay(seconds);
        return Me();
    }
    // Cycles in all (1 plays once); Endless repeats until killed. An endless tween cannot join a sequence.
    Self& Looped(int cycles, LoopMode mode = LoopMode::Restart)
    {
        SetLoops(cycles, mode);
        return Me();
    }
    // Members of a sequence follow the sequence's time mode.
    Self& Timed(TimeMode mode)
    {
        SetTimeMode(mode);
        return Me();
    }
    // What it animates, for Tweens::KillTarget; it stops, and is killed, if the target ends first. Transform
    // tweens target their object already.
    Self& Targeting(const Lifetime& target)
    {
        SetTarget(target);
        return Me();
    }
    Self& OnStart(std::function<void()> call)
    {
        SetOnStart(std::move(call));
        return Me();
    }
    Self& OnComplete(std::function<void()> call)
    {
        SetOnComplete(std::move(call));
        return Me();
    }
    // Runs whenever it ends, completed or killed, and for a sequence's member when the sequence ends; not
    // when its owner has ended, since the callbacks belong to the owner.
    Self& OnKill(std::function<void()> call)
    {
        SetOnKill(std::move(call));
        return Me();
    }

    static constexpr int Endless = -1;

protected:
    using TweenHandle::TweenHandle;

private:
    Self& Me() { return static_cast<Self&>(*this); }
};

class Tween final : public TweenSettings<Tween>
{
public:
    Tween() = default;

private:
    friend class Tweens;
    using TweenSettings::TweenSettings;
};

// Tweens and calls laid out on one timeline. Members are placed when they are added and must not have run
// yet; a sequence takes no members once it has started. Members animate in the order of their start times,
// then of adding.
class Sequence final : public TweenSettings<Sequence>
{
public:
    Sequence() = default;

    // At the current end of the sequence.
    Sequence& Append(const TweenHandle& member);
    // At the start time of the tween appended or inserted last.
    Sequence& Join(const TweenHandle& member);
    // At `seconds` from the start of the sequence.
    Sequence& Insert(float seconds, const TweenHandle& member);
    Sequence& AppendCallback(std::function<void()> call);
    // Lengthens the sequence by `seconds` of nothing.
    Sequence& AppendInterval(float seconds);

private:
    friend class Tweens;
    using TweenSettings::TweenSettings;

    Sequence& Place(float seconds, const TweenHandle& member);
};

} // namespace engine
