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

#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "framework/managers/LKPopupManager.h"
#include "play/Boards.h"
#include "puzzle/model/TessaryModel.h"
#include "puzzle/presenter/TessaryPresenter.h"
#include "puzzle/tutorial/FingerTutorial.h"
#include "puzzle/views/PieceContainerView.h"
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
    // The teaching overlay's message on show, if any, hides nothing the player needs: no control a tap
    // reaches, not the level number, no seat of a lane; it keeps inside the screen, and its words fit at a
    // size that reads (22 units at least, 24 px on the 640-wide screen). False when no message shows.
    bool ExpectTheMessageHidesNothing()
    {
        engine::UiSystem::Layout();
        engine::UiRect* box = nullptr;
        engine::UiRect* level = nullptr;
        for (engine::UiRect* rect : engine::World::I().FindObjectsOfType<engine::UiRect>())
        {
            const std::string& name = rect->Object().Name();
            if ((name == "MessageContainer_v1_0_2" || name == "MessageContainer_v1_0_3") &&
                rect->Object().ActiveInHierarchy())
            {
                box = rect;
            }
            level = name == "stageText" ? rect : level;
        }
        if (!box)
        {
            return false;
        }
        const engine::UiBox bounds = box->ScreenBounds();
        const auto overlap = [](const engine::UiBox& a, const engine::UiBox& b)
        { return a.Min.x < b.Max.x && b.Min.x < a.Max.x && a.Min.y < b.Max.y && b.Min.y < a.Max.y; };
        for (const testing_support::Driver::Control& control : _driver->Controls())
        {
            // The testers' invisible square at the top centre is no control a player sees.
            EXPECT_TRUE(control.Name == "showMaxMenuBtn" || !overlap(control.Bounds, bounds))
                << "the message covers " << control.Name;
        }
        const glm::vec2 pixelsPerUnit = bounds.Size() / box->ActualSize();
        if (level && level->Object().ActiveInHierarchy())
        {
            // The lines as laid out, centred in the level text's rectangle.
            engine::Label& text = *level->Object().GetComponent<engine::Label>();
            const glm::vec2 half = text.Layout().Extent * pixelsPerUnit / 2.0f;
            const glm::vec2 centre = level->ScreenBounds().Center();
            EXPECT_FALSE(overlap({centre - half, centre + half}, bounds)) << "the message covers the level number";
        }
        const glm::vec2 screen(engine::RenderSystem::ScreenSize());
        EXPECT_TRUE(bounds.Min.x >= 0 && bounds.Min.y >= 0 && bounds.Max.x <= screen.x && bounds.Max.y <= screen.y)
            << "the message leaves the screen";
        for (const auto& container : Tessary()->Model()->PieceContainers)
        {
            const puzzle::PieceContainerView* view = container->View();
            for (float y = 0; view->Object().ActiveInHierarchy() && y < float(view->SlotCount()); ++y)
            {
                const glm::vec3 seat =
                    engine::Camera::Main()->WorldToScreenPoint(view->GetTransform().TransformPoint({0, y, -0.3f}));
                EXPECT_FALSE(bounds.Contains({seat.x, seat.y})) << "the message covers a lane";
            }
        }
        engine::Label& words = *box->Object().GetComponentInChildren<engine::Label>();
        const engine::TextLayout& layout = words.Layout();
        EXPECT_TRUE(layout.Fits) << "the message's words do not fit: " << words.PlainText();
        EXPECT_GE(words.FontSize * layout.Scale, 22.0f) << "the message's words shrink too far: " << words.PlainText();
        return true;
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
