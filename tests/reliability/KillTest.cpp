// The game killed at random moments, again and again, on one data folder: during the first download of the
// master data (served on the loopback address), during a later boot, and during play that saves progress.
// After each kill the save passes the database's integrity check, and the next start boots to a board on
// no earlier stage than the last one saved.
//
// Each run of the game is a child process that kills itself (SIGKILL) on the n-th statement the database
// runs, or on the n-th frame of play: both drawn from the seed, so a failure replays exactly. The short
// form kills a dozen times; TESSARY_SEED and TESSARY_KILLS give the long form.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "data/MasterServer.h"
#include "engine/Log.h"
#include "framework/SeededRandom.h"
#include "reliability/Child.h"
#include "reliability/Player.h"
#include "reliability/Soak.h"
#include "scenes/popups/ClearPopup.h"
#include "services/PlayerService.h"
#include "support/Driver.h"
#include "support/ScratchFolder.h"

namespace
{

// Statements the database has run in this process, and the one to die on (0: none).
long statements = 0;
long killOnStatement = 0;

void CountStatements()
{
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(+[](sqlite3* db, char**, const sqlite3_api_routines*)
                                                        {
                                                            sqlite3_trace_v2(
                                                                db, SQLITE_TRACE_STMT,
                                                                [](unsigned, void*, void*, void*)
                                                                {
                                                                    if (++statements == killOnStatement)
                                                                    {
                                                                        ::kill(::getpid(), SIGKILL);
                                                                    }
                                                                    return 0;
                                                                },
                                                                nullptr);
                                                            return SQLITE_OK;
                                                        }));
}

// Where a run dies: on a statement counted from its start (a boot, the first one downloading), or on a
// statement or a frame counted from the moment its board is on show.
struct Death
{
    bool InBoot = false;
    long Statement = 0;
    long Frame = 0;
};

// What a run tells its parent, one line each: "board S N" when a board of stage S waits after N statements,
// "saved S" when the clear of a stage has been saved and S is the stage now.
[[noreturn]] void Run(const std::filesystem::path& folder, const std::string& url, const Death& death, int pipe)
{
    engine::Log::SetEcho(false);
    CountStatements();
    killOnStatement = death.InBoot ? death.Statement : 0;
    testing_support::Driver driver({"--data-dir", folder.string(), "--size", "640x1136", "--master-url", url});
    if (!driver.Started())
    {
        ::_exit(2);
    }
    int frames = 0;
    // The download runs on the real clock while the frames run on the virtual one: a little real time
    // between frames, so that it can arrive.
    // An offer between stages (a race, a bonus stage) is answered as a player who wants the board would.
    for (; frames < 30000 && !reliability::BoardWaits(driver.State()); frames += 5)
    {
        driver.Frames(5);
        ::usleep(500);
        if (frames % 120 == 115 && !driver.State()["popups"].empty())
        {
            if (const std::string way = reliability::WayBackControl(driver); !way.empty())
            {
                driver.Execute("tap " + way);
            }
        }
    }
    if (!reliability::BoardWaits(driver.State()))
    {
        reliability::Tell(pipe, "stuck " + driver.State().dump());
        ::_exit(3);
    }
    reliability::Tell(pipe, "board " + std::to_string(services::PlayerService::I().CurrentStageNum()) + " " +
                                std::to_string(statements));
    if (death.InBoot)
    {
        ::kill(::getpid(), SIGKILL);
    }
    killOnStatement = death.Statement > 0 ? statements + death.Statement : 0;
    reliability::GoodPlayer player(driver);
    bool clearShown = false;
    for (long frame = 0; frame < 20000; frame += 30)
    {
        if (death.Frame > 0 && frame >= death.Frame)
        {
            ::kill(::getpid(), SIGKILL);
        }
        player.Step();
        const bool shown = engine::World::I().FindObjectOfType<scenes::ClearPopup>() != nullptr;
        if (shown && !clearShown)
        {
            reliability::Tell(pipe, "saved " + std::to_string(services::PlayerService::I().CurrentStageNum()));
        }
        clearShown = shown;
    }
    ::kill(::getpid(), SIGKILL);
    ::_exit(4);
}

