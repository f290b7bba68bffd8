// tessary: the game in a window.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

#include "app/App.h"
#include "engine/scene/Time.h"

namespace
{
volatile std::sig_atomic_t stopSignal = 0;

// A window turns these signals into its quit event; a headless run has no window to do it.
void Stop(int)
{
    stopSignal = 1;
}
} // namespace

int main(int argc, char** argv)
{
    platform::Options options;
    std::string message;
    switch (platform::ParseOptions(argc, argv, options, message))
    {
    case platform::ParseResult::Exit:
        std::fputs(message.c_str(), stdout);
        std::fputc('\n', stdout);
        return 0;
    case platform::ParseResult::Error:
        std::fprintf(stderr, "tessary: %s\n", message.c_str());
        return 2;
    case platform::ParseResult::Run:
        break;
    }

    app::App game;
    if (!game.Start(options, message))
    {
        std::fprintf(stderr, "tessary: %s\n", message.c_str());
        return 1;
    }

    if (options.Headless)
    {
        std::signal(SIGTERM, Stop);
        std::signal(SIGINT, Stop);
    }
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    while (!game.QuitRequested() && !stopSignal)
    {
        const auto frameStart = Clock::now();
        const float seconds = std::chrono::duration<float>(frameStart - last).count();
        last = frameStart;
        game.Frame(seconds, {}, true);
        // Sleep out the rest of the frame; a minimised window draws nothing and wakes rarely.
        const int fps = game.Window().Minimised() ? 10 : engine::Time::TargetFrameRate();
        const auto budget = std::chrono::microseconds(1000000 / std::max(1, fps));
        const auto spent = Clock::now() - frameStart;
        if (spent < budget)
        {
            std::this_thread::sleep_for(budget - spent);
        }
    }
    game.Shutdown();
    return 0;
}
