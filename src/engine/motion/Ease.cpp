/*
 * Maps a progress t to an eased progress, with 0 and 1 as exact ends, by handing the range between
 * them to GLM's easing functions. One default ease, shared by the whole program, stands in for
 * Unset and is looked up on every call, so changing it also reshapes motions already under way
 * that use Unset.
 */
#include "engine/motion/Ease.h"

#include <fmt/format.h>
#include <glm/gtx/easing.hpp>

#include "engine/Log.h"

namespace engine
{
namespace
{
Ease defaultEase = Ease::QuadOut;
} // namespace

Ease EaseFromCode(int code)
{
    // The upper bound relies on BounceInOut having the highest value in the enum; a curve added
    // after it would be rejected here.
    if (code < 0 || code > static_cast<int>(Ease::BounceInOut))
    {
        Log::Warning(fmt::format("ease code {} is not a curve; the default ease is used", code));
        return Ease::Unset;
    }
    return static_cast<Ease>(code);
}

Ease DefaultEase()
{
    return defaultEase;
}

void SetDefaultEase(Ease ease)
{
    // Unset as the default would leave the default undefined.
    defaultEase = ease == Ease::Unset ? Ease::QuadOut : ease;
}

float EaseValue(Ease ease, float t)
{
    // GLM's curves miss the endpoints by a hair (the expo forms by 2^-11), and a tween must land exactly.
    if (!(t > 0))
    {
        // The negated test also catches NaN, which would slip past `t <= 0`.
        return 0;
    }
    if (t >= 1)
    {
        // A step that overshoots the end, such as 0.35 s into a 0.3 s motion, lands on 1.
        return 1;
    }
    switch (ease == Ease::Unset ? defaultEase : ease)
    {
    // SetDefaultEase never stores Unset, so this label isn't reached through the default.
    case Ease::Unset:
    case Ease::Linear:
        return glm::linearInterpolation(t);
    case Ease::SineIn:
        return glm::sineEaseIn(t);
    case Ease::SineOut:
        return glm::sineEaseOut(t);
    case Ease::SineInOut:
        return glm::sineEaseInOut(t);
    case Ease::QuadIn:
        return glm::quadraticEaseIn(t);
    case Ease::QuadOut:
        // At t = 0.5 this gives 0.75, so a value going from 10 to 20 is already at 17.5.
        return glm::quadraticEaseOut(t);
    case Ease::QuadInOut:
        return glm::quadraticEaseInOut(t);
    case Ease::CubicIn:
        return glm::cubicEaseIn(t);
    case Ease::CubicOut:
        return glm::cubicEaseOut(t);
    case Ease::CubicInOut:
        return glm::cubicEaseInOut(t);
    case Ease::QuartIn:
        return glm::quarticEaseIn(t);
    case Ease::QuartOut:
        return glm::quarticEaseOut(t);
    case Ease::QuartInOut:
        return glm::quarticEaseInOut(t);
    case Ease::QuintIn:
        return glm::quinticEaseIn(t);
    case Ease::QuintOut:
        return glm::quinticEaseOut(t);
    case Ease::QuintInOut:
        return glm::quinticEaseInOut(t);
    case Ease::ExpoIn:
        return glm::exponentialEaseIn(t);
    case Ease::ExpoOut:
        return glm::exponentialEaseOut(t);
    case Ease::ExpoInOut:
        return glm::exponentialEaseInOut(t);
    case Ease::CircIn:
        return glm::circularEaseIn(t);
    case Ease::CircOut:
        return glm::circularEaseOut(t);
    case Ease::CircInOut:
        return glm::circularEaseInOut(t);
    case Ease::ElasticIn:
        return glm::elasticEaseIn(t);
    case Ease::ElasticOut:
        return glm::elasticEaseOut(t);
    case Ease::ElasticInOut:
        return glm::elasticEaseInOut(t);
    // The back and elastic curves leave the 0 to 1 range between their ends, so callers must
    // accept values that overshoot.
    case Ease::BackIn:
        return glm::backEaseIn(t);
    case Ease::BackOut:
        return glm::backEaseOut(t);
    case Ease::BackInOut:
        return glm::backEaseInOut(t);
    case Ease::BounceIn:
        return glm::bounceEaseIn(t);
    case Ease::BounceOut:
        return glm::bounceEaseOut(t);
    case Ease::BounceInOut:
        return glm::bounceEaseInOut(t);
    }
    // Reached only by a value that matches no enumerator, which then moves linearly.
    return t;
}

} // namespace engine