reliability::ChildOutcome RunInChild(const std::filesystem::path& folder, const std::string& url, const Death& death)
{
    return reliability::InChild(
        [&](int pipe)
        {
            Run(folder, url, death, pipe);
            return 0;
        });
}

TEST(Kills, AKillAtAnyMomentLeavesASoundSaveThatBootsToABoardWithItsProgress)
{
    const reliability::Soak soak = reliability::SoakFromEnvironment("TESSARY_KILLS", 6);
    SCOPED_TRACE(soak.Replay());
    framework::SeededRandom random(static_cast<int32_t>(soak.Seed));
    reliability::SheetsFromTheSource();
    const reliability::ServerProcess<data_tests::MasterServer> server;
    const testing_support::ScratchFolder scratch("kills");
    const auto root = scratch / "kills";

    // A first start to its board, counting statements: the span the boot kills are drawn from.
    const reliability::ChildOutcome measured =
        RunInChild(root / "measure", server.Url(), {.InBoot = true, .Statement = 0});
    ASSERT_FALSE(measured.Lines.empty()) << "the first start reached no board";
    ASSERT_EQ(measured.Lines.front().rfind("board ", 0), 0u) << measured.Lines.front();
    const int span = std::stoi(measured.Lines.front().substr(measured.Lines.front().rfind(' ') + 1));
    std::printf("a first start runs %d statements to its board\n", span);

    const std::filesystem::path folder = root / "data";
    int saved = 0;        // the stage of the save, as the last check read it
    int told = 0;         // the latest stage that a run said it had saved
    bool mustBoot = true; // a boot kill is followed by a run that must reach its board
    int boards = 0;
    long bootKills = 0;
    long firstDownloadKills = 0;
    for (long kill = 1; kill <= soak.Count; ++kill)
    {
        SCOPED_TRACE("kill " + std::to_string(kill));
        Death death;
        const bool fresh = !std::filesystem::exists(folder) || (mustBoot && random.Range(0, 4) == 0);
        if (fresh)
        {
            std::filesystem::remove_all(folder);
            saved = told = 0;
        }
        if (fresh || (!mustBoot && random.Range(0, 3) == 0))
        {
            // During the boot: in a first start that is the download and the storing of the masters.
            death.InBoot = true;
            death.Statement = 1 + random.Range(0, span);
            bootKills += 1;
            firstDownloadKills += fresh ? 1 : 0;
        }
        else if (random.Range(0, 2) == 0)
        {
            death.Statement = 1 + random.Range(0, 60);
        }
        else
        {
            death.Frame = 1 + random.Range(0, 4000);
        }
        const reliability::ChildOutcome outcome = RunInChild(folder, server.Url(), death);
        ASSERT_EQ(outcome.Signal, SIGKILL) << "exit " << outcome.Exit << ", signal " << outcome.Signal << ": "
                                           << (outcome.Lines.empty() ? "" : outcome.Lines.back());
        for (const std::string& line : outcome.Lines)
        {
            if (line.rfind("board ", 0) == 0)
            {
                ++boards;
                EXPECT_GE(std::stoi(line.substr(6)), saved) << "the boot lost saved progress";
            }
            else if (line.rfind("saved ", 0) == 0)
            {
                told = std::max(told, std::stoi(line.substr(6)));
            }
            else
            {
                ADD_FAILURE() << line;
            }
        }
        const bool booted = !outcome.Lines.empty();
        ASSERT_TRUE(booted || death.InBoot) << "a restart did not reach a board";
        mustBoot = death.InBoot;

        const reliability::Save save = reliability::ReadSave(folder);
        if (save.Integrity != "no save")
        {
            ASSERT_EQ(save.Integrity, "ok");
        }
        ASSERT_GE(save.Stage, saved) << "saved progress is gone";
        ASSERT_GE(save.Stage, told) << "a clear that was saved is gone";
        saved = save.Stage;
        if (HasFatalFailure() || HasNonfatalFailure())
        {
            return;
        }
    }
    std::printf("%ld kills (%ld in a boot, %ld of them in a first download), %d boots to a board, stage %d\n",
                soak.Count, bootKills, firstDownloadKills, boards, saved);
    std::filesystem::remove_all(root);
}

} // namespace
