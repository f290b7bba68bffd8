// What the reliability checks share: a seed and a count from the environment (a fixed seed and a small
// count by default, so that every run of the suite plays the same), printed so that a failing run replays
// exactly, and the game's shared generator seeded from it.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/scene/Random.h"

namespace reliability
{

struct Soak
{
    unsigned Seed = 0;
    long Count = 0;
    std::string CountName;

    // "seed 7, TESSARY_EVENTS 400": what to set to replay this run.
    std::string Replay() const
    {
        return "TESSARY_SEED=" + std::to_string(Seed) + " " + CountName + "=" + std::to_string(Count);
    }
};

// `countName` is the variable that gives the count (TESSARY_EVENTS, TESSARY_KILLS, TESSARY_RUNS).
inline Soak SoakFromEnvironment(const char* countName, long defaultCount, unsigned defaultSeed = 20261230)
{
    Soak soak{.Seed = defaultSeed, .Count = defaultCount, .CountName = countName};
    if (const char* seed = std::getenv("TESSARY_SEED"))
    {
        soak.Seed = static_cast<unsigned>(std::strtoul(seed, nullptr, 10));
    }
    if (const char* count = std::getenv(countName))
    {
        soak.Count = std::strtol(count, nullptr, 10);
    }
    engine::Random::SetSeed(static_cast<int>(soak.Seed));
    std::printf("replay with %s\n", soak.Replay().c_str());
    std::fflush(stdout);
    return soak;
}

} // namespace reliability
