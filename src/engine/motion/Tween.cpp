/*
 * Moves tweens and sequences to a point in time, ends them, and carries out what handles ask of
 * them. Render turns a position in seconds into a cycle and a fraction, then applies it to a track
 * or, through RenderSequence and Sweep, to the members of a timeline, which come back into Render
 * with their own local time. Finish and Retire are the two ways to end: both set the status before
 * callbacks run and drop those callbacks last. A callback may end the tween being rendered, so the
 * root's status is read again afterwards.
 */
#include "engine/motion/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/Log.h"
#include "engine/motion/TweenState.h"
#include "engine/scene/Time.h"

namespace engine::detail
{
namespace
{
bool Alive(const Life& life)
{
    return life && life->Alive;
}

// A callback at the tween boundary: it may end or make tweens, itself included, and may throw.
void Call(const std::function<void()>& slot)
{
    if (slot)
    {
        // A copy, so that the call may replace or clear the slot while it runs.
        auto call = slot;
        Guarded("tween callback", call);
    }
}

void Track(TweenState& state, bool begin, float eased)
{
    try
    {
        if (begin)
        {
            state.Track->Begin();
        }
        else
        {
            state.Track->Apply(eased);
        }
    }
    catch (...)
    {
        // A setter that throws once throws every frame; the tween stops here.
        Log::CaughtException("tween", std::current_exception());
        state.Broken = true;
    }
}

// A target that has ended sets Broken, which sticks, so that the caller retires the tween. An
// ended owner just gives false, since Tick checks the root's owner itself and then retires without
// callbacks. A null Target passes.
bool Usable(TweenState& state)
{
    if (state.Broken || !Alive(state.Owner))
    {
        return false;
    }
    if (state.Target && !state.Target->Alive)
    {
        state.Broken = true;
        return false;
    }
    return true;
}

// Back to the values it started from, last member first, so that the earliest start wins.
void Rewind(TweenState& state)
{
    // Before its start a tween has read no start values, so there is nothing to go back to.
    // Started stays set here: the next cycle reuses the same start values and does not run
    // on-start again.
    if (!state.Started || !Usable(state))
    {
        return;
    }
    if (state.IsSequence)
    {
        for (auto it = state.Entries.rbegin(); it != state.Entries.rend(); ++it)
        {
            it->Done = false;
            if (it->Member)
            {
                Rewind(*it->Member);
            }
        }
        // A nested sequence counts its own cycles, and must count them afresh when its parent
        // comes round again.
        state.RenderedCycle = 0;
        state.Playhead = 0;
    }
    else if (state.Track)
    {
        Track(state, false, 0);
    }
}

bool Backward(const TweenState& state, int cycle)
{
    return state.Loop == LoopMode::BackAndForth && cycle % 2 == 1;
}

// Moves a sequence's playhead within one cycle. Forward, members are rendered and calls run as the playhead
// reaches them; backward, members are only rendered, so that a back-and-forth cycle runs no call twice.
void Sweep(TweenState& root, TweenState& sequence, float target, bool backward, bool fire)
{
    if (!backward)
    {
        // At the end of a cycle every member is at its end, whatever the rounding of the sums that placed it.
        const bool atEnd = target >= sequence.Duration;
        for (size_t i = 0; i < sequence.Entries.size(); ++i)
        {
            SequenceEntry& entry = sequence.Entries[i];
            if (entry.At > target)
            {
                break;
            }
            if (entry.Done)
            {
                continue;
            }
            if (!entry.Member)
            {
                // Marked before the call runs: a call that completes this sequence sweeps the same
                // entries again from inside, and would otherwise run itself once more.
                entry.Done = true;
                if (fire)
                {
                    Call(entry.Call);
                }
            }
            else
            {
                TweenState& member = *entry.Member;
                const double full = FullDuration(member);
                // A member placed at 1.5 is at 0.5 of its own time when the target is 2. Within
                // 1e-6 of its full length it is put exactly at the end, since rounded sums may
                // fall just short.
                double local = static_cast<double>(target) - entry.At;
                if (atEnd || local >= full - 1e-6)
                {
                    local = full;
                }
                const bool ended = Render(root, member, local, fire);
                if (ended)
                {
                    entry.Done = true;
                    // A member's on-complete runs here, not in Finish, because reaching its end
                    // does not change a member's own status.
                    if (fire && !Ended(root) && Usable(member))
                    {
                        Call(member.OnComplete);
                    }
                }
            }
            if (Ended(root))
            {
                return;
            }
        }
    }
    else
    {
        // Last entry first, the reverse of the forward pass, so that where two members drive the
        // same value the earlier one writes last.
        for (size_t i = sequence.Entries.size(); i-- > 0;)
        {
            SequenceEntry& entry = sequence.Entries[i];
            if (!entry.Member || !entry.Member->Started)
            {
                continue;
            }
            const double full = FullDuration(*entry.Member);
            // Leaves out members the playhead had not reached and those that end before the
            // target. With the playhead going from 4 to 3, a member spanning 0 to 2 stays at its
            // end, while one spanning 2 to 4 is rendered at 1.
            if (entry.At > sequence.Playhead || entry.At + full < target)
            {
                continue;
            }
            Render(root, *entry.Member, std::clamp<double>(target - entry.At, 0, full), false);
        }
    }
    sequence.Playhead = target;
}

// Going from cycle 0 to cycle 2 in one frame sweeps cycle 0 to its end, cycle 1 to its end, then
// part of cycle 2. The Done flags are cleared in between, so that entries can run again in the
// next cycle.
void RenderSequence(TweenState& root, TweenState& sequence, int cycle, float fraction, bool fire)
{
    // Finish the cycles in between, so that no member or call is skipped by a long frame.
    while (sequence.RenderedCycle < cycle)
    {
        const bool wasBackward = Backward(sequence, sequence.RenderedCycle);
        Sweep(root, sequence, wasBackward ? 0 : sequence.Duration, wasBackward, fire);
        if (Ended(root))
        {
            return;
        }
        ++sequence.RenderedCycle;
        for (SequenceEntry& entry : sequence.Entries)
        {
            entry.Done = false;
        }
        // Restart puts members back to their start values and the playhead to 0. BackAndForth
        // leaves both where they are, since the next cycle sets out from there.
        if (sequence.Loop == LoopMode::Restart)
        {
            for (auto it = sequence.Entries.rbegin(); it != sequence.Entries.rend(); ++it)
            {
                if (it->Member)
                {
                    Rewind(*it->Member);
                }
            }
            sequence.Playhead = 0;
        }
    }
    const bool backward = Backward(sequence, cycle);
    const Ease curve = sequence.Curve == Ease::Unset ? Ease::Linear : sequence.Curve;
    const float target = EaseValue(curve, backward ? 1 - fraction : fraction) * sequence.Duration;
    Sweep(root, sequence, target, backward, fire);
}

// Runs on-kill for the tween itself, then for its members in timeline order. The owner is checked
// at each level, as a member may have a different owner from its sequence.
void FireKills(TweenState& state)
{
    if (Alive(state.Owner))
    {
        Call(state.OnKill);
    }
    for (size_t i = 0; i < state.Entries.size(); ++i)
    {
        if (state.Entries[i].Member)
        {
            FireKills(*state.Entries[i].Member);
        }
    }
}

// Lets go of what the callbacks hold; the record itself goes when the scheduler drops it.
void Release(TweenState& state)
{
    state.OnStart = nullptr;
    state.OnComplete = nullptr;
    state.OnKill = nullptr;
    for (SequenceEntry& entry : state.Entries)
    {
        entry.Call = nullptr;
        if (entry.Member)
        {
            Release(*entry.Member);
        }
    }
}
} // namespace

std::vector<std::shared_ptr<TweenState>>& LiveTweens()
{
    static std::vector<std::shared_ptr<TweenState>> tweens;
    return tweens;
}

bool Ended(const TweenState& state)
{
    return state.Status == TweenStatus::Completed || state.Status == TweenStatus::Killed;
}

TweenState* RootOf(TweenState& state)
{
    TweenState* current = &state;
    // The walk goes by Nested, not by Parent: a member whose sequence is gone must give null, not
    // pass for a root of its own.
    while (current->Nested)
    {
        std::shared_ptr<TweenState> parent = current->Parent.lock();
        if (!parent)
        {
            return nullptr;
        }
        current = parent.get();
    }
    return current;
}

bool IsActive(TweenState& state)
{
    TweenState* root = RootOf(state);
    return root && !Ended(*root) && Alive(root->Owner);
}

double FullDuration(const TweenState& state)
{
    if (state.Loops < 0)
    {
        return std::numeric_limits<double>::infinity();
    }
    return state.Delay + static_cast<double>(state.Duration) * std::max(state.Loops, 1);
}

bool Render(TweenState& root, TweenState& state, double position, bool fire)
{
    // Stored before the checks, since Tick adds the frame's delta to it; otherwise a delay would
    // not run out.
    state.Position = position;
    if (!Usable(state) || position < state.Delay)
    {
        return false;
    }
    if (!state.Started)
    {
        // The track reads its start values at the first render past the delay, so it sets out from
        // where earlier tweens left the target. Started is set before on-start runs, so a render
        // from inside that callback does not begin it twice.
        state.Started = true;
        if (state.Track)
        {
            Track(state, true, 0);
        }
        if (fire)
        {
            Call(state.OnStart);
            if (Ended(root) || !Usable(state))
            {
                return false;
            }
        }
    }

    // With delay 0.5, duration 2 and 3 loops, position 5.5 gives content 5, cycle 2 and fraction
    // 0.5. Position 6.5 gives content 6, the end: cycle 2 and fraction 1, where a plain floor
    // would give cycle 3, one past the last. The 1e-9 absorbs what subtracting the delay may round
    // away.
    const double content = position - state.Delay;
    const int loops = std::max(state.Loops, 1);
    int cycle = 0;
    float fraction = 1;
    bool ended = false;
    if (state.Duration <= 0)
    {
        // A zero-length endless tween would spin forever inside one frame; it plays once.
        cycle = state.Loops < 0 ? 0 : loops - 1;
        ended = true;
    }
    else if (state.Loops >= 0 && content + 1e-9 >= static_cast<double>(state.Duration) * loops)
    {
        cycle = loops - 1;
        ended = true;
    }
    else
    {
        cycle = static_cast<int>(std::floor(content / state.Duration));
        fraction = static_cast<float>((content - static_cast<double>(cycle) * state.Duration) / state.Duration);
    }

    if (state.IsSequence)
    {
        RenderSequence(root, state, cycle, fraction, fire);
    }
    else if (state.Track)
    {
        // With BackAndForth and an even number of loops the last cycle runs backward, so the
        // curve's last input is 1 - 1 = 0, the start.
        Track(state, false, EaseValue(state.Curve, Backward(state, cycle) ? 1 - fraction : fraction));
    }
    return ended && !state.Broken;
}

void Finish(TweenState& state)
{
    if (Ended(state))
    {
        return;
    }
    // The status changes first: a Kill or Complete from inside the callbacks then finds the tween
    // inactive and does nothing.
    state.Status = TweenStatus::Completed;
    if (Alive(state.Owner))
    {
        Call(state.OnComplete);
    }
    FireKills(state);
    Release(state);
}

void Retire(TweenState& state, bool callbacks)
{
    if (Ended(state))
    {
        return;
    }
    state.Status = TweenStatus::Killed;
    if (callbacks)
    {
        FireKills(state);
    }
    Release(state);
}

// Works from Paused only, so an ended tween cannot be revived. PlayFrame keeps the first frame it
// was played in; resuming after a pause does not set it again.
void Play(TweenState& state)
{
    if (state.Status != TweenStatus::Paused)
    {
        return;
    }
    state.Status = TweenStatus::Playing;
    if (state.PlayFrame < 0)
    {
        state.PlayFrame = Time::FrameCount();
    }
}

void CompleteNow(TweenState& state, bool withCallbacks)
{
    if (state.Loops < 0)
    {
        // Cuts an endless tween down to the cycle it is in: at content 5 with duration 2,
        // floor(2.5) + 1 = 3 loops, so the render below goes to 6 seconds past the delay.
        const double content = state.Position - state.Delay;
        state.Loops =
            content <= 0 || state.Duration <= 0 ? 1 : static_cast<int>(std::floor(content / state.Duration)) + 1;
    }
    Render(state, state, FullDuration(state), withCallbacks);
    if (Ended(state))
    {
        return;
    }
    if (state.Broken)
    {
        Retire(state, true);
        return;
    }
    Finish(state);
}

} // namespace engine::detail

