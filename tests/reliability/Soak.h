// What the reliability checks share: a seed and a count from the environment (a fixed seed and a small
// count by default, so that every run of the suite plays the same), printed so that a failing run replays
// exactly, and the game's shared generator seeded from it.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

#include "engine/scene/Random.h"
#include "framework/Deployment.h"

namespace reliability
{

struct Soak
{
    unsigned Seed = 0;
    long Count = 0;
    std::string CountName;
    // TESSARY_SECONDS: a budget of real time for a long form that stops on time rather than on a count;
    // the count it reached is printed, and replays the run exactly.
    double Seconds = 0;
    std::chrono::steady_clock::time_point Start = std::chrono::steady_clock::now();

    // Whether a run follows the `done` ones.
    bool Goes(long done) const
    {
        return done < Count &&
               (Seconds <= 0 ||
                std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count() < Seconds);
    }

    // "seed 7, TESSARY_EVENTS 400": what to set to replay this run.
    std::string Replay() const
    {
        if (Seconds > 0 && Count == std::numeric_limits<long>::max())
        {
            return "TESSARY_SEED=" + std::to_string(Seed) + " and " + CountName + " = the number of the failing run";
        }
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
    if (const char* seconds = std::getenv("TESSARY_SECONDS"))
    {
        soak.Seconds = std::strtod(seconds, nullptr);
        soak.Count = std::numeric_limits<long>::max();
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

// The loopback master server of a check answers from the repository's sheets, as the game's own local
// answer does; in the check's own process no game has said where they are.
inline void SheetsFromTheSource()
{
    framework::Deployment::I().ShareDir = TESSARY_SOURCE_DIR;
}

} // namespace reliability
