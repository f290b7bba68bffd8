// The creative-recording scene and the roulette demo played through the driver, each started by name on a
// fresh data folder with no boot and no database: the authored stage played by taps to its clear and the
// panel's restart, the item buttons, the start effect's drop, a recorded take replayed after a reload, and
// the roulette paying the segment under its arrow.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "data/sqlite/SQLiteHelper.h"
#include "engine/Log.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/LKInput.h"
#include "framework/MouseRecorder.h"
#include "play/Boards.h"
#include "puzzle/input/InGameInputManager.h"
#include "puzzle/model/PieceContainerModel.h"
#include "puzzle/model/TessaryModel.h"
#include "puzzle/presenter/TessaryPresenter.h"
#include "puzzle/views/PieceContainerView.h"
#include "puzzle/views/PieceView.h"
#include "puzzle/views/StagePositionView.h"
#include "support/BoardState.h"
#include "support/Driver.h"
#include "support/StageRules.h"
#include "tools/creative/CRScenePresenter.h"
#include "tools/creative/CRSceneView.h"
#include "tools/creative/StartEffects.h"
#include "tools/creative/UserMouseRecorder.h"
#include "tools/roulette/Roulette.h"

namespace
{
using play_tests::Board;

// Common ground of the scene tests: a data folder of its own, the driver that runs the game, and a
// copy of the lines logged. SetUp starts listening before Open creates the driver, so what is
// logged during the start is captured too.
class ToolScene : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The process id and the test's name keep runs side by side out of each other's folder.
        // Removing it first clears what an aborted run with the same name may have left.
        _dataDir =
            std::filesystem::temp_directory_path() / ("tessary-tools-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(_dataDir);
        engine::Log::SetListener([this](engine::LogChannel, std::string_view line) { _log.emplace_back(line); });
    }
    void TearDown() override
    {
        // The order matters: the driver goes first, while the log listener and the folder it may
        // still use exist. The listener holds this fixture's pointer, so it must be cleared before
        // the fixture is destroyed.
        _driver.reset();
        engine::Log::SetListener(nullptr);
        std::filesystem::remove_all(_dataDir);
    }

    // Must be called before any other helper that uses the driver. A failed ASSERT leaves only
    // this function, not the test that called it.
    void Open(const std::string& scene, const std::string& size = "640x1136")
    {
        _driver = std::make_unique<testing_support::Driver>(
            std::vector<std::string>{"--data-dir", _dataDir.string(), "--size", size, "--scene", scene});
        ASSERT_TRUE(_driver->Started()) << _driver->Error();
        // The recorder's config outlives scenes; each test starts with no recording named in it.
        if (auto config = tools::creative::UserMouseRecorderConfigData::Shared())
        {
            config->RecordsData.clear();
        }
        _driver->Frames(30);
    }
    // Checks before each frame and once more at the end, so a condition that already holds costs
    // no frames. The condition is asked again after it first holds, so it must have no side
    // effects.
    bool WaitFor(const std::function<bool()>& done, int frames = 240)
    {
        for (int i = 0; i < frames && !done(); ++i)
        {
            _driver->Frames(1);
        }
        return done();
    }
    // Compares whole lines: a message with anything added before or after it does not count.
    bool Logged(const std::string& line) const { return std::count(_log.begin(), _log.end(), line) > 0; }
    int CountLogged(const std::string& line) const
    {
        return static_cast<int>(std::count(_log.begin(), _log.end(), line));
    }
    // With TESSARY_SHOTS set, the pictures go to that folder and outlast the test; otherwise they
    // lie in the data folder and TearDown deletes them.
    void Screenshot(const std::string& name)
    {
        const char* folder = std::getenv("TESSARY_SHOTS");
        const std::filesystem::path path = (folder ? std::filesystem::path(folder) : _dataDir) / (name + ".png");
        std::string error;
        EXPECT_TRUE(_driver->Screenshot(path.string(), error)) << error;
    }
    // False when the driver refuses the tap, which tests also use to show that a button is gone.
    bool Tap(const std::string& name) { return _driver->Execute("tap " + name).value("ok", false); }

    std::filesystem::path _dataDir;
    std::unique_ptr<testing_support::Driver> _driver;
    std::vector<std::string> _log;
};

