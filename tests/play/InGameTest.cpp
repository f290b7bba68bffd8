// The stage scene played whole through the driver: the services started as the boot leaves them, the
// "InGame" scene opened directly, the board solved by taps on the screen, the clear popup answered, and the
// next stage reached.
#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <set>

#include "data/models/DBModel.h"
#include "engine/async/MessageBroker.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/Label.h"
#include "framework/Global.h"
#include "framework/managers/LKPopupManager.h"
#include "puzzle/model/TessaryModel.h"
#include "puzzle/presenter/TessaryPresenter.h"
#include "puzzle/views/PieceContainerView.h"
#include "scenes/ingame/InGamePresenter.h"
#include "scenes/popups/ClearPopup.h"
#include "services/FingerTutorialService.h"
#include "services/PlayerService.h"
#include "services/RaceService.h"
#include "services/ServiceFixtures.h"
#include "services/SkinService.h"
#include "services/StageClearGiftService.h"
#include "services/StageService.h"
#include "services/WordService.h"
#include "support/Driver.h"

namespace
{
using Board = std::vector<std::vector<int>>;

// The services as the boot leaves them: database, player, masters and their caches.
class InGameScene : public ::testing::Test
{
protected:
    void SetUp() override
    {
        _environment.Start();
        services::WordService::I().RefreshCache();
        services::SkinService::I().RefreshCache();
        services::StageClearGiftService::I().RefreshCache();
        services::FingerTutorialService::I().RefreshCache();
        services::RaceService::I().RefreshCache();
    }

    // Starts the game on the stage scene; the options are the game's own.
    void Open()
    {
        _driver = std::make_unique<testing_support::Driver>(std::vector<std::string>{
            "--data-dir", _environment.DataDir().string(), "--size", "640x1136", "--scene", "InGame"});
        ASSERT_TRUE(_driver->Started()) << _driver->Error();
        _driver->Frames(30);
    }

    static puzzle::TessaryPresenter* Tessary()
    {
        return engine::World::I().FindObjectOfType<puzzle::TessaryPresenter>();
    }
    static Board Read()
    {
        Board board;
        for (const auto& container : Tessary()->Model()->PieceContainers)
        {
            std::vector<int>& kinds = board.emplace_back();
            if (const puzzle::PieceCollection* pieces = container->ContainPieces())
            {
                for (const auto& piece : *pieces)
                {
                    kinds.push_back(piece->TypeId());
                }
            }
        }
        return board;
    }
    static std::vector<std::string> Texts()
    {
        std::vector<std::string> texts;
        for (engine::Label* label : engine::World::I().FindObjectsOfType<engine::Label>())
        {
            texts.push_back(label->PlainText());
        }
        return texts;
    }
    static bool Shows(const std::string& text)
    {
        const std::vector<std::string> texts = Texts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }

    // The shortest list of single-piece moves that sorts the board, by the same-colour rule.
    static std::optional<std::pair<int, int>> NextMove(const Board& start, int capacity)
    {
        auto solved = [capacity](const Board& board)
        {
            for (const auto& kinds : board)
            {
                if (!kinds.empty() && (static_cast<int>(kinds.size()) != capacity ||
                                       std::count(kinds.begin(), kinds.end(), kinds[0]) != capacity))
                {
                    return false;
                }
            }
            return true;
        };
        std::map<Board, std::pair<int, int>> first;
        std::deque<Board> open{start};
        std::set<Board> seen{start};
        while (!open.empty())
        {
            Board board = open.front();
            open.pop_front();
            if (solved(board))
            {
                return board == start ? std::nullopt : std::optional(first[board]);
            }
            for (size_t from = 0; from < board.size(); ++from)
            {
                for (size_t to = 0; to < board.size(); ++to)
                {
                    if (from == to || board[from].empty() || static_cast<int>(board[to].size()) >= capacity ||
                        (!board[to].empty() && board[to].back() != board[from].back()))
                    {
                        continue;
                    }
                    Board next = board;
                    next[to].push_back(next[from].back());
                    next[from].pop_back();
                    if (seen.insert(next).second)
                    {
                        first[next] = board == start ? std::pair(int(from), int(to)) : first[board];
                        open.push_back(std::move(next));
                    }
                }
            }
        }
        return std::nullopt;
    }

