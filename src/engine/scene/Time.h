// Time as the frame was handed it: the loop passes time in, nothing inside a frame reads a clock.
#pragma once

#include <cstdint>

namespace engine
{

class Time
{
public:
    // Seconds of the current frame, scaled by TimeScale.
    static float DeltaTime() { return _delta; }
    static float UnscaledDeltaTime() { return _unscaledDelta; }
    // Seconds since the start, scaled and unscaled.
    static double Now() { return _time; }
    static double UnscaledNow() { return _unscaledTime; }
    static float TimeScale() { return _scale; }
    static void SetTimeScale(float scale) { _scale = scale < 0 ? 0 : scale; }
    static int64_t FrameCount() { return _frame; }
    // Frames per second that the loop aims at; the platform sleeps to keep it.
    static int TargetFrameRate() { return _targetFrameRate; }
    static void SetTargetFrameRate(int fps) { _targetFrameRate = fps; }

    // Called by the loop at the start of each frame only.
    static void Advance(float unscaledSeconds);

private:
    static inline float _delta = 0;
    static inline float _unscaledDelta = 0;
    static inline double _time = 0;
    static inline double _unscaledTime = 0;
    static inline float _scale = 1;
    static inline int64_t _frame = 0;
    static inline int _targetFrameRate = 60;
};

inline void Time::Advance(float unscaledSeconds)
{
    // A long stall (a breakpoint, a minimised window) must not fling every tween to its end.
    if (unscaledSeconds > 0.25f)
    {
        unscaledSeconds = 0.25f;
    }
    if (unscaledSeconds < 0)
    {
        unscaledSeconds = 0;
    }
    _unscaledDelta = unscaledSeconds;
    _delta = unscaledSeconds * _scale;
    _unscaledTime += unscaledSeconds;
    _time += _delta;
    ++_frame;
}

} // namespace engine
