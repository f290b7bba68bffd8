// Small numeric, colour and list helpers.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Random.h"

namespace framework
{

using Color = glm::vec4;

class Utility
{
public:
    // `color` with each given component replaced.
    static Color CopyColor(Color color, std::optional<float> r = {}, std::optional<float> g = {},
                           std::optional<float> b = {}, std::optional<float> a = {});
    // a + (b - a) t, t clamped to [0, 1].
    static double LerpDouble(double a, double b, double t);
    // 0 when a equals b, else (value - a) / (b - a) clamped to [0, 1].
    static double InverseLerpDouble(double a, double b, double value);
    static double LerpUnclampedDouble(double a, double b, double t) { return a + (b - a) * t; }
    // Infinite with the sign of (value - a) when a equals b.
    static double InverseLerpUnclamped(double a, double b, double value);
    // Hue moved by `shiftRate` and wrapped into [0, 1); saturation and value kept; alpha 1.
    static Color ShiftHue(Color color, float shiftRate);

    // Shuffles in place with the shared random generator and returns the same list.
    template <class T>
    static std::vector<T>& Shuffle(std::vector<T>& arr)
    {
        struct Shared
        {
            int Range(int minInclusive, int maxExclusive) { return engine::Random::Range(minInclusive, maxExclusive); }
        } shared;
        return Shuffle(arr, shared);
    }
    // The same with draws from `random` (anything with Range(minInclusive, maxExclusive)): from the end,
    // each place swapped with one drawn uniformly at or before it.
    template <class T, class Random>
    static std::vector<T>& Shuffle(std::vector<T>& arr, Random& random)
    {
        int n = static_cast<int>(arr.size());
        while (n > 1)
        {
            const int k = random.Range(0, n);
            --n;
            std::swap(arr[static_cast<size_t>(k)], arr[static_cast<size_t>(n)]);
        }
        return arr;
    }

    static glm::vec3 Y0(const glm::vec3& v) { return {v.x, 0, v.z}; }
    static glm::vec2 XZ2(const glm::vec3& v) { return {v.x, v.z}; }
    static glm::vec3 XZ3(const glm::vec2& v) { return {v.x, 0, v.y}; }

    // The first index where `holds` is true, by bisection over a list where it holds from some index on;
    // the count when it holds nowhere.
    template <class T, class P>
    static int SearchSorted(const std::vector<T>& list, P holds)
    {
        int lo = -1;
        int hi = static_cast<int>(list.size());
        while (hi - lo > 1)
        {
            const int mid = (hi + lo) / 2;
            if (holds(list[static_cast<size_t>(mid)]))
            {
                hi = mid;
            }
            else
            {
                lo = mid;
            }
        }
        return hi;
    }
    template <class T>
    static int SearchSorted(const std::vector<T>& list, const T& value)
    {
        return SearchSorted(list, [&](const T& item) { return !(item < value); });
    }
};

} // namespace framework