// Adds reading and playing the board. Read gives the model's board and Resting gives what the
// container views hold; the two differ until the start effect has dropped the pieces, and
// comparing them tells when it is done.
class CreativeScene : public ToolScene
{
protected:
    static puzzle::TessaryPresenter* Tessary() { return play_tests::Tessary(); }
    static tools::creative::CRScenePresenter* Presenter()
    {
        return engine::World::I().FindObjectOfType<tools::creative::CRScenePresenter>();
    }
    static Board Read() { return play_tests::ReadBoard(); }
    static int Capacity() { return Tessary()->Model()->PieceContainers.at(0)->MaxPieceCount(); }
    static testing_support::PlayBoard PlayBoard()
    {
        return testing_support::PlayBoardOf(testing_support::BoardState());
    }
    // Movement is known to the views, not the model, so the views are asked. A container without a
    // view, or with an empty list, counts as settled.
    bool Settled() const
    {
        return std::none_of(Tessary()->Model()->PieceContainers.begin(), Tessary()->Model()->PieceContainers.end(),
                            [](const auto& container)
                            {
                                puzzle::PieceContainerView* view = container->View();
                                return view &&
                                       std::any_of(view->ContainPieces().begin(), view->ContainPieces().end(),
                                                   [](const auto& piece) { return piece && piece->IsMoving(); });
                            });
    }

    // One move is two taps, source then target, with frames between them for the first to take
    // effect. Returning only when no piece moves lets the next move start from a board at rest.
    void Move(int from, int to)
    {
        ASSERT_TRUE(_driver->TapContainer(from));
        _driver->Frames(12);
        ASSERT_TRUE(_driver->TapContainer(to));
        ASSERT_TRUE(WaitFor([this] { return Settled(); }, 240));
        _driver->Frames(4);
    }
    void Solve()
    {
        // The plan is kept across the moves while the board is read anew for each one. The limit
        // of 200 ends the loop if the plan never reaches a solution; the wait for the clear then
        // fails.
        testing_support::TouchPlan plan;
        for (int moves = 0; moves < 200 && !testing_support::IsSolved(PlayBoard()); ++moves)
        {
            const std::optional<testing_support::Touch> move = plan.Next(PlayBoard());
            ASSERT_TRUE(move) << "the board has no solution: " << ::testing::PrintToString(Read());
            Move(move->first, move->second);
        }
        // The clear follows the last landing.
        ASSERT_TRUE(WaitFor([] { return Tessary()->IsGameClear(); }, 120));
    }
    bool ClearPanelShown() const
    {
        const auto* view = engine::World::I().FindObjectOfType<tools::creative::CRSceneView>();
        // A missing view or panel reads as not shown, and a panel that is switched on under an
        // inactive parent does too.
        const engine::SceneObject* panel = view ? view->_clearPanel.Get() : nullptr;
        return panel && panel->ActiveInHierarchy();
    }
    bool DatabaseExists() const { return std::filesystem::exists(_dataDir / data::SQLiteHelper::Define::DB_NAME); }
    // The kinds in each container view's list, which the start effect empties until it drops them back in.
    static Board Resting()
    {
        Board board;
        for (puzzle::PieceContainerView* view : Tessary()->Model()->PuzzleDTO().StagePositionView()->AllContainers())
        {
            // Containers without a model are left out so that the entries line up with those of
            // Read, which walks the model's containers.
            if (view->Model())
            {
                std::vector<int>& kinds = board.emplace_back();
                for (const auto& piece : view->ContainPieces())
                {
                    // Read lists TypeId and this lists ColorId, so comparing the two boards relies
                    // on both giving the same number for a piece.
                    kinds.push_back(piece->ColorId());
                }
            }
        }
        return board;
    }
    // S, and frames until every piece has dropped into its container.
    void DropIn()
    {
        _driver->Key("S");
        // Equal lists alone would not show that the last piece has stopped, so movement is checked
        // as well.
        ASSERT_TRUE(WaitFor([&] { return Resting() == Read() && Settled(); }, 600));
        _driver->Frames(2);
    }
    bool Errors() const
    {
        return std::any_of(_log.begin(), _log.end(),
                           [](const std::string& line) { return line.find("rror") != std::string::npos; });
    }
};

