#include "framework/SeededRandom.h"

#include <chrono>
#include <ctime>

namespace framework
{
namespace
{
// 100 ns ticks from 0001-01-01 to 1970-01-01.
constexpr int64_t kTicksAtUnixEpoch = 621355968000000000LL;
} // namespace

SeededRandom::SeededRandom()
{
    using namespace std::chrono;
    const auto now = system_clock::now();
    const time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // The local wall clock read as if it were UTC, as the tick count of a local date-time is.
    const int64_t offset = local.tm_gmtoff;
    const int64_t ticks =
        kTicksAtUnixEpoch + (duration_cast<nanoseconds>(now.time_since_epoch()).count() / 100) + offset * 10000000LL;
    SetSeed(static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(ticks) & 0xFFFFFFFFu)));
}

void SeededRandom::SetSeed(int32_t seed)
{
    const engine::Random::State saved = engine::Random::GetState();
    engine::Random::SetSeed(seed);
    _state = engine::Random::GetState();
    engine::Random::SetState(saved);
}

int SeededRandom::Range(int minInclusive, int maxExclusive)
{
    const engine::Random::State saved = engine::Random::GetState();
    engine::Random::SetState(_state);
    const int value = engine::Random::Range(minInclusive, maxExclusive);
    _state = engine::Random::GetState();
    engine::Random::SetState(saved);
    return value;
}

} // namespace framework
