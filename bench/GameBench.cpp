// The game's speed and memory figures, each measured in a process of its own (the game's singletons live once
// per process). `tessary-game-bench MODE` prints one line of JSON; ./run-bench runs every mode and checks the
// figures against their budgets.
//
//   frame    the largest stage with pieces always travelling: whole frames, the update alone, draw calls, and
//            the same scenes drawn bare (the 3D passes alone, with nothing around them) for the frame ratio
//   idle     a board at rest in the game's own loop on the real clock: the process's processor time over 10 s
//   tap      frames from a release on a container to the first changed pixel
//   clear    the slowest frame from the solving touch through the clear popup to the next board, against
//            the median drawn frame of the same run
//   start    prints "ready" once a board takes input, on the real clock, from --data-dir (the caller times it)
//   save     one save of the player's tables, encrypted against the same statements on a plain file
//   memory   resident memory after 50 and after 1,000 stages, each loaded through the stage scene
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

#include <GLES3/gl3.h>

#include <nlohmann/json.hpp>

#include "app/App.h"
#include "data/models/DBModel.h"
#include "data/sqlite/SQLiteHelper.h"
#include "engine/Engine.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "framework/SaveDataUtility.h"
#include "framework/popups/BasePopup.h"
#include "gallery/Gallery.h"
#include "platform/Options.h"
#include "scenes/popups/ClearPopup.h"
#include "support/BoardState.h"
#include "support/StageRules.h"

#include "SaveReplay.h"

