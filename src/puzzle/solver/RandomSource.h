// Where the allocator's random numbers come from, and a seeded source that replays the same deal for a seed.
#pragma once

#include <array>
#include <cstdint>

namespace TessarySolver
{

class RandomSource
{
public:
    virtual ~RandomSource() = default;

    // Uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    virtual int Range(int minInclusive, int maxExclusive) = 0;
};

// xoshiro128** on a four-word state of its own; the same seed always gives the same sequence.
class SeededRandomSource final : public RandomSource
{
public:
    using State = std::array<uint32_t, 4>;

    explicit SeededRandomSource(int32_t seed) { SetSeed(seed); }

    void SetSeed(int32_t seed);
    State GetState() const { return _state; }
    void SetState(const State& state) { _state = state; }

    int Range(int minInclusive, int maxExclusive) override;
    uint32_t Next();

private:
    State _state{};
};

} // namespace TessarySolver
