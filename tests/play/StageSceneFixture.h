// What the stage-scene tests stand on: the services started on the test's data folder with their caches
// filled, the game opened on the "InGame" scene through the driver (it boots first), and the board read
// from the model and solved by taps.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/World.h"
#include "framework/managers/LKPopupManager.h"
#include "play/Boards.h"
#include "puzzle/model/TessaryModel.h"
#include "puzzle/presenter/TessaryPresenter.h"
#include "services/FingerTutorialService.h"
#include "services/RaceService.h"
#include "services/ServiceFixtures.h"
#include "services/SkinService.h"
#include "services/StageClearGiftService.h"
#include "services/WordService.h"
#include "support/Driver.h"

namespace play_tests
{

class StageSceneTest : public ::testing::Test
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
    void Open(const std::string& size = "640x1136")
    {
        _driver = std::make_unique<testing_support::Driver>(std::vector<std::string>{
            "--data-dir", _environment.DataDir().string(), "--size", size, "--scene", "InGame"});
        ASSERT_TRUE(_driver->Started()) << _driver->Error();
        _driver->Frames(30);
    }

    static puzzle::TessaryPresenter* Tessary() { return play_tests::Tessary(); }
    static Board Read() { return ReadBoard(); }
    // The first move of a shortest list of single-piece moves that sorts the board, by the same-kind rule.
    static std::optional<std::pair<int, int>> NextMove(const Board& start, int capacity)
    {
        auto solved = [capacity](const Board& board)
        {
            return std::all_of(board.begin(), board.end(),
                               [capacity](const std::vector<int>& kinds)
                               {
                                   return kinds.empty() ||
                                          (static_cast<int>(kinds.size()) == capacity &&
                                           std::count(kinds.begin(), kinds.end(), kinds[0]) == capacity);
                               });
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
    // Plays the board to its clear by taps on its containers, planning again after each move.
    void Solve()
    {
        const int capacity = Tessary()->Model()->PieceContainers.at(0)->MaxPieceCount();
        for (int moves = 0; moves < 200 && !Tessary()->IsGameClear(); ++moves)
        {
            const std::optional<std::pair<int, int>> move = NextMove(Read(), capacity);
            ASSERT_TRUE(move) << "the board has no solution";
            ASSERT_TRUE(_driver->TapContainer(move->first));
            _driver->Frames(20);
            ASSERT_TRUE(_driver->TapContainer(move->second));
            _driver->Frames(70);
        }
        ASSERT_TRUE(Tessary()->IsGameClear());
    }

    static int PopupCount()
    {
        framework::LKPopupManager* popups = framework::LKPopupManager::Instance();
        return popups ? popups->PopupCount() : 0;
    }
    // Frames until `done`, at most `frames` of them; whether it came.
    bool WaitFor(const std::function<bool()>& done, int frames = 240)
    {
        for (int i = 0; i < frames && !done(); ++i)
        {
            _driver->Frames(1);
        }
        return done();
    }
    // A picture of the screen, into TESSARY_SHOTS when that is set, else into the data folder.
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

} // namespace play_tests
