// What the stage-scene tests stand on: the services started on the test's data folder with their caches
// filled, the game opened on the "InGame" scene through the driver (it boots first), and the board read
// from the model and solved by taps.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/World.h"
#include "framework/managers/LKPopupManager.h"
#include "play/Boards.h"
#include "puzzle/model/TessaryModel.h"
#include "puzzle/presenter/TessaryPresenter.h"
#include "puzzle/tutorial/FingerTutorial.h"
#include "services/FingerTutorialService.h"
#include "services/RaceService.h"
#include "services/ServiceFixtures.h"
#include "services/SkinService.h"
#include "services/StageClearGiftService.h"
#include "services/WordService.h"
#include "support/BoardState.h"
#include "support/Driver.h"
#include "support/StageRules.h"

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
    // `safeArea` as the option takes it ("T,B"), or empty for a screen without a notch.
    void Open(const std::string& size = "640x1136", const std::string& safeArea = "")
    {
        std::vector<std::string> arguments{"--data-dir", _environment.DataDir().string(), "--size", size, "--scene",
                                           "InGame"};
        if (!safeArea.empty())
        {
            arguments.insert(arguments.end(), {"--safe-area", safeArea});
        }
        _driver = std::make_unique<testing_support::Driver>(arguments);
        ASSERT_TRUE(_driver->Started()) << _driver->Error();
        _driver->Frames(30);
    }

    static puzzle::TessaryPresenter* Tessary() { return play_tests::Tessary(); }
    static Board Read() { return ReadBoard(); }
    // Plays the board to its clear by taps on its containers, the hand's taps while the tutorial shows them.
    void Solve()
    {
        testing_support::TouchPlan plan;
        const auto board = [] { return testing_support::PlayBoardOf(testing_support::BoardState()); };
        for (int moves = 0; moves < 200 && !testing_support::IsSolved(board()); ++moves)
        {
            // While the hand shows a tap, only that tap is taken.
            const auto* tutorial = engine::World::I().FindObjectOfType<puzzle::FingerTutorial>();
            if (tutorial && !tutorial->IsCompleted() && tutorial->ExpectedContainerIndex() >= 0)
            {
                plan.Clear();
                ASSERT_TRUE(_driver->TapContainer(tutorial->ExpectedContainerIndex()));
                _driver->Frames(45);
                continue;
            }
            const std::optional<testing_support::Touch> move = plan.Next(board());
            ASSERT_TRUE(move) << "the board has no solution: " << testing_support::BoardState().dump();
            ASSERT_TRUE(_driver->TapContainer(move->first));
            _driver->Frames(20);
            ASSERT_TRUE(_driver->TapContainer(move->second));
            _driver->Frames(70);
        }
        // The clear follows the last landing.
        ASSERT_TRUE(WaitFor([] { return Tessary()->IsGameClear(); }, 120));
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
