// Where the allocator's random numbers come from, and a seeded source that replays the same deal for a seed.
#pragma once

#include <cstdint>

#include "engine/scene/Random.h"

namespace TessarySolver
{

class RandomSource
{
public:
    virtual ~RandomSource() = default;

    // Uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    virtual int Range(int minInclusive, int maxExclusive) = 0;
};

// The shared generator's arithmetic on a state of its own; the same seed always gives the same sequence.
class SeededRandomSource final : public RandomSource
{
public:
    using State = engine::Random::State;

    explicit SeededRandomSource(int32_t seed) { SetSeed(seed); }

    void SetSeed(int32_t seed) { engine::Random::Seed(_state, seed); }
    State GetState() const { return _state; }
    void SetState(const State& state) { _state = state; }

    int Range(int minInclusive, int maxExclusive) override
    {
        return engine::Random::Range(_state, minInclusive, maxExclusive);
    }
    uint32_t Next() { return engine::Random::Next(_state); }

private:
    State _state{};
};

} // namespace TessarySolver