    // Where a tap reaches a container: the middle of its lane, in screen pixels from the top left.
    static glm::vec2 ScreenOf(int index)
    {
        const puzzle::PieceContainerView* view =
            Tessary()->Model()->PieceContainers.at(static_cast<size_t>(index))->View();
        const glm::vec3 middle = view->GetTransform().TransformPoint({0, 2.2f, -0.3f});
        const glm::vec3 screen = engine::Camera::Main()->WorldToScreenPoint(middle);
        return {screen.x, screen.y};
    }
    void TapContainer(int index)
    {
        const glm::vec2 at = ScreenOf(index);
        _driver->TapAt(at.x, at.y);
    }

    // Plays the board to its clear by taps, planning again after each move.
    void Solve()
    {
        const int capacity = Tessary()->Model()->PieceContainers.at(0)->MaxPieceCount();
        for (int moves = 0; moves < 60 && !Tessary()->IsGameClear(); ++moves)
        {
            const std::optional<std::pair<int, int>> move = NextMove(Read(), capacity);
            ASSERT_TRUE(move) << "the board has no solution";
            TapContainer(move->first);
            _driver->Frames(20);
            TapContainer(move->second);
            _driver->Frames(70);
        }
        ASSERT_TRUE(Tessary()->IsGameClear());
    }

    static int PopupCount()
    {
        framework::LKPopupManager* popups = framework::LKPopupManager::Instance();
        return popups ? popups->PopupCount() : 0;
    }
    static scenes::ClearPopup* ClearPopupShown() { return engine::World::I().FindObjectOfType<scenes::ClearPopup>(); }
    // Frames until the clear popup is up, at most three seconds.
    bool WaitForClearPopup()
    {
        for (int i = 0; i < 180 && !ClearPopupShown(); ++i)
        {
            _driver->Frames(1);
        }
        return ClearPopupShown() != nullptr;
    }

    void Screenshot(const std::string& name)
    {
        const char* folder = std::getenv("TESSARY_SHOTS");
        const std::filesystem::path path =
            (folder ? std::filesystem::path(folder) : _environment.DataDir()) / (name + ".png");
        std::string error;
        EXPECT_TRUE(_driver->Screenshot(path.string(), error)) << error;
    }

    service_tests::ServiceEnvironment _environment;
    std::unique_ptr<testing_support::Driver> _driver;
};

TEST_F(InGameScene, StageOneIsSolvedByTapsAndNextReachesStageTwo)
{
    Open();
    ASSERT_NE(Tessary(), nullptr);
    ASSERT_NE(Tessary()->Model(), nullptr);
    EXPECT_EQ(services::PlayerService::I().CurrentStageNum(), 1);
    Screenshot("stage1");

    Solve();
    ASSERT_TRUE(WaitForClearPopup());
    // The clear is saved before the popup opens.
    EXPECT_EQ(services::PlayerService::I().CurrentStageNum(), 2);
    EXPECT_EQ(PopupCount(), 1);
    _driver->Frames(60);
    Screenshot("clear1");

    const std::string next =
        ClearPopupShown()->ShouldShowClaimButton() ? "NextButtonWithClaim" : "NextButtonWithoutClaim";
    ASSERT_EQ(_driver->Execute("tap " + next)["ok"], true);
    _driver->Frames(30);
    EXPECT_EQ(ClearPopupShown(), nullptr);
    ASSERT_NE(Tessary(), nullptr);
    ASSERT_NE(Tessary()->Model(), nullptr);
    EXPECT_FALSE(Tessary()->IsGameClear());
    EXPECT_EQ(services::PlayerService::I().CurrentStageNum(), 2);
    _driver->Frames(30);
    Screenshot("stage2");
    EXPECT_EQ(_driver->State()["errors"], 0) << _environment.AllErrors();
    EXPECT_EQ(_environment.Events("analytics").size() > 0, true);
}

} // namespace