TEST_F(CreativeScene, PlaysTheAuthoredStageWithItsButtonsToTheClearAndStartsItAgainWithoutASave)
{
    Open("CR");
    ASSERT_NE(Tessary(), nullptr);
    ASSERT_NE(Presenter()->PuzzleDto(), nullptr);
    EXPECT_TRUE(Presenter()->PuzzleDto()->IsCR());
    EXPECT_EQ(Capacity(), 5) << "the d5_4_4 layout of the project";
    const Board start = Read();
    ASSERT_EQ(start.size(), 8u);
    // The board takes no moves until the pieces have dropped, so this has to come before the first
    // Move.
    DropIn();
    Screenshot("cr-start-640");

    // Undo and reset.
    const testing_support::Touch move = *testing_support::TouchPlan().Next(PlayBoard());
    Move(move.first, move.second);
    // Without this check, a move that did nothing would let the undo below pass for nothing.
    ASSERT_NE(Read(), start);
    ASSERT_TRUE(Tap("RevertItemButton"));
    ASSERT_TRUE(WaitFor([this] { return Settled(); }));
    EXPECT_EQ(Read(), start);
    // The undo restored the start, so the same move is valid again and gives the reset something
    // to take back.
    Move(move.first, move.second);
    ASSERT_TRUE(Tap("ResetItemButton"));
    ASSERT_TRUE(WaitFor([this] { return Settled(); }));
    EXPECT_EQ(Read(), start);

    Solve();
    // The panel stays until its button is pressed.
    ASSERT_TRUE(WaitFor([this] { return ClearPanelShown(); }, 120));
    _driver->Frames(60);
    EXPECT_TRUE(ClearPanelShown());
    Screenshot("cr-clear-640");
    ASSERT_TRUE(Tap("clearPanelBtn"));
    // The restart replaces the presenter, so it is looked up anew on each frame and tested for
    // null before use.
    ASSERT_TRUE(WaitFor([this] { return Tessary() && !Tessary()->IsGameClear() && !ClearPanelShown(); }, 60));
    _driver->Frames(10);
    EXPECT_EQ(Read(), start) << "the same stage again";
    // The restarted stage hides its pieces again and needs its own drop.
    DropIn();
    // The extra container, with no player to count the item: the reward video grants it.
    ASSERT_TRUE(Tap("AddContainerItemButton"));
    _driver->Frames(30);
    // The stage starts with 8 containers, so 9 are expected.
    EXPECT_EQ(Read().size(), start.size() + 1);
    // The items' once-only events were remembered for the run, with no database to write them to.
    EXPECT_FALSE(DatabaseExists());
    EXPECT_EQ(_driver->State()["errors"], 0);
    EXPECT_FALSE(Errors()) << ::testing::PrintToString(_log);
}

TEST_F(CreativeScene, STheFirstTimeDropsEveryPieceIntoItsContainerAndUntilThenTheBoardTakesNothing)
{
    Open("CR", "1080x2400");
    const Board start = Read();
    // Hidden out of view, in no container's list.
    for (const std::vector<int>& kinds : Resting())
    {
        EXPECT_TRUE(kinds.empty());
    }
    // Before the drop, taps on the board and the items change nothing: the pieces are not where the board
    // has them yet.
    const testing_support::Touch move = *testing_support::TouchPlan().Next(PlayBoard());
    // The tap itself succeeds, because the container is there to be hit; only the held count tells
    // that the board ignored it.
    ASSERT_TRUE(_driver->TapContainer(move.first));
    _driver->Frames(5);
    EXPECT_EQ(_driver->State()["board"]["held"], 0) << "a piece was picked before the drop";
    ASSERT_TRUE(_driver->TapContainer(move.second));
    for (const std::string item : {"AddContainerItemButton", "ResetItemButton", "RevertItemButton"})
    {
        // The result is not checked, since only the unchanged board below matters, whether or not
        // the button could be tapped.
        Tap(item);
    }
    _driver->Frames(30);
    EXPECT_EQ(Read(), start);

    _driver->Key("S");
    _driver->Frames(20);
    Screenshot("cr-drop-1080");
    // Still dropping: still nothing taken.
    ASSERT_TRUE(_driver->TapContainer(move.first));
    _driver->Frames(2);
    EXPECT_EQ(_driver->State()["board"]["held"], 0);
    // Compared with the board read at the start, so this also proves that none of the early taps
    // had a late effect.
    ASSERT_TRUE(WaitFor([&] { return Resting() == start && Settled(); }, 600));
    Screenshot("cr-start-1080");
    Move(move.first, move.second);
    EXPECT_NE(Read(), start) << "after the drop the board plays";
    EXPECT_EQ(Resting(), Read()) << "every piece shows where the board has it";
    ASSERT_TRUE(Tap("RevertItemButton"));
    ASSERT_TRUE(WaitFor([this] { return Settled(); }));
    _driver->Key("S");
    // Exactly one such line means that the first S played the effect and only the second was
    // turned down.
    EXPECT_EQ(CountLogged("開始演出は再生済みです"), 1);
    EXPECT_EQ(Read(), start);
    // Idle past the times of the extra container's guide, which has no player to ask here.
    _driver->Frames(60 * 16);
    EXPECT_EQ(Read(), start);
}

