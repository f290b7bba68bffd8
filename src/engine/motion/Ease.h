// Easing curves, numbered by the ease codes that the tuning data stores.
#pragma once

#include <cstdint>

namespace engine
{

// The code of each curve is its value: 0 unset, 1 linear, then the in, out and in-out forms of each family.
enum class Ease : uint8_t
{
    Unset = 0,
    Linear = 1,
    SineIn,
    SineOut,
    SineInOut,
    QuadIn,
    QuadOut,
    QuadInOut,
    CubicIn,
    CubicOut,
    CubicInOut,
    QuartIn,
    QuartOut,
    QuartInOut,
    QuintIn,
    QuintOut,
    QuintInOut,
    ExpoIn,
    ExpoOut,
    ExpoInOut,
    CircIn,
    CircOut,
    CircInOut,
    ElasticIn,
    ElasticOut,
    ElasticInOut,
    BackIn,
    BackOut,
    BackInOut,
    BounceIn,
    BounceOut,
    BounceInOut,
};

// A code read from data; one outside 0..31 is logged and reads as Unset.
Ease EaseFromCode(int code);

// The eased fraction at t, clamped to [0, 1]. Every curve gives exactly 0 at 0 and 1 at 1; elastic and back
// overshoot in between. Unset evaluates as the default ease.
float EaseValue(Ease ease, float t);

// What Unset means: out-quad unless the game chooses another at boot.
Ease DefaultEase();
void SetDefaultEase(Ease ease);

} // namespace engine
