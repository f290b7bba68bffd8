// A value keyframed over time, for animator clips and particle lifetimes.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "engine/motion/Ease.h"

namespace engine
{

// Shape is the ease of the segment that ends at this key (Unset is the default ease).
template <class T>
struct CurveKey
{
    float Time = 0;
    T Value{};
    Ease Shape = Ease::Linear;
};

template <class T>
class Curve
{
public:
    Curve() = default;
    Curve(std::initializer_list<CurveKey<T>> keys)
    {
        for (const CurveKey<T>& key : keys)
        {
            Add(key);
        }
    }

    // Keys stay in time order; a key at the time of another goes after it.
    void Add(const CurveKey<T>& key)
    {
        auto at = std::upper_bound(_keys.begin(), _keys.end(), key.Time,
                                   [](float time, const CurveKey<T>& other) { return time < other.Time; });
        _keys.insert(at, key);
    }

    bool Empty() const { return _keys.empty(); }
    const std::vector<CurveKey<T>>& Keys() const { return _keys; }
    // The first key's value before it, the last one's after it, `fallback` without keys.
    T Sample(float time, const T& fallback) const
    {
        if (_keys.empty())
        {
            return fallback;
        }
        auto next = std::upper_bound(_keys.begin(), _keys.end(), time,
                                     [](float t, const CurveKey<T>& key) { return t < key.Time; });
        if (next == _keys.begin())
        {
            return _keys.front().Value;
        }
        if (next == _keys.end())
        {
            return _keys.back().Value;
        }
        const CurveKey<T>& from = *(next - 1);
        const float span = next->Time - from.Time;
        const float t = span > 0 ? (time - from.Time) / span : 1;
        return from.Value + (next->Value - from.Value) * EaseValue(next->Shape, t);
    }

private:
    std::vector<CurveKey<T>> _keys;
};

} // namespace engine