TEST_F(CreativeScene, ARecordedTakeReplayedAfterAReloadSolvesTheStageAgain)
{
    Open("CR");
    const Board start = Read();
    DropIn();
    // The first Q starts the take and the second ends it, which puts the file's path into the
    // shared config. The drop is done before recording, so it is not part of the take.
    _driver->Key("Q");
    Solve();
    _driver->Key("Q");
    const std::string saved = tools::creative::UserMouseRecorderConfigData::Shared()->RecordsData;
    ASSERT_FALSE(saved.empty());
    EXPECT_TRUE(std::filesystem::exists(saved));
    EXPECT_NE(saved.find("Assets/ResourcesOutside/Data/UserMouseRecords/UserMouseRecord_"), std::string::npos);
    // Once the take has ended, the game's own input strategy must be the current one.
    EXPECT_EQ(Shared::LKInput::LKInput::Current(), puzzle::InGameInputManager::InputStrategy());

    _driver->Key("R");
    ASSERT_TRUE(WaitFor([this] { return Tessary() && !Tessary()->IsGameClear(); }, 30));
    _driver->Frames(10);
    // A take holds clicks with their times, not moves, so it can only solve the very same board.
    // The pieces must also have dropped before P, as they had when recording began.
    ASSERT_EQ(Read(), start);
    DropIn();
    _driver->Key("P");
    // The limit is far above the usual one because the whole solution is played back within this
    // single wait.
    EXPECT_TRUE(WaitFor([this] { return Tessary()->IsGameClear(); }, 20000));

    // A reload in the middle of a replay hands the input back to the game.
    _driver->Key("R");
    _driver->Frames(5);
    EXPECT_EQ(Shared::LKInput::LKInput::Current(), puzzle::InGameInputManager::InputStrategy());
    EXPECT_FALSE(DatabaseExists());
}

TEST_F(CreativeScene, ADamagedRecordingLogsAnErrorAndReplaysNothing)
{
    Open("CR");
    const Board start = Read();
    const std::filesystem::path damaged = _dataDir / "damaged.json";
    // The text breaks off inside the first record, so it cannot be parsed. The temporary stream
    // closes at the end of the statement, so the file is complete on disk before P reads it.
    std::ofstream(damaged) << R"({"ClickRecords": [ {"Time": 0)";
    // Naming the file in the config takes the place of recording one; Open empties this entry
    // again for the next test.
    tools::creative::UserMouseRecorderConfigData::Shared()->RecordsData = damaged.string();
    _driver->Key("P");
    _driver->Frames(120);
    EXPECT_TRUE(std::any_of(_log.begin(), _log.end(),
                            [](const std::string& line) { return line.find("is damaged") != std::string::npos; }));
    EXPECT_EQ(Read(), start);
}

TEST(RecordFileName, CarriesTheLocalTimeOfTheStopWithAFourDigitYear)
{
    std::tm local{};
    // The struct counts years from 1900 and months from 0, so 126 and 2 mean March 2026. Single
    // digits are padded with a zero, which gives 20260309080503.
    local.tm_year = 2026 - 1900;
    local.tm_mon = 2;
    local.tm_mday = 9;
    local.tm_hour = 8;
    local.tm_min = 5;
    local.tm_sec = 3;
    EXPECT_EQ(tools::creative::UserMouseRecorder::RecordFilePath(local),
              "Assets/ResourcesOutside/Data/UserMouseRecords/UserMouseRecord_20260309080503.json");
}