namespace engine
{
namespace
{
// The tween a handle may control: alive, and not a member of a sequence.
detail::TweenState* Controllable(const std::weak_ptr<detail::TweenState>& handle,
                                 std::shared_ptr<detail::TweenState>& hold)
{
    // The caller's hold keeps the record alive while it works on the raw pointer, even if a
    // callback makes the scheduler drop its own reference.
    hold = handle.lock();
    if (!hold || hold->Nested || !detail::IsActive(*hold))
    {
        return nullptr;
    }
    return hold.get();
}
} // namespace

bool TweenHandle::IsActive() const
{
    auto state = _state.lock();
    return state && detail::IsActive(*state);
}

bool TweenHandle::IsPlaying() const
{
    auto state = _state.lock();
    if (!state || !detail::IsActive(*state))
    {
        return false;
    }
    return detail::RootOf(*state)->Status == detail::TweenStatus::Playing;
}

void TweenHandle::Play()
{
    std::shared_ptr<detail::TweenState> hold;
    if (detail::TweenState* state = Controllable(_state, hold))
    {
        detail::Play(*state);
    }
}

void TweenHandle::Pause()
{
    std::shared_ptr<detail::TweenState> hold;
    if (detail::TweenState* state = Controllable(_state, hold))
    {
        state->Status = detail::TweenStatus::Paused;
    }
}

void TweenHandle::Kill(bool complete)
{
    std::shared_ptr<detail::TweenState> hold;
    if (detail::TweenState* state = Controllable(_state, hold))
    {
        if (complete)
        {
            detail::CompleteNow(*state, false);
        }
        else
        {
            detail::Retire(*state, true);
        }
    }
}

void TweenHandle::Complete(bool withCallbacks)
{
    std::shared_ptr<detail::TweenState> hold;
    if (detail::TweenState* state = Controllable(_state, hold))
    {
        detail::CompleteNow(*state, withCallbacks);
    }
}

float TweenHandle::Duration() const
{
    auto state = _state.lock();
    return state ? state->Duration : 0;
}

void TweenHandle::SetEase(Ease ease)
{
    if (auto state = _state.lock())
    {
        state->Curve = ease;
    }
}

void TweenHandle::SetDelay(float seconds)
{
    if (auto state = _state.lock())
    {
        state->Delay = std::max(seconds, 0.0f);
    }
}

void TweenHandle::SetLoops(int cycles, LoopMode mode)
{
    if (auto state = _state.lock())
    {
        state->Loops = cycles < 0 ? -1 : std::max(cycles, 1);
        state->Loop = mode;
    }
}

void TweenHandle::SetTimeMode(TimeMode mode)
{
    if (auto state = _state.lock())
    {
        state->Clock = mode;
    }
}

void TweenHandle::SetTarget(const Lifetime& target)
{
    if (auto state = _state.lock())
    {
        state->Target = target.LifeOf();
    }
}

void TweenHandle::SetOnStart(std::function<void()> call)
{
    if (auto state = _state.lock(); state && !detail::Ended(*state))
    {
        state->OnStart = std::move(call);
    }
}

void TweenHandle::SetOnComplete(std::function<void()> call)
{
    if (auto state = _state.lock(); state && !detail::Ended(*state))
    {
        state->OnComplete = std::move(call);
    }
}

void TweenHandle::SetOnKill(std::function<void()> call)
{
    if (auto state = _state.lock(); state && !detail::Ended(*state))
    {
        state->OnKill = std::move(call);
    }
}

Sequence& Sequence::Place(float seconds, const TweenHandle& member)
{
    auto sequence = _state.lock();
    auto joining = member._state.lock();
    if (!sequence || detail::Ended(*sequence) || !joining)
    {
        return *this;
    }
    // The tests come before the first change, so a throw leaves both tweens as they were.
    if (sequence->Started)
    {
        throw std::logic_error("a sequence takes no members once it has started");
    }
    if (joining->Nested || joining->Started || detail::Ended(*joining))
    {
        throw std::logic_error("a tween joins a sequence before it runs, and joins one sequence only");
    }
    if (joining->Loops < 0)
    {
        throw std::logic_error("an endless tween cannot join a sequence");
    }
    // Climbs from this sequence to its top. If A holds B, then B.Append(A) meets A on the way up
    // and throws; otherwise RootOf would circle without end.
    for (detail::TweenState* up = sequence.get(); up; up = up->Nested ? up->Parent.lock().get() : nullptr)
    {
        if (up == joining.get())
        {
            throw std::logic_error("a sequence cannot contain itself");
        }
    }
    joining->Nested = true;
    joining->Parent = sequence;
    seconds = std::max(seconds, 0.0f);
    // Goes after entries with the same time: placing at 2 among 0, 2, 5 gives index 2. Sweep stops
    // at the first entry past its target and so relies on this order.
    const auto at = std::upper_bound(sequence->Entries.begin(), sequence->Entries.end(), seconds,
                                     [](float time, const detail::SequenceEntry& entry) { return time < entry.At; });
    sequence->Entries.insert(at, detail::SequenceEntry{seconds, joining, nullptr, false});
    sequence->LastPlaced = seconds;
    // The length is taken once, as the member stands now, so its delay and loops need to be set
    // before it joins. A member of 4.5 seconds placed at 1 stretches a 4-second sequence to 5.5;
    // one of 2 seconds leaves it at 4.
    sequence->Duration = std::max(sequence->Duration, static_cast<float>(seconds + detail::FullDuration(*joining)));
    return *this;
}

Sequence& Sequence::Append(const TweenHandle& member)
{
    auto sequence = _state.lock();
    return Place(sequence ? sequence->Duration : 0, member);
}

Sequence& Sequence::Join(const TweenHandle& member)
{
    auto sequence = _state.lock();
    // LastPlaced is the start, not the end, of the latest member; callbacks and intervals leave it
    // alone.
    return Place(sequence ? sequence->LastPlaced : 0, member);
}

Sequence& Sequence::Insert(float seconds, const TweenHandle& member)
{
    return Place(seconds, member);
}

// Adding at the back keeps the entries sorted, because Duration is not below the At of an entry
// already placed.
Sequence& Sequence::AppendCallback(std::function<void()> call)
{
    auto sequence = _state.lock();
    if (!sequence || detail::Ended(*sequence))
    {
        return *this;
    }
    if (sequence->Started)
    {
        throw std::logic_error("a sequence takes no members once it has started");
    }
    // Appended calls land after any member that ends at the same time.
    sequence->Entries.push_back(detail::SequenceEntry{sequence->Duration, nullptr, std::move(call), false});
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds)
{
    if (auto sequence = _state.lock(); sequence && !sequence->Started)
    {
        sequence->Duration += std::max(seconds, 0.0f);
    }
    return *this;
}

} // namespace engine
