// The whole game as a new player meets it: a first start on an empty data folder, then stage after stage
// played only through the driver's commands (taps on containers and buttons), following the hand where it
// shows the way and otherwise solving the board of the driver's report by the stage rules; then, from a save that
// stands just before the last prepared stage, on past it into the stages drawn at random. Not one error line on the
// way.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "data/models/DBModel.h"
#include "engine/scene/World.h"
#include "puzzle/tutorial/FingerTutorial.h"
#include "scenes/Taps.h"
#include "services/PlayerService.h"
#include "services/StageService.h"
#include "support/BoardState.h"
#include "support/Driver.h"
#include "support/StageRules.h"

namespace
{

class WholeGame : public ::testing::Test
{
protected:
    void SetUp() override
    {
        _folder = std::filesystem::temp_directory_path() / ("tessary-whole-" + std::to_string(::getpid()));
        std::filesystem::remove_all(_folder);
        _driver = std::make_unique<testing_support::Driver>(
            std::vector<std::string>{"--data-dir", (_folder / "data").string(), "--size", "640x1136"});
        ASSERT_TRUE(_driver->Started()) << _driver->Error();
    }
    void TearDown() override
    {
        _driver.reset();
        std::filesystem::remove_all(_folder);
    }

    // Frames until a board that is still to be solved is on show and at rest, with no popup over it (the
    // solved board stays on show until the next stage's scene replaces it); false after `frames`.
    bool WaitForBoard(int frames = 600)
    {
        for (int i = 0; i < frames; i += 5)
        {
            const nlohmann::json state = _driver->State();
            const nlohmann::json& board = state["board"];
            if (board.is_object() && !board["moving"].get<bool>() && !board["cleared"].get<bool>() &&
                state["popups"].empty())
            {
                return true;
            }
            // The offers that come between stages (a bonus stage, a race) are declined, as a player who
            // only wants the next stage would.
            const std::string decline = FirstControl({"noBtn", "cancelButton"});
            if (!decline.empty() && !state["popups"].empty())
            {
                _driver->Execute("tap " + decline);
            }
            _driver->Frames(5);
        }
        return false;
    }
    bool WaitForPopup(const std::string& name, int frames = 600)
    {
        for (int i = 0; i < frames; i += 5)
        {
            const nlohmann::json popups = _driver->State()["popups"];
            if (std::find(popups.begin(), popups.end(), name) != popups.end())
            {
                return true;
            }
            _driver->Frames(5);
        }
        return false;
    }
    // The first of these controls that a tap would reach, or empty.
    std::string FirstControl(const std::vector<std::string>& names)
    {
        const nlohmann::json state = _driver->State();
        for (const nlohmann::json& control : state["controls"])
        {
            std::string name = control["name"];
            if (std::find(names.begin(), names.end(), name) != names.end())
            {
                return name;
            }
        }
        return {};
    }