TEST(RouletteGauge, PicksTheFirstSegmentWhoseRunningSumReachesTheArrow)
{
    std::vector<tools::roulette::ArrowRateValue> segments(3);
    segments[0]._rate = 50;
    segments[1]._rate = 30;
    segments[2]._rate = 20;
    struct Case
    {
        float ArrowRate;
        float Angle;
        int Segment;
    };
    // The running sums are 50, 80 and 100. A rate of 90 is angle 0, the middle, and still belongs
    // to segment 0, while 89 has just crossed into segment 1. The rate swings back at its ends:
    // -10 gives -80, the same as 10 would, and 540 is one full swing of 360 past 180, so it gives
    // 90 again.
    for (const Case& c :
         {Case{180, 90, 0}, Case{90, 0, 0}, Case{89, -1, 1}, Case{0, -90, 2}, Case{-10, -80, 2}, Case{540, 90, 0}})
    {
        // Names the rate of the failing case, since the cases share the same checks.
        SCOPED_TRACE(c.ArrowRate);
        EXPECT_NEAR(tools::roulette::RouletteView::ArrowAngle(c.ArrowRate), c.Angle, 1e-3);
        EXPECT_EQ(tools::roulette::RouletteView::SegmentAt(segments,
                                                           tools::roulette::RouletteView::GaugePercent(c.ArrowRate)),
                  c.Segment);
    }
}

// Finds the view and the panel in the world on every call, so no pointer is kept across frames.
class RouletteScene : public ToolScene
{
protected:
    static tools::roulette::RouletteView* View()
    {
        return engine::World::I().FindObjectOfType<tools::roulette::RouletteView>();
    }
    static tools::roulette::RoulettePanel* Panel()
    {
        return engine::World::I().FindObjectOfType<tools::roulette::RoulettePanel>();
    }
};

TEST_F(RouletteScene, TheRewardButtonPaysTheSegmentUnderTheArrowOnce)
{
    Open("Roulette");
    Screenshot("roulette-640");
    ASSERT_NE(View(), nullptr);
    EXPECT_EQ(Panel()->_closeBtnText->Text(), "$10 is enough");
    ASSERT_TRUE(Tap("rewardBtn"));
    _driver->Frames(2);
    // Read after the press has stopped the arrow, so this is the value that decides the win.
    const float rate = View()->ArrowRate();
    EXPECT_FALSE(View()->ActiveArrowMove());
    // Works out the winning segment again from the stopped arrow, to compare it with the one the
    // view chose.
    const int index = tools::roulette::RouletteView::SegmentAt(View()->_magnifyRateList,
                                                               tools::roulette::RouletteView::GaugePercent(rate));
    const float multiplier = View()->_magnifyRateList[static_cast<size_t>(index)]._magnifyRate;
    EXPECT_EQ(View()->BonusRateIndex(), index);
    // The win is ten times the multiplier, now without the plus sign shown while the arrow swings.
    EXPECT_EQ(Panel()->_rewardBtnText->Text(), fmt::format("{0}", multiplier * 10));
    EXPECT_EQ(Panel()->_closeBtnText->Text(), "Tap to Next Stage");
    EXPECT_EQ(CountLogged(fmt::format("{0}倍が当選しました!!", multiplier)), 1);
    // A second press finds the button gone and changes nothing.
    EXPECT_FALSE(Tap("rewardBtn"));
    _driver->Frames(30);
    // An exact comparison of floats is right here: a stopped arrow keeps its value unchanged.
    EXPECT_EQ(View()->ArrowRate(), rate);
    // The panel closes by itself after 2 s, as a win: no plain reward.
    _driver->Frames(120);
    EXPECT_EQ(CountLogged("閉じる"), 1);
    // The plain reward is meant for closing without a win, so paying it here would reward the
    // player twice.
    EXPECT_FALSE(Logged("報酬未受け取りなので、通常の報酬を付与する"));
}

TEST_F(RouletteScene, ClosingWithoutAWinPaysThePlainReward)
{
    Open("Roulette", "1080x2400");
    Screenshot("roulette-1080");
    // While the arrow swings, the reward button shows coins × the multiplier under it.
    const float multiplier = View()->_magnifyRateList[static_cast<size_t>(View()->BonusRateIndex())]._magnifyRate;
    // No frame may run between reading the multiplier and reading this text, or the arrow could
    // move on to another segment.
    EXPECT_EQ(Panel()->_rewardBtnText->Text(), fmt::format("+{0}", multiplier * 10));
    ASSERT_TRUE(Tap("closeBtn"));
    _driver->Frames(2);
    // With the reward button gone, no win can follow the plain reward.
    EXPECT_FALSE(Panel()->_rewardBtn->Object().ActiveInHierarchy());
    EXPECT_EQ(CountLogged("報酬未受け取りなので、通常の報酬を付与する"), 1);
    EXPECT_EQ(CountLogged("閉じる"), 1);
}

} // namespace
