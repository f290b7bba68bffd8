// The record behind a tween handle, and the functions that drive it; private to the motion folder.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/motion/Tween.h"
#include "engine/motion/Tweens.h"

namespace engine::detail
{

enum class TweenStatus
{
    Paused,
    Playing,
    Completed,
    Killed,
};

struct SequenceEntry
{
    float At = 0;
    // Null for a call.
    std::shared_ptr<TweenState> Member;
    std::function<void()> Call;
    // Reached its end in the cycle the sequence is in.
    bool Done = false;
};

struct TweenState
{
    Life Owner;
    // What it animates; null when nothing in particular.
    Life Target;
    // Null for sequences and delayed calls.
    std::unique_ptr<TweenTrack> Track;

    bool IsSequence = false;
    // Set for good when it joins a sequence, so the scheduler never runs it on its own.
    bool Nested = false;
    std::weak_ptr<TweenState> Parent;
    std::vector<SequenceEntry> Entries;
    float LastPlaced = 0;
    // The cycle the sequence has rendered up to, and its playhead there (seconds into the cycle).
    int RenderedCycle = 0;
    float Playhead = 0;

    float Duration = 0;
    float Delay = 0;
    int Loops = 1;
    LoopMode Loop = LoopMode::Restart;
    engine::Ease Curve = engine::Ease::Unset;
    TimeMode Clock = TimeMode::Scaled;

    TweenStatus Status = TweenStatus::Paused;
    // Seconds since it began to play, delay included.
    double Position = 0;
    bool Started = false;
    // Its target ended or its track threw: it no longer touches anything.
    bool Broken = false;
    // The frame it began to play in; it advances from the next one.
    int64_t PlayFrame = -1;

    std::function<void()> OnStart;
    std::function<void()> OnComplete;
    std::function<void()> OnKill;
};

std::vector<std::shared_ptr<TweenState>>& LiveTweens();

bool Ended(const TweenState& state);
// The sequence at the top, or the state itself; null when its sequence is gone.
TweenState* RootOf(TweenState& state);
bool IsActive(TweenState& state);
double FullDuration(const TweenState& state);

// Moves a tween to `position` seconds from its start; true when that is its end. `root` is the tween the
// scheduler drives, checked after every callback, since a callback may end it.
bool Render(TweenState& root, TweenState& state, double position, bool fire);
// Completion: status, on-complete, then the kill callbacks.
void Finish(TweenState& state);
// Ends a tween that did not complete; callbacks are off when its owner has ended.
void Retire(TweenState& state, bool callbacks);
void Play(TweenState& state);
// The end of its current cycle for endless tweens, then Finish.
void CompleteNow(TweenState& state, bool withCallbacks);

} // namespace engine::detail
