// A player who only wants the next stage, for the reliability checks: plays the board on show one touch
// pair at a time (the hand's tap while the tutorial shows one, else the next touch of a solution of the board
// as it stands), and otherwise taps the control that leads back to a board.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/World.h"
#include "play/Boards.h"
#include "puzzle/model/TessaryModel.h"
#include "puzzle/presenter/TessaryPresenter.h"
#include "puzzle/tutorial/FingerTutorial.h"
#include "support/BoardState.h"
#include "support/Driver.h"
#include "support/StageRules.h"
#include "tools/debugmenu/Menu.h"

namespace reliability
{

// The stage presenter of the board on show, or null.
inline puzzle::TessaryPresenter* StageOnShow()
{
    puzzle::TessaryPresenter* presenter = play_tests::Tessary();
    return presenter && presenter->Model() && presenter->Model()->PuzzleDTO().StagePositionView() ? presenter : nullptr;
}

// Whether a list of the debug menu lies over the screen.
inline bool DebugListOpen()
{
    const DebugMenu::MainMenu* menu = engine::World::I().FindObjectOfType<DebugMenu::MainMenu>();
    return menu && menu->OpenListCount() > 0;
}

// A board still to be solved, at rest, with nothing over it (no popup, no list of the debug menu), in the
// game's own scene.
inline bool BoardWaits(const nlohmann::json& state)
{
    const nlohmann::json& board = state["board"];
    return board.is_object() && !DebugListOpen() && state["popups"].empty() && !board["cleared"].get<bool>() &&
           !board["moving"].get<bool>() && state["scenes"] == nlohmann::json::array({"InGame"});
}

// Of the controls on show, the one that leads back towards a board soonest (a popup's way on or out, the
// back button, the home screen's play), or empty.
inline std::string WayBackControl(testing_support::Driver& driver)
{
    static const std::vector<std::string> order = {
        "nextButtonWithoutClaim",
        "nextButtonWithClaim",
        "claimButton",
        "noBtn",
        "cancelButton",
        "closeBtn",
        "closeButton",
        "CloseBtn",
        "BackBtn",
        "yesBtn",
        "startButton",
        "joinButton",
    };
    auto best = order.end();
    for (const testing_support::Driver::Control& control : driver.Controls())
    {
        best = std::min(best, std::find(order.begin(), order.end(), control.Name));
    }
    return best == order.end() ? std::string() : *best;
}

// Puts a held piece down: where the hand shows while the tutorial runs, else back where it came from.
inline void PutBack(testing_support::Driver& driver)
{
    const puzzle::TessaryPresenter* stage = StageOnShow();
    if (!stage || !stage->Model()->PickingPiece)
    {
        return;
    }
    const puzzle::FingerTutorial* tutorial = engine::World::I().FindObjectOfType<puzzle::FingerTutorial>();
    if (tutorial && !tutorial->IsCompleted() && tutorial->ExpectedContainerIndex() >= 0)
    {
        driver.TapContainer(tutorial->ExpectedContainerIndex());
    }
    else if (stage->Model()->FromContainer)
    {
        driver.TapContainer(stage->Model()->FromContainer->ContainerIndex());
    }
}

class GoodPlayer
{
public:
    explicit GoodPlayer(testing_support::Driver& driver)
        : _driver(driver)
    {
    }

    // One touch pair towards the clear, `gap` frames between its two taps; false when no board waits.
    bool Touch(int gap = 10)
    {
        const puzzle::TessaryPresenter* stage = StageOnShow();
        const nlohmann::json board = testing_support::BoardState();
        if (!stage || !board.is_object() || board["cleared"].get<bool>() || board["moving"].get<bool>())
        {
            return false;
        }
        const puzzle::FingerTutorial* tutorial = engine::World::I().FindObjectOfType<puzzle::FingerTutorial>();
        if (tutorial && !tutorial->IsCompleted() && tutorial->ExpectedContainerIndex() >= 0)
        {
            _plan.Clear();
            return _driver.TapContainer(tutorial->ExpectedContainerIndex());
        }
        if (board["held"].get<int>() != 0)
        {
            PutBack(_driver);
            return true;
        }
        const std::optional<testing_support::Touch> touch = _plan.Next(testing_support::PlayBoardOf(board));
        if (!touch)
        {
            return false;
        }
        _driver.TapContainer(touch->first);
        _driver.Frames(gap);
        _driver.TapContainer(touch->second);
        return true;
    }

    // A touch pair when a board waits, else a tap on the way back; then frames for it to play out.
    void Step()
    {
        if (!BoardWaits(_driver.State()) || !Touch())
        {
            if (const std::string way = WayBackControl(_driver); !way.empty())
            {
                _driver.Execute("tap " + way);
            }
        }
        _driver.Frames(30);
    }

private:
    testing_support::Driver& _driver;
    testing_support::TouchPlan _plan;
};

} // namespace reliability
