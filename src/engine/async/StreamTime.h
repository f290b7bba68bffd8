// The time-driven parts of streams: per-frame ticks, timers and throttling. Included by Stream.h.
#pragma once

#include "engine/async/Stream.h"
#include "engine/scene/Time.h"

namespace engine
{

// Streams driven by the loop: EveryFrame in the frame-update phase, timers in the routine phase.
class Streams
{
public:
    // Emits once in every frame-update phase.
    static Observable<Unit> EveryFrame() { return FrameSubject().AsObservable(); }
    // Emits once in every end-of-frame phase, after the end-of-frame hooks.
    static Observable<Unit> EndOfFrame() { return EndOfFrameSubject().AsObservable(); }
    // Emits once after `seconds` of scaled (or unscaled) time, then completes.
    static Observable<Unit> Timer(double seconds, bool unscaled = false);
    // Emits every `seconds` of scaled (or unscaled) time, the first time after one period.
    static Observable<Unit> Interval(double seconds, bool unscaled = false);

    // Called by the loop.
    static void TickFrame() { FrameSubject().OnNext(Unit{}); }
    static void TickTimers() { TimerSubject().OnNext(Unit{}); }
    static void TickEndOfFrame() { EndOfFrameSubject().OnNext(Unit{}); }

private:
    static Subject<Unit>& FrameSubject()
    {
        static Subject<Unit> subject;
        return subject;
    }
    static Subject<Unit>& EndOfFrameSubject()
    {
        static Subject<Unit> subject;
        return subject;
    }
    static Subject<Unit>& TimerSubject()
    {
        static Subject<Unit> subject;
        return subject;
    }
    static Observable<Unit> Periodic(double seconds, bool unscaled, bool repeat)
    {
        return Observable<Unit>(
            [seconds, unscaled, repeat](const Observer<Unit>& observer)
            {
                auto now = [unscaled] { return unscaled ? Time::UnscaledNow() : Time::Now(); };
                auto due = std::make_shared<double>(now() + seconds);
                auto inner = std::make_shared<Subscription>();
                *inner = TimerSubject().AsObservable().Subscribe(
                    [=](const Unit&)
                    {
                        if (now() < *due)
                        {
                            return;
                        }
                        if (repeat)
                        {
                            *due += seconds > 0 ? seconds : 1e-9;
                            observer.Next(Unit{});
                            return;
                        }
                        inner->Dispose();
                        observer.Next(Unit{});
                        if (observer.Completed)
                        {
                            observer.Completed();
                        }
                    });
                return Subscription([inner] { inner->Dispose(); });
            });
    }
    friend class StreamsAccess;
};

inline Observable<Unit> Streams::Timer(double seconds, bool unscaled)
{
    return Periodic(seconds, unscaled, false);
}
inline Observable<Unit> Streams::Interval(double seconds, bool unscaled)
{
    return Periodic(seconds, unscaled, true);
}

template <class T>
Observable<T> Observable<T>::ThrottleFirst(float seconds) const
{
    auto source = *this;
    return Observable<T>(
        [source, seconds](Observer<T> observer)
        {
            auto openAt = std::make_shared<double>(-1e300);
            return source.Subscribe(
                [openAt, seconds, next = observer.Next](const T& value)
                {
                    const double now = Time::UnscaledNow();
                    if (now < *openAt)
                    {
                        return;
                    }
                    *openAt = now + seconds;
                    next(value);
                },
                observer.Completed);
        });
}

} // namespace engine