    // Plays the stage on show by taps to its clear popup and goes on to the next; false with the reason.
    ::testing::AssertionResult PlayStage()
    {
        if (!WaitForBoard())
        {
            return ::testing::AssertionFailure() << "no board at rest: " << _driver->State().dump();
        }
        // Touch by touch: where the hand shows the way, the tap it asks for; else the next touch pair of a
        // solution, found for the board as it stood when the hand last let go.
        std::vector<testing_support::Touch> plan;
        for (int touches = 0; touches < 400; ++touches)
        {
            const nlohmann::json state = _driver->State();
            if (!state["popups"].empty() || !state["board"].is_object() || state["board"]["cleared"].get<bool>())
            {
                break;
            }
            std::vector<int> taps;
            const puzzle::FingerTutorial* tutorial = engine::World::I().FindObjectOfType<puzzle::FingerTutorial>();
            if (tutorial && !tutorial->IsCompleted() && tutorial->ExpectedContainerIndex() >= 0)
            {
                taps = {tutorial->ExpectedContainerIndex()};
                plan.clear();
            }
            else if (state["board"]["held"].get<int>() != 0)
            {
                return ::testing::AssertionFailure() << "a piece is held outside the tutorial: " << state.dump();
            }
            else if (plan.empty())
            {
                const nlohmann::json& board = state["board"];
                const testing_support::SearchResult solution = testing_support::SolveStage(
                    testing_support::PlayBoardOf(board), testing_support::StageRules{}, 2'000'000);
                if (solution.Result != testing_support::SearchResult::Outcome::Solved || solution.Line.empty())
                {
                    return ::testing::AssertionFailure() << "the board cannot be solved: " << board.dump();
                }
                plan.assign(solution.Line.rbegin(), solution.Line.rend());
            }
            if (taps.empty())
            {
                taps = {plan.back().first, plan.back().second};
                plan.pop_back();
            }
            for (const int container : taps)
            {
                const nlohmann::json tapped = _driver->Execute("tap container " + std::to_string(container));
                if (!tapped["ok"].get<bool>())
                {
                    return ::testing::AssertionFailure() << tapped.dump();
                }
                _driver->Frames(10);
            }
            _driver->Frames(40);
            // A touch that changed nothing means the plan has left the board: plan again.
            if (_driver->State()["board"] == state["board"])
            {
                plan.clear();
            }
        }
        if (!WaitForPopup("ClearPopup"))
        {
            return ::testing::AssertionFailure() << "no clear popup: " << _driver->State().dump();
        }
        _driver->Frames(120);
        const std::string next = FirstControl({"nextButtonWithoutClaim", "claimButton"});
        if (next.empty())
        {
            return ::testing::AssertionFailure() << "no way on from the clear popup: " << _driver->State().dump();
        }
        _driver->Execute("tap " + next);
        return ::testing::AssertionSuccess();
    }

    std::filesystem::path _folder;
    std::unique_ptr<testing_support::Driver> _driver;
};

TEST_F(WholeGame, AFirstStartPlaysOnFromStageToStageAndPastTheLastPreparedStage)
{
    for (int stage = 1; stage <= 8; ++stage)
    {
        SCOPED_TRACE("stage " + std::to_string(stage));
        ASSERT_TRUE(WaitForBoard()) << _driver->State().dump();
        ASSERT_EQ(services::PlayerService::I().CurrentStageNum(), stage);
        ASSERT_TRUE(PlayStage());
        EXPECT_EQ(_driver->State()["errors"], 0);
    }
    ASSERT_TRUE(WaitForBoard()) << _driver->State().dump();
    EXPECT_EQ(services::PlayerService::I().CurrentStageNum(), 9);

    // A save two stages before the end of the prepared order, then three more stages.
    const int prepared = static_cast<int>(services::StageService::I().StageOrders().size());
    ASSERT_GT(prepared, 2);
    data::DBModel::I().Player.PlayerInfo.Value()->CurrentStageNum = prepared - 1;
    ASSERT_TRUE(data::DBModel::I().Player.PlayerInfo.SaveAll());
    engine::World::I().LoadScene("InGame");
    _driver->Frames(2);
    for (int stage = prepared - 1; stage <= prepared + 1; ++stage)
    {
        SCOPED_TRACE("stage " + std::to_string(stage));
        ASSERT_TRUE(WaitForBoard()) << _driver->State().dump();
        ASSERT_EQ(services::PlayerService::I().CurrentStageNum(), stage);
        ASSERT_TRUE(PlayStage());
        EXPECT_EQ(_driver->State()["errors"], 0);
    }
    ASSERT_TRUE(WaitForBoard()) << _driver->State().dump();
    EXPECT_EQ(services::PlayerService::I().CurrentStageNum(), prepared + 2);
    EXPECT_EQ(_driver->State()["errors"], 0);

    // Closed and opened again, in a process of its own: the game resumes on the same stage.
    _driver.reset();
    const std::vector<nlohmann::json> answers =
        screen_steps::RunDriver(_folder / "data", R"(frames 240\nstate\nquit\n)");
    ASSERT_EQ(answers.size(), 3u);
    const nlohmann::json& resumed = answers[1];
    EXPECT_EQ(resumed["scenes"], nlohmann::json::array({"InGame"}));
    EXPECT_TRUE(resumed["board"].is_object());
    EXPECT_TRUE(screen_steps::Lists(resumed, "texts", "LEVEL\n" + std::to_string(prepared + 2))) << resumed.dump();
    EXPECT_EQ(resumed["errors"], 0);
}

} // namespace