namespace
{
using Clock = std::chrono::steady_clock;
using nlohmann::json;

double Milliseconds(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// A field of /proc/self/status in megabytes ("VmRSS", "VmHWM").
double StatusMegabytes(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
    {
        if (line.rfind(field + ":", 0) == 0)
        {
            return std::stod(line.substr(field.size() + 1)) / 1024.0;
        }
    }
    return 0;
}

double Percentile(std::vector<double> values, double share)
{
    if (values.empty())
    {
        return 0;
    }
    std::sort(values.begin(), values.end());
    const size_t index = std::min(values.size() - 1, static_cast<size_t>(share * static_cast<double>(values.size())));
    return values[index];
}

// The stage whose board has the most containers, then the most pieces, in the master sheets.
int LargestStage()
{
    const data::GameMasterModel& game = data::DBModel::I().Game;
    int best = 1;
    std::pair<int, int> bestSize{0, 0};
    for (const data::game::StageDTO& stage : game.Stage.Values())
    {
        std::pair<int, int> size{0, 0};
        for (const data::game::StageContentDTO& row : game.StageContent.Values())
        {
            if (row.ContentId != stage.ContentId)
            {
                continue;
            }
            ++size.first;
            for (const int kind :
                 {row.Piece1, row.Piece2, row.Piece3, row.Piece4, row.Piece5, row.Piece6, row.Piece7, row.Piece8})
            {
                size.second += kind > 0 ? 1 : 0;
            }
        }
        if (size > bestSize)
        {
            bestSize = size;
            best = stage.StageId;
        }
    }
    return best;
}

testing_support::PlayBoard ReadBoard()
{
    const json board = testing_support::BoardState();
    testing_support::PlayBoard play;
    play.Capacity = board["capacity"].get<int>();
    for (const json& container : board["containers"])
    {
        play.Containers.push_back(container["pieces"].get<std::vector<int>>());
        play.Covered.push_back(container["hidden"].get<int>());
    }
    return play;
}

bool PopupShown()
{
    return !engine::World::I().FindObjectsOfType<framework::BasePopup>().empty();
}

// A board that takes input: on show, at rest, not solved, nothing over it.
bool Playable()
{
    const json board = testing_support::BoardState();
    return board.is_object() && !board["moving"].get<bool>() && !board["cleared"].get<bool>() && !PopupShown();
}

struct Opened
{
    gallery::Session Session{gallery::Screen{}, std::filesystem::temp_directory_path() / "tessary-bench-shots"};
    int Stage = 0;
};

// The game booted on a fresh data folder, on the largest stage at rest.
void OpenOnLargest(Opened& opened)
{
    opened.Session.Open();
    opened.Stage = LargestStage();
    opened.Session.GoToStage(opened.Stage, false, true);
}

json Frame()
{
    Opened opened;
    OpenOnLargest(opened);
    testing_support::Driver& driver = opened.Session.Driver();
    std::vector<double> whole;
    std::vector<double> update;
    std::vector<double> drawCalls;
    std::vector<double> bare;
    int moving = 0;
    bool recording = false;
    driver.ObserveFrames(
        [&](double ms)
        {
            if (!recording)
            {
                return;
            }
            whole.push_back(ms);
            update.push_back(engine::Engine::LastFrameSplit().UpdateMs);
            drawCalls.push_back(engine::RenderSystem::DrawCalls());
            moving += testing_support::BoardState()["moving"].get<bool>() ? 1 : 0;
            // The bare loop, one frame after each drawn one, so both see the same scene and the same machine:
            // the meshes, materials and cameras that frame drew, with no update, gathering or UI around them.
            if (engine::Engine::LastFrameSplit().Drew)
            {
                const auto start = Clock::now();
                engine::RenderSystem::DrawGathered();
                glFinish();
                bare.push_back(Milliseconds(start));
            }
        });
    driver.SetDrawing(true);
    driver.Frames(10);

    // A touch every few frames, chosen at random among those the rules accept but never the one that would
    // solve the board, so pieces are always on their way somewhere.
    std::mt19937 random(7);
    const testing_support::StageRules rules;
    constexpr size_t Frames = 600;
    for (int warm = 0; whole.size() < Frames; ++warm)
    {
        recording = warm >= 5;
        const testing_support::PlayBoard board = ReadBoard();
        std::vector<testing_support::Touch> touches = testing_support::AcceptedTouches(board, rules);
        std::erase_if(touches,
                      [&](testing_support::Touch touch)
                      {
                          testing_support::PlayBoard after = board;
                          testing_support::Play(after, touch, rules);
                          return testing_support::IsSolved(after);
                      });
        if (touches.empty())
        {
            opened.Session.GoToStage(opened.Stage, false, true);
            continue;
        }
        const testing_support::Touch touch = touches[random() % touches.size()];
        driver.TapContainer(touch.first);
        driver.TapContainer(touch.second);
        driver.Frames(2);
    }
    return {{"frame_p99_ms", Percentile(whole, 0.99)},
            {"frame_p50_ms", Percentile(whole, 0.50)},
            {"frame_ratio", Percentile(whole, 0.99) / Percentile(bare, 0.99)},
            {"bare_p99_ms", Percentile(bare, 0.99)},
            {"bare_p50_ms", Percentile(bare, 0.50)},
            {"drawn_share", static_cast<double>(bare.size()) / static_cast<double>(whole.size())},
            {"logic_p99_ms", Percentile(update, 0.99)},
            {"logic_p50_ms", Percentile(update, 0.50)},
            {"draw_calls", Percentile(drawCalls, 0.99)},
            {"draw_calls_p50", Percentile(drawCalls, 0.50)},
            {"draw_calls_max", *std::max_element(drawCalls.begin(), drawCalls.end())},
            {"frames", whole.size()},
            {"moving_share", static_cast<double>(moving) / static_cast<double>(whole.size())},
            {"stage", opened.Stage},
            {"vmhwm_mb", StatusMegabytes("VmHWM")}};
}

json Tap()
{
    Opened opened;
    OpenOnLargest(opened);
    testing_support::Driver& driver = opened.Session.Driver();
    driver.SetDrawing(true);
    driver.Frames(10);
    // A frame at rest must repeat the one before it, or a change would prove nothing.
    const std::vector<uint8_t> rest = engine::RenderSystem::ReadPixels();
    driver.Frames(1);
    const bool still = engine::RenderSystem::ReadPixels() == rest;

    const testing_support::PlayBoard board = ReadBoard();
    int container = 0;
    while (board.Containers[container].empty() || testing_support::IsComplete(board, container))
    {
        ++container;
    }
    const glm::vec2 point = *testing_support::ContainerTapPoint(container);
    driver.Press(point.x, point.y);
    driver.Frames(1);
    const std::vector<uint8_t> pressed = engine::RenderSystem::ReadPixels();
    driver.Release(point.x, point.y);
    int frames = 1;
    while (engine::RenderSystem::ReadPixels() == pressed && frames < 60)
    {
        driver.Frames(1);
        ++frames;
    }
    return {{"tap_frames", frames}, {"rest_still", still}, {"stage", opened.Stage}};
}

json Clear()
{
    Opened opened;
    OpenOnLargest(opened);
    gallery::Session& session = opened.Session;
    testing_support::Driver& driver = session.Driver();
    const testing_support::StageRules rules;

    // Touch by touch up to the last one, planning again whenever the board leaves the plan (a covered piece
    // that shows itself).
    std::vector<testing_support::Touch> plan;
    for (int touches = 0; touches < 400; ++touches)
    {
        const testing_support::PlayBoard board = ReadBoard();
        if (plan.empty())
        {
            const testing_support::SearchResult solution = testing_support::SolveStage(board, rules, 2'000'000);
            if (solution.Result != testing_support::SearchResult::Outcome::Solved)
            {
                throw gallery::Unreached("the largest stage cannot be solved");
            }
            plan.assign(solution.Line.rbegin(), solution.Line.rend());
        }
        testing_support::PlayBoard after = board;
        testing_support::Play(after, plan.back(), rules);
        if (testing_support::IsSolved(after))
        {
            break;
        }
        driver.TapContainer(plan.back().first);
        driver.TapContainer(plan.back().second);
        plan.pop_back();
        session.WaitFor([] { return !testing_support::BoardState()["moving"].get<bool>(); }, "pieces at rest");
        if (ReadBoard().Containers != after.Containers)
        {
            plan.clear();
        }
    }

    struct Slowest
    {
        double Ms = 0;
        double UpdateMs = 0;
        double DrawMs = 0;
        std::string Phase;
    } slowest;
    // The board drawn for a while first, as a player sees it before the last touch.
    driver.SetDrawing(true);
    driver.Frames(10);
    std::string phase = "solving touch";
    int frames = 0;
    std::vector<double> drawn;
    driver.ObserveFrames(
        [&](double ms)
        {
            ++frames;
            if (engine::Engine::LastFrameSplit().Drew)
            {
                drawn.push_back(ms);
            }
            if (ms > slowest.Ms)
            {
                slowest = {ms, engine::Engine::LastFrameSplit().UpdateMs, engine::Engine::LastFrameSplit().DrawMs,
                           phase};
            }
        });
    driver.TapContainer(plan.back().first);
    driver.TapContainer(plan.back().second);
    phase = "clear";
    session.WaitFor([] { return engine::World::I().FindObjectOfType<scenes::ClearPopup>() != nullptr; },
                    "the clear popup");
    phase = "clear popup";
    driver.Frames(120);
    const char* next = session.HasControl("nextButtonWithoutClaim") ? "nextButtonWithoutClaim" : "nextButtonWithClaim";
    phase = "next stage";
    session.Tap(next);
    session.WaitFor([] { return Playable(); }, "the next board", 900);
    driver.Frames(30);
    return {{"clear_worst_ms", slowest.Ms},
            {"clear_hitch_ratio", slowest.Ms / Percentile(drawn, 0.5)},
            {"clear_median_drawn_ms", Percentile(drawn, 0.5)},
            {"clear_drawn_frames", drawn.size()},
            {"clear_worst_phase", slowest.Phase},
            {"clear_worst_update_ms", slowest.UpdateMs},
            {"clear_worst_draw_ms", slowest.DrawMs},
            {"frames", frames},
            {"vmhwm_mb", StatusMegabytes("VmHWM")}};
}

// The window's loop of the game, headless, on the real clock: prints "ready" on the first frame whose board
// takes input, then runs a second so the save is written as a player's first visit leaves it.
int Start(const std::string& dataDir)
{
    std::vector<const char*> argv{"tessary", "--data-dir", dataDir.c_str(), "--size", "640x1136", "--headless"};
    platform::Options options;
    std::string message;
    if (platform::ParseOptions(static_cast<int>(argv.size()), argv.data(), options, message) !=
        platform::ParseResult::Run)
    {
        std::fprintf(stderr, "%s\n", message.c_str());
        return 2;
    }
    app::App game;
    if (!game.Start(options, message))
    {
        std::fprintf(stderr, "%s\n", message.c_str());
        return 1;
    }
    auto last = Clock::now();
    Clock::time_point ready{};
    while (!game.QuitRequested())
    {
        const auto frameStart = Clock::now();
        game.Frame(std::chrono::duration<float>(frameStart - last).count(), {}, true);
        last = frameStart;
        if (ready == Clock::time_point{} && Playable())
        {
            std::printf("ready\n");
            std::fflush(stdout);
            ready = Clock::now();
        }
        if (ready != Clock::time_point{} && Clock::now() - ready > std::chrono::seconds(1))
        {
            break;
        }
        const auto budget = std::chrono::microseconds(1000000 / std::max(1, engine::Time::TargetFrameRate()));
        const auto spent = Clock::now() - frameStart;
        if (spent < budget)
        {
            std::this_thread::sleep_for(budget - spent);
        }
    }
    game.Shutdown();
    return 0;
}

// Processor time of the whole process (every thread, the rasteriser's too), in seconds.
double ProcessorSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The game's own loop (as src/app/Main.cpp runs it: real time, drawing, sleeping out each frame's budget) on
// stage 3 at rest, for ten seconds after two of settling.
json Idle()
{
    gallery::Session session(gallery::Screen{}, std::filesystem::temp_directory_path() / "tessary-bench-shots");
    session.Open();
    session.GoToStage(3, false, true);
    testing_support::Driver& driver = session.Driver();
    driver.SetDrawing(true);
    session.WaitFor([] { return Playable(); }, "a board at rest");
    app::App& game = driver.Game();
    int frames = 0;
    int drawn = 0;
    const auto run = [&](std::chrono::seconds length)
    {
        const auto end = Clock::now() + length;
        auto last = Clock::now();
        while (Clock::now() < end)
        {
            const auto frameStart = Clock::now();
            game.Frame(std::chrono::duration<float>(frameStart - last).count(), {}, true);
            last = frameStart;
            ++frames;
            drawn += engine::Engine::LastFrameSplit().Drew ? 1 : 0;
            const auto budget = std::chrono::microseconds(1000000 / std::max(1, engine::Time::TargetFrameRate()));
            const auto spent = Clock::now() - frameStart;
            if (spent < budget)
            {
                std::this_thread::sleep_for(budget - spent);
            }
        }
    };
    run(std::chrono::seconds(2));
    frames = drawn = 0;
    const double before = ProcessorSeconds();
    const auto start = Clock::now();
    run(std::chrono::seconds(10));
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    const double share = (ProcessorSeconds() - before) / seconds;
    if (!Playable())
    {
        throw gallery::Unreached("the board did not stay at rest");
    }
    return {{"idle_cpu_share", share}, {"frames", frames}, {"drawn_frames", drawn}, {"seconds", seconds}};
}

json Save()
{
    gallery::Session session(gallery::Screen{}, std::filesystem::temp_directory_path() / "tessary-bench-shots");
    session.Open();
    data::PlayerModel& player = data::DBModel::I().Player;
    const auto saveAll = [&]
    {
        for (data::PlayerTable* table : player.Tables())
        {
            table->SaveAll();
        }
    };
    bench::StartCapture();
    saveAll();
    const std::vector<std::string> captured = bench::StopCapture();
    if (captured.empty())
    {
        throw gallery::Unreached("the save ran no statement");
    }

    std::vector<double> game;
    for (int i = 0; i < 30; ++i)
    {
        const auto start = Clock::now();
        saveAll();
        game.push_back(Milliseconds(start));
    }

    // The same statements on a copy of the encrypted file and on a plain file with the same tables, taken
    // in turns so both see the same machine.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("tessary-bench-save-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::filesystem::path encrypted = folder / "encrypted.db";
    const std::filesystem::path plain = folder / "plain.db";
    std::filesystem::copy_file(data::SQLiteHelper::Define::DatabasePath(), encrypted);
    const std::string key = framework::SaveDataUtility::GetDBKey();
    bench::CopySchema(encrypted, key, plain);
    std::vector<double> keyed;
    std::vector<double> unkeyed;
    for (int i = 0; i < 40; ++i)
    {
        keyed.push_back(bench::Replay(encrypted, key, captured));
        unkeyed.push_back(bench::Replay(plain, "", captured));
    }
    std::filesystem::remove_all(folder);
    const double keyedMs = Percentile(keyed, 0.5);
    const double plainMs = Percentile(unkeyed, 0.5);
    return {{"save_ratio", keyedMs / plainMs},
            {"save_encrypted_ms", keyedMs},
            {"save_plain_ms", plainMs},
            {"save_game_ms", Percentile(game, 0.5)},
            {"statements", captured.size()}};
}

json Memory(int stages)
{
    gallery::Session session(gallery::Screen{}, std::filesystem::temp_directory_path() / "tessary-bench-shots");
    session.Open();
    testing_support::Driver& driver = session.Driver();
    double after50 = 0;
    for (int stage = 1; stage <= stages; ++stage)
    {
        session.GoToStage(stage, false, true);
        // One drawn frame per stage, so that what drawing holds counts too.
        driver.SetDrawing(true);
        driver.Frames(1);
        driver.SetDrawing(false);
        if (stage == 50)
        {
            after50 = StatusMegabytes("VmRSS");
        }
    }
    const double last = StatusMegabytes("VmRSS");
    return {{"memory_after_50_mb", after50},
            {"memory_after_last_mb", last},
            {"stages", stages},
            {"memory_growth", last / after50},
            {"vmhwm_mb", StatusMegabytes("VmHWM")}};
}

} // namespace

int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    try
    {
        json result;
        if (mode == "frame")
        {
            result = Frame();
        }
        else if (mode == "idle")
        {
            result = Idle();
        }
        else if (mode == "tap")
        {
            result = Tap();
        }
        else if (mode == "clear")
        {
            result = Clear();
        }
        else if (mode == "start" && argc == 4 && std::strcmp(argv[2], "--data-dir") == 0)
        {
            return Start(argv[3]);
        }
        else if (mode == "save")
        {
            result = Save();
        }
        else if (mode == "memory")
        {
            result = Memory(argc > 2 ? std::stoi(argv[2]) : 1000);
        }
        else
        {
            std::fprintf(stderr,
                         "usage: tessary-game-bench frame|idle|tap|clear|save|memory [STAGES]|start --data-dir DIR\n");
            return 2;
        }
        std::printf("%s\n", result.dump().c_str());
        return 0;
    }
    catch (const std::exception& error)
    {
        std::fprintf(stderr, "tessary-game-bench %s: %s\n", mode.c_str(), error.what());
        return 1;
    }
}
