/*
 * Stateless arithmetic on colours and doubles; degenerate ranges are caught before any division.
 */
#include "framework/Utility.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace framework
{

Color Utility::CopyColor(Color color, std::optional<float> r, std::optional<float> g, std::optional<float> b,
                         std::optional<float> a)
{
    return {r.value_or(color.r), g.value_or(color.g), b.value_or(color.b), a.value_or(color.a)};
}

double Utility::LerpDouble(double a, double b, double t)
{
    return a + (b - a) * std::clamp(t, 0.0, 1.0);
}

double Utility::InverseLerpDouble(double a, double b, double value)
{
    // Equal ends would otherwise divide by zero, and clamping would not remove a NaN.
    if (b - a == 0)
    {
        return 0;
    }
    return std::clamp((value - a) / (b - a), 0.0, 1.0);
}

double Utility::InverseLerpUnclamped(double a, double b, double value)
{
    if (a == b)
    {
        // A value equal to both ends counts as not below them and gives positive infinity.
        return value < a ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    }
    return (value - a) / (b - a);
}

Color Utility::ShiftHue(Color color, float shiftRate)
{
    // RGB to HSV, move the hue, and back.
    const float maxc = std::max({color.r, color.g, color.b});
    const float minc = std::min({color.r, color.g, color.b});
    const float delta = maxc - minc;
    float h = 0;
    if (delta > 0)
    {
        if (maxc == color.r)
        {
            // fmod keeps the sign, so a red with more blue than green gets a negative hue: (1, 0,
            // 0.5) gives -0.083. The floor step below wraps it to 0.917.
            h = std::fmod((color.g - color.b) / delta, 6.0f) / 6.0f;
        }
        else if (maxc == color.g)
        {
            h = ((color.b - color.r) / delta + 2) / 6.0f;
        }
        else
        {
            h = ((color.r - color.g) / delta + 4) / 6.0f;
        }
    }
    // Black has no saturation; the test keeps 0 / 0 out.
    const float s = maxc > 0 ? delta / maxc : 0;
    const float v = maxc;
    h = h + shiftRate;
    h = h - std::floor(h);
    const float c = v * s;
    const float x = c * (1 - std::abs(std::fmod(h * 6, 2.0f) - 1));
    const float m = v - c;
    float r = 0, g = 0, b = 0;
    // The hue circle has six sectors, each with one full, one partial (x) and one empty channel.
    // Pure green, hue 0.333, shifted by 0.25 becomes 0.583: sector 3 with x = 0.5, so (0, 0.5, 1).
    // The % 6 covers a hue that rounds up to exactly 1 when a tiny negative one is wrapped.
    switch (static_cast<int>(h * 6) % 6)
    {
    case 0:
        r = c, g = x;
        break;
    case 1:
        r = x, g = c;
        break;
    case 2:
        g = c, b = x;
        break;
    case 3:
        g = x, b = c;
        break;
    case 4:
        r = x, b = c;
        break;
    default:
        r = c, b = x;
        break;
    }
    return {r + m, g + m, b + m, 1};
}

} // namespace framework
