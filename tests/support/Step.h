// Steps the real frame loop on a virtual clock, without drawing, for tests of engine-level behaviour.
#pragma once

#include <vector>

#include "engine/Engine.h"
#include "platform/Event.h"

namespace testing_support
{

inline void Step(int frames = 1, float seconds = 1.0f / 60.0f, const std::vector<platform::Event>& events = {})
{
    for (int i = 0; i < frames; ++i)
    {
        engine::Engine::Frame(seconds, i == 0 ? events : std::vector<platform::Event>{}, false);
    }
}

} // namespace testing_support
