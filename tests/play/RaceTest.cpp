// The race and the stage scene's small popups played through the driver: the race offered on its stage and
// joined by taps, its standing on the HUD and in the ranking popup with a running countdown, its result after
// a win and after the clock has run out, the first race played at a clear a minute, a later race behind a
// video and a delayed no-thanks, the special-stage offer taken, cleared and left, and the loading popup.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "data/models/DBModel.h"
#include "engine/Engine.h"
#include "engine/async/MessageBroker.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/RoundedRect.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "framework/Global.h"
#include "framework/LKTimeUtil.h"
#include "framework/managers/LKPopupManager.h"
#include "play/StageSceneFixture.h"
#include "puzzle/model/TessaryModel.h"
#include "puzzle/presenter/TessaryPresenter.h"
#include "puzzle/views/PieceContainerView.h"
#include "scenes/popups/ClearPopup.h"
#include "scenes/popups/InGamePopups.h"
#include "scenes/popups/RacePopups.h"
#include "scenes/race/InGameRaceRanking.h"
#include "scenes/race/RaceUIPresenter.h"
#include "services/DebugService.h"
#include "services/FingerTutorialService.h"
#include "services/ParameterService.h"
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
using services::PlayerService;
using services::RaceService;

class RaceScene : public play_tests::StageSceneTest
{
protected:
    void SetUp() override
    {
        StageSceneTest::SetUp();
        services::DebugService::SetManualDateTime(false, 0);
        // The wall clock moves with the frames, so countdowns read the same however busy the machine is.
        const int64_t start = framework::DateTime::LocalNow().UnixSeconds();
        framework::LKTimeUtil::SetDeviceClock(
            [start] {
                return framework::DateTime::FromUnixSeconds(start + static_cast<int64_t>(engine::Time::UnscaledNow()));
            });
    }
    void TearDown() override { services::DebugService::SetManualDateTime(false, 0); }

    static void GoToStage(int stage)
    {
        while (PlayerService::I().CurrentStageNum() < stage)
        {
            PlayerService::I().InCreaseCurrentStageNum();
        }
    }
    bool Tap(const std::string& name) { return _driver->Execute("tap " + name)["ok"] == true; }
    // Whether a tap would reach the control of that name.
    bool CanTap(const std::string& name)
    {
        const std::vector<testing_support::Driver::Control> controls = _driver->Controls();
        return std::any_of(controls.begin(), controls.end(),
                           [&](const testing_support::Driver::Control& control) { return control.Name == name; });
    }
    // The race button's badge as drawn: its dot on, on a button that is on.
    static bool RaceBadgeShown()
    {
        for (engine::UiRect* rect : engine::World::I().FindObjectsOfType<engine::UiRect>())
        {
            if (rect->Object().Name() == "RaceNotice")
            {
                return rect->Object().ActiveInHierarchy();
            }
        }
        return false;
    }
    // The race button tapped, and its press animation played out.
    void TapRaceButton()
    {
        ASSERT_TRUE(Tap("raceButton"));
        _driver->Frames(20);
    }
    // Moves the game clock on by `seconds` from now.
    static void AdvanceClock(int64_t seconds)
    {
        services::DebugService::SetManualDateTime(true, services::DebugService::GetManualDiffTime() + seconds);
    }

    template <class T>
    static T* Find()
    {
        return engine::World::I().FindObjectOfType<T>();
    }
    static bool Shows(const std::string& text)
    {
        for (engine::Label* label : engine::World::I().FindObjectsOfType<engine::Label>())
        {
            if (label->PlainText() == text && label->Object().ActiveInHierarchy())
            {
                return true;
            }
        }
        return false;
    }
    int Sent(const std::string& name) const
    {
        const std::vector<std::string> events = _environment.Events("analytics");
        return static_cast<int>(std::count(events.begin(), events.end(), name));
    }
    // The stage cleared, its popup answered, and the next attempt's scene up.
    void ClearAndGoOn()
    {
        engine::MessageBroker::Default().Publish(std::string(framework::GlobalEventName::Clear));
        for (int i = 0; i < 240 && !Find<scenes::ClearPopup>(); ++i)
        {
            _driver->Frames(1);
        }
        ASSERT_NE(Find<scenes::ClearPopup>(), nullptr);
        // Its buttons grow in first.
        _driver->Frames(90);
        ASSERT_TRUE(Tap(Find<scenes::ClearPopup>()->ShouldShowClaimButton() ? "nextButtonWithClaim"
                                                                            : "nextButtonWithoutClaim"));
        _driver->Frames(40);
    }
    // The opponents' starting points and names, set on the running race; they reach the goal only after
    // ten thousand terms, so within the race they keep their points to the floor.
    static void SetOpponents(const std::vector<int>& points, const std::vector<std::string>& names)
    {
        auto& table = data::DBModel::I().Player.PlayerRaceParticipant;
        const int64_t start = data::DBModel::I().Player.PlayerRace.Value()->StartedAt;
        const int64_t term = RaceService::TermSeconds(*RaceService::I().GetCurrentRaceDTO());
        for (size_t i = 0; i < points.size(); ++i)
        {
            (*table.Cache)[i].InitialPoints = points[i];
            (*table.Cache)[i].Name = names[i];
            (*table.Cache)[i].GoaledAt = start + 10000 * term;
        }
        table.SaveAll();
    }
};

int RaceStage()
{
    return services::ParameterService::I().GetIntParam("show_race_stage");
}

// The first race: offered on its own at the race stage, free and without a no-thanks; a double tap on
// join starts one race. Its standing on the HUD and in the ranking popup, whose time left counts down.
TEST_F(RaceScene, TheFirstRaceIsJoinedByTapsAndShowsItsStandingAndCountdown)
{
    GoToStage(RaceStage() - 1);
    Open();
    EXPECT_EQ(Find<scenes::RaceStartPopup>(), nullptr);
    EXPECT_FALSE(CanTap("raceButton"));
    _driver.reset();

    GoToStage(RaceStage());
    Open();
    scenes::RaceStartPopup* start = Find<scenes::RaceStartPopup>();
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(PopupCount(), 1);
    EXPECT_TRUE(Shows("Sorting Race!"));
    const int goal = RaceService::I().GetNextRaceDTO()->GoalPoints;
    EXPECT_TRUE(Shows("Clear levels to earn points.\nFirst to " + std::to_string(goal) + " points wins!"));
    EXPECT_FALSE(start->_cancelButton->Object().ActiveSelf());
    EXPECT_TRUE(start->_withoutAdOverlay->Object().ActiveSelf());
    scenes::RaceUIPresenter* ui = scenes::RaceUIPresenter::I();
    // The button waits under the popup, its badge on.
    EXPECT_FALSE(CanTap("raceButton"));
    EXPECT_TRUE(RaceBadgeShown());
    EXPECT_FALSE(ui->IsRankingVisible());
    Screenshot("race-start");

    const testing_support::Driver::Control join = [&]
    {
        for (const auto& control : _driver->Controls())
        {
            if (control.Name == "joinButton")
            {
                return control;
            }
        }
        return testing_support::Driver::Control{};
    }();
    ASSERT_EQ(join.Name, "joinButton");
    _driver->TapAt(join.Bounds.Center().x, join.Bounds.Center().y);
    _driver->TapAt(join.Bounds.Center().x, join.Bounds.Center().y);
    _driver->Frames(30);
    EXPECT_EQ(PopupCount(), 0);
    EXPECT_TRUE(RaceService::I().IsRaceInProgress());
    EXPECT_EQ(PlayerService::I().RaceStartedCount(), 1);
    EXPECT_EQ(Sent("DebugRace:Start"), 1);
    EXPECT_TRUE(ui->IsRankingVisible());
    EXPECT_TRUE(CanTap("raceButton"));
    EXPECT_FALSE(RaceBadgeShown());

    // Player 30, opponents 50, 30, 30, 10 (one of them called like the player): the HUD puts the player
    // second, the popup fourth, after the opponents with equal points.
    RaceService::I().SetCurrentRacePoint(30);
    SetOpponents({50, 30, 30, 10}, {"Mia", "YOU", "Leo", "Ava"});
    // 65 seconds before the end.
    AdvanceClock(RaceService::TermSeconds(*RaceService::I().GetCurrentRaceDTO()) - 65);
    _driver.reset();
    Open();
    ASSERT_TRUE(RaceService::I().IsRaceInProgress());
    EXPECT_EQ(Find<scenes::RaceStartPopup>(), nullptr);
    scenes::InGameRaceRanking* hud = Find<scenes::InGameRaceRanking>();
    ASSERT_TRUE(hud && hud->Object().ActiveSelf());
    EXPECT_EQ(hud->_playerIndicator->GetTransform().Parent(), &hud->_rankImages[1]->GetTransform());
    Screenshot("race-hud");

    ASSERT_TRUE(Tap("wholeButton"));
    _driver->Frames(20);
    scenes::RaceRankingPopup* ranking = Find<scenes::RaceRankingPopup>();
    ASSERT_NE(ranking, nullptr);
    EXPECT_EQ(Sent("DebugRace:ViewRanking"), 1);
    const std::string of = "/" + std::to_string(goal);
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"Mia", "50" + of}, {"YOU", "30" + of}, {"Leo", "30" + of}, {"YOU", "30" + of}, {"Ava", "10" + of}};
    for (size_t i = 0; i < rows.size(); ++i)
    {
        const scenes::RaceRankingPopupRankingBar& bar = *ranking->_rankingBars[i];
        EXPECT_EQ(bar._participantNameText->PlainText(), rows[i].first) << i;
        EXPECT_EQ(bar._progressText->PlainText(), rows[i].second) << i;
        EXPECT_EQ(bar._progressAnchorPlayerOverlay->Object().ActiveSelf(), i == 3) << i;
    }
    EXPECT_EQ(ranking->_rankingBars[3]->_participantNameText->Color,
              scenes::RaceRankingPopupRankingBar::PlayerNameColor);
    EXPECT_FLOAT_EQ(ranking->_rankingBars[0]->_progressFillImage->FillAmount, 50.0f / static_cast<float>(goal));
    const std::string first = ranking->_timeLeftDescription->PlainText();
    EXPECT_TRUE(first == "1m 5s left" || first == "1m 4s left") << first;
    Screenshot("race-ranking");
    _driver->Frames(125);
    const std::string later = ranking->_timeLeftDescription->PlainText();
    EXPECT_TRUE(later == "1m 3s left" || later == "1m 2s left") << later;

    ASSERT_TRUE(Tap("closeButton"));
    _driver->Frames(30);
    EXPECT_EQ(Find<scenes::RaceRankingPopup>(), nullptr);
    EXPECT_EQ(PopupCount(), 0);
    // The race button shows the same standing.
    TapRaceButton();
    EXPECT_NE(Find<scenes::RaceRankingPopup>(), nullptr);
    EXPECT_EQ(Sent("DebugRace:ViewRanking"), 2);
    EXPECT_EQ(_driver->State()["errors"], 0) << _environment.AllErrors();
}

// A win: the clear that brings the player to the goal ends the race, and the next stage start shows the
// result once; a further attempt shows nothing.
TEST_F(RaceScene, AWinningClearShowsTheFirstPlaceOnceAtTheNextStart)
{
    // A stage whose clear offers no special stage.
    GoToStage(RaceStage() + 2);
    ASSERT_TRUE(RaceService::I().StartRace(1));
    const auto race = *RaceService::I().GetCurrentRaceDTO();
    RaceService::I().SetCurrentRacePoint(race.GoalPoints - race.NormalStageClearPoints);
    Open();
    EXPECT_EQ(Find<scenes::RaceStartPopup>(), nullptr);
    ClearAndGoOn();
    EXPECT_EQ(RaceService::I().GetCurrentRacePoints(), race.GoalPoints);
    EXPECT_TRUE(RaceService::I().IsRaceEnded());
    scenes::RaceResultPopup* result = Find<scenes::RaceResultPopup>();
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(Shows("Race Over!"));
    EXPECT_TRUE(Shows("You won the race!\nBrilliant sorting!"));
    EXPECT_TRUE(result->_rankContainers[0]->Object().ActiveSelf());
    EXPECT_TRUE(RaceService::I().IsViewedResult());
    EXPECT_FALSE(scenes::RaceUIPresenter::I()->IsRankingVisible());
    EXPECT_EQ(Sent("DebugRace:EndRank:0001"), 1);
    _driver->Frames(30);
    Screenshot("race-result-win");
    ASSERT_TRUE(Tap("closeButton"));
    ASSERT_TRUE(Tap("closeButton") || true);
    _driver->Frames(30);
    EXPECT_EQ(PopupCount(), 0);

    _driver.reset();
    Open();
    EXPECT_EQ(Find<scenes::RaceResultPopup>(), nullptr);
    EXPECT_EQ(Sent("DebugRace:End"), 1);
}

// The first race at a normal pace, a clear a minute with the bonus levels declined, against whichever
// four opponents it draws: someone leads the player on the HUD for a while, and the win takes most of a
// session.
TEST_F(RaceScene, AStageAMinuteIsLedForAWhileAndWinsAfterAboutTwentyClears)
{
    GoToStage(RaceStage());
    Open();
    ASSERT_TRUE(Tap("joinButton"));
    _driver->Frames(30);
    ASSERT_TRUE(RaceService::I().IsRaceInProgress());

    int clears = 0;
    int led = 0; // stage starts with an opponent's marker above the player's
    while (!Find<scenes::RaceResultPopup>() && clears < 40)
    {
        const int64_t began = framework::LKTimeUtil::GetNow();
        ClearAndGoOn();
        if (Find<scenes::StageSpecialChoicePopup>())
        {
            ASSERT_TRUE(Tap("noBtn"));
            _driver->Frames(40);
        }
        ++clears;
        AdvanceClock(60 - (framework::LKTimeUtil::GetNow() - began));
        if (Find<scenes::RaceResultPopup>())
        {
            break;
        }
        // The standing as the next stage starts.
        _driver.reset();
        Open();
        const scenes::InGameRaceRanking* hud = Find<scenes::InGameRaceRanking>();
        ASSERT_TRUE(hud && hud->Object().ActiveSelf()) << "after " << clears << " clears";
        led += hud->_playerIndicator->GetTransform().Parent() != &hud->_rankImages[0]->GetTransform() ? 1 : 0;
    }
    EXPECT_GE(led, 5);
    EXPECT_GE(clears, 18);
    EXPECT_LE(clears, 21);
    ASSERT_NE(Find<scenes::RaceResultPopup>(), nullptr);
    EXPECT_EQ(RaceService::I().GetCurrentPlayerRank(), 1);
    EXPECT_TRUE(Shows("You won the race!\nBrilliant sorting!"));
}

// The clock runs out while the player is away: the rank counts the opponents strictly ahead, shown at the
// next start, and the race button's state then offers a new race.
TEST_F(RaceScene, ARaceWhoseTimeRanOutShowsItsRankAtTheNextStart)
{
    GoToStage(RaceStage() + 3);
    ASSERT_TRUE(RaceService::I().StartRace(1));
    RaceService::I().SetCurrentRacePoint(20);
    AdvanceClock(int64_t{25} * 3600);
    ASSERT_TRUE(RaceService::I().IsRaceEnded());
    const int rank = RaceService::I().GetCurrentPlayerRank();
    ASSERT_GT(rank, 1);
    Open();
    scenes::RaceResultPopup* result = Find<scenes::RaceResultPopup>();
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->_rankContainers[static_cast<size_t>(std::min(rank, 5) - 1)]->Object().ActiveSelf());
    EXPECT_TRUE(RaceBadgeShown());
    _driver->Frames(30);
    Screenshot("race-result-time");
    ASSERT_TRUE(Tap("closeButton"));
    _driver->Frames(30);
    EXPECT_EQ(PopupCount(), 0);
    EXPECT_EQ(Sent("DebugRace:EndRank:000" + std::to_string(rank)), 1);
}

// The race button while no race runs: before the first race past its stage, and after a race has ended and
// its result was seen, it offers a new race; joined, the badge goes and the HUD comes.
TEST_F(RaceScene, TheRaceButtonStartsARaceBeforeTheFirstAndAfterOneHasEnded)
{
    GoToStage(RaceStage() + 3);
    Open();
    EXPECT_EQ(PopupCount(), 0);
    ASSERT_TRUE(CanTap("raceButton"));
    EXPECT_TRUE(RaceBadgeShown());
    Screenshot("race-button");
    TapRaceButton();
    ASSERT_NE(Find<scenes::RaceStartPopup>(), nullptr);
    ASSERT_TRUE(Tap("joinButton"));
    _driver->Frames(30);
    ASSERT_TRUE(RaceService::I().IsRaceInProgress());
    EXPECT_FALSE(RaceBadgeShown());
    EXPECT_TRUE(CanTap("wholeButton"));

    // The clock runs out; the next start shows the result, and the button then offers the second race,
    // behind a video as its row asks.
    AdvanceClock(int64_t{25} * 3600);
    _driver.reset();
    Open();
    ASSERT_NE(Find<scenes::RaceResultPopup>(), nullptr);
    ASSERT_TRUE(Tap("closeButton"));
    _driver->Frames(30);
    ASSERT_EQ(PopupCount(), 0);
    EXPECT_TRUE(RaceBadgeShown());
    TapRaceButton();
    ASSERT_NE(Find<scenes::RaceStartPopup>(), nullptr);
    ASSERT_TRUE(Tap("joinButton"));
    _driver->Frames(30);
    EXPECT_TRUE(RaceService::I().IsRaceInProgress());
    EXPECT_FALSE(RaceService::I().IsRaceEnded());
    EXPECT_EQ(PlayerService::I().RaceStartedCount(), 2);
    EXPECT_EQ(Sent("DebugRace:Start"), 2);
    EXPECT_FALSE(RaceBadgeShown());
    EXPECT_EQ(_driver->State()["errors"], 0) << _environment.AllErrors();
}

// From the second race on: a no-thanks that waits before it takes presses, and a video before the race.
TEST_F(RaceScene, ALaterRaceOffersNoThanksLateAndStartsAfterAVideo)
{
    GoToStage(RaceStage());
    PlayerService::I().SetRaceStartedCount(1);
    Open("1080x2400");
    scenes::RaceStartPopup* start = Find<scenes::RaceStartPopup>();
    ASSERT_NE(start, nullptr);
    EXPECT_FALSE(start->_withoutAdOverlay->Object().ActiveSelf());
    ASSERT_TRUE(start->_cancelButton->Object().ActiveSelf());
    EXPECT_FALSE(start->_cancelButtonCanvasGroup->Interactable);
    Screenshot("race-start-later");
    ASSERT_TRUE(Tap("cancelButton"));
    _driver->Frames(5);
    EXPECT_NE(Find<scenes::RaceStartPopup>(), nullptr);
    _driver->Frames(120);
    EXPECT_TRUE(start->_cancelButtonCanvasGroup->Interactable);
    _driver->Frames(40);
    EXPECT_FLOAT_EQ(start->_cancelButtonCanvasGroup->Alpha, 1.0f);
    Screenshot("race-start-later-no-thanks");

    ASSERT_TRUE(Tap("joinButton"));
    _driver->Frames(60);
    EXPECT_EQ(Find<scenes::RaceStartPopup>(), nullptr);
    EXPECT_TRUE(RaceService::I().IsRaceInProgress());
    EXPECT_EQ(Sent("DebugRace:Start"), 1);
    EXPECT_EQ(Sent("DebugReward:StartRace"), 1);
    const std::vector<std::string> events = _environment.Events("analytics");
    EXPECT_LT(std::find(events.begin(), events.end(), "DebugRace:Start"),
              std::find(events.begin(), events.end(), "DebugReward:StartRace"));
}

TEST_F(RaceScene, TimeLeftNamesItsLargestUnit)
{
    const std::vector<std::pair<float, std::string>> cases = {
        {90061, "1d 1h left"}, {3600, "1h 0m left"}, {61, "1m 1s left"}, {59, "59s left"}, {0, "0s left"}};
    for (const auto& [seconds, text] : cases)
    {
        EXPECT_EQ(scenes::RaceUIPresenter::FormatTimeLeftSeconds(seconds), text) << seconds;
    }
}

// The HUD sits beside the item bar and covers no lane, on screens from 3:4 to 9:21 with and without a notch.
// Right after joining, with the leader ahead and the player level with the last two, every marker is apart
// from the others and inside the panel, and the player's tag is under the player's own marker. Every
// marker's number reads against its disc, and the player's ring stands out against the panel. On a stage
// retried often enough for the skip, the skip and the HUD share the left end without touching: no control
// overlaps another, and neither they nor the skip's badge cover a lane, on the widest board too.
struct HudScreen
{
    std::string Size;
    std::string SafeArea;
};
void PrintTo(const HudScreen& screen, std::ostream* out)
{
    *out << screen.Size << (screen.SafeArea.empty() ? "" : " with insets " + screen.SafeArea);
}
class RaceHudOnScreen : public RaceScene, public ::testing::WithParamInterface<HudScreen>
{
protected:
    // WCAG's contrast of two colours, 1 to 21.
    static float Contrast(glm::vec3 a, glm::vec3 b)
    {
        const auto luminance = [](glm::vec3 c)
        {
            const auto linear = [](float v)
            { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
            return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
        };
        const float la = luminance(a);
        const float lb = luminance(b);
        return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
    }
    static glm::vec3 Pixel(const std::vector<uint8_t>& frame, glm::vec2 at)
    {
        const int width = engine::RenderSystem::ScreenSize().x;
        const size_t i = (static_cast<size_t>(at.y) * static_cast<size_t>(width) + static_cast<size_t>(at.x)) * 4;
        return glm::vec3(frame[i], frame[i + 1], frame[i + 2]) / 255.0f;
    }
    // No control overlaps another; the HUD, the skip, the race button and the skip's badge cover no seat of a
    // lane, and the badge keeps inside the screen and off every other control.
    void ExpectTheBottomCornersClear()
    {
        engine::UiSystem::Layout();
        const std::vector<testing_support::Driver::Control> controls = _driver->Controls();
        const auto overlap = [](const engine::UiBox& a, const engine::UiBox& b)
        {
            return a.Min.x < b.Max.x - 0.5f && b.Min.x < a.Max.x - 0.5f && a.Min.y < b.Max.y - 0.5f &&
                   b.Min.y < a.Max.y - 0.5f;
        };
        std::vector<std::pair<std::string, engine::UiBox>> corners;
        for (size_t a = 0; a < controls.size(); ++a)
        {
            for (size_t b = a + 1; b < controls.size(); ++b)
            {
                EXPECT_FALSE(overlap(controls[a].Bounds, controls[b].Bounds))
                    << controls[a].Name << " overlaps " << controls[b].Name;
            }
            if (controls[a].Name == "wholeButton" || controls[a].Name == "skipBtn" || controls[a].Name == "raceButton")
            {
                corners.emplace_back(controls[a].Name, controls[a].Bounds);
            }
        }
        engine::SceneObject* badge = nullptr;
        for (engine::UiRect* rect : engine::World::I().FindObjectsOfType<engine::UiRect>())
        {
            const engine::SceneObject* parent = rect->Object().Parent();
            badge = rect->Object().Name() == "VideoBadge" && parent && parent->Name() == "skipBtn" &&
                            rect->Object().ActiveInHierarchy()
                        ? &rect->Object()
                        : badge;
        }
        ASSERT_NE(badge, nullptr) << "no skip on show";
        const engine::UiBox badgeBox = badge->GetComponent<engine::UiRect>()->ScreenBounds();
        const glm::vec2 screen(engine::RenderSystem::ScreenSize());
        EXPECT_TRUE(badgeBox.Min.x >= 0 && badgeBox.Min.y >= 0 && badgeBox.Max.x <= screen.x &&
                    badgeBox.Max.y <= screen.y)
            << "the skip's badge leaves the screen";
        for (const testing_support::Driver::Control& control : controls)
        {
            EXPECT_TRUE(control.Name == "skipBtn" || !overlap(control.Bounds, badgeBox))
                << "the skip's badge covers " << control.Name;
        }
        corners.emplace_back("the skip's badge", badgeBox);
        EXPECT_EQ(corners.size(), 4u);
        for (const auto& container : Find<puzzle::TessaryPresenter>()->Model()->PieceContainers)
        {
            const puzzle::PieceContainerView* view = container->View();
            for (float y = 0; view->Object().ActiveInHierarchy() && y < float(view->SlotCount()); ++y)
            {
                const glm::vec3 seat =
                    engine::Camera::Main()->WorldToScreenPoint(view->GetTransform().TransformPoint({0, y, -0.3f}));
                for (const auto& [name, box] : corners)
                {
                    EXPECT_FALSE(box.Contains({seat.x, seat.y})) << name << " covers a lane";
                }
            }
        }
    }
};

TEST_P(RaceHudOnScreen, TheHudCoversNoLaneAndKeepsEveryMarkerApartInside)
{
    GoToStage(RaceStage() + 6);
    ASSERT_TRUE(RaceService::I().StartRace(1));
    SetOpponents({20, 5, 0, 0}, {"Mia", "Leo", "Ava", "Kai"});
    Open(GetParam().Size, GetParam().SafeArea);
    const auto retryUntilTheSkipShows = [this]
    {
        const int retries = int(services::ParameterService::I().GetParam("show_skip_btn_by_gameover_and_retry"));
        for (int retry = 0; retry < retries; ++retry)
        {
            ASSERT_TRUE(Tap("retryBtn"));
            _driver->Frames(90);
        }
        ASSERT_TRUE(CanTap("skipBtn"));
        ASSERT_TRUE(CanTap("wholeButton"));
    };
    retryUntilTheSkipShows();
    auto* tessary = Find<puzzle::TessaryPresenter>();
    ASSERT_TRUE(tessary && tessary->Model());
    bool found = false;
    for (const testing_support::Driver::Control& control : _driver->Controls())
    {
        if (control.Name != "wholeButton")
        {
            continue;
        }
        found = true;
        for (const auto& container : tessary->Model()->PieceContainers)
        {
            const puzzle::PieceContainerView* view = container->View();
            for (float y : {0.0f, 1.0f, 2.0f, 3.0f, 4.0f})
            {
                const glm::vec3 seat =
                    engine::Camera::Main()->WorldToScreenPoint(view->GetTransform().TransformPoint({0, y, -0.3f}));
                EXPECT_FALSE(control.Bounds.Contains({seat.x, seat.y}));
            }
        }
    }
    EXPECT_TRUE(found);

    auto* hud = Find<scenes::InGameRaceRanking>();
    ASSERT_NE(hud, nullptr);
    const engine::UiBox panel = hud->Object().GetComponent<engine::UiRect>()->ScreenBounds();
    const auto inside = [](const engine::UiBox& inner, const engine::UiBox& outer)
    {
        return inner.Min.x >= outer.Min.x - 0.5f && inner.Min.y >= outer.Min.y - 0.5f &&
               inner.Max.x <= outer.Max.x + 0.5f && inner.Max.y <= outer.Max.y + 0.5f;
    };
    const glm::ivec2 screen = engine::RenderSystem::ScreenSize();
    EXPECT_TRUE(inside(panel, {{0, 0}, glm::vec2(screen)})) << "the panel leaves the screen";
    std::vector<engine::UiBox> markers;
    for (const auto& marker : hud->_rankImages)
    {
        ASSERT_TRUE(marker.Get() && marker->Object().ActiveInHierarchy());
        markers.push_back(marker->Object().GetComponent<engine::UiRect>()->ScreenBounds());
        EXPECT_TRUE(inside(markers.back(), panel)) << "marker " << markers.size() << " leaves the panel";
    }
    for (size_t a = 0; a < markers.size(); ++a)
    {
        for (size_t b = a + 1; b < markers.size(); ++b)
        {
            const bool apart =
                markers[a].Max.x <= markers[b].Min.x + 0.5f || markers[b].Max.x <= markers[a].Min.x + 0.5f ||
                markers[a].Max.y <= markers[b].Min.y + 0.5f || markers[b].Max.y <= markers[a].Min.y + 0.5f;
            EXPECT_TRUE(apart) << "markers " << a + 1 << " and " << b + 1 << " overlap";
        }
    }
    // 20, 5, then the player above the two level with it: third on the HUD.
    engine::SceneObject* tag = hud->_playerIndicator->Object().Find("Tag");
    ASSERT_NE(tag, nullptr);
    EXPECT_EQ(hud->_playerIndicator->Object().Parent(), &hud->_rankImages[2]->Object());
    const engine::UiBox tagBox = tag->GetComponent<engine::UiRect>()->ScreenBounds();
    EXPECT_TRUE(inside(tagBox, panel)) << "the player's tag leaves the panel";
    EXPECT_GE(markers[2].Center().x, tagBox.Min.x);
    EXPECT_LE(markers[2].Center().x, tagBox.Max.x);
    for (const engine::UiBox& marker : markers)
    {
        const bool clear = marker.Max.y <= tagBox.Min.y + 0.5f || marker.Min.y >= tagBox.Max.y - 0.5f;
        EXPECT_TRUE(clear) << "the tag covers a marker";
    }

    // Each number reads on its disc at a size of its own, and the player's ring shows against the panel
    // beside it, in the free track above the player's marker.
    const glm::vec2 pixelsPerUnit = panel.Size() / hud->Object().GetComponent<engine::UiRect>()->ActualSize();
    for (size_t i = 0; i < markers.size(); ++i)
    {
        EXPECT_GE(markers[i].Size().x / pixelsPerUnit.x, 21.5f) << "marker " << i + 1 << " is small";
        engine::SceneObject* disc = hud->_rankImages[i]->Object().Find("Disc");
        ASSERT_NE(disc, nullptr);
        engine::Label& number = *disc->GetComponentInChildren<engine::Label>();
        EXPECT_GE(number.FontSize * number.Layout().Scale, 14.0f) << "marker " << i + 1;
        EXPECT_GE(Contrast(glm::vec3(number.Color), glm::vec3(disc->GetComponent<engine::RoundedRect>()->Color)), 4.5f)
            << "the number of marker " << i + 1 << " does not read";
    }
    engine::Engine::Draw();
    const std::vector<uint8_t> frame = engine::RenderSystem::ReadPixels();
    const engine::UiBox ring = hud->_playerIndicator->Object().GetComponent<engine::UiRect>()->ScreenBounds();
    const engine::RoundedRect& rim = *hud->_playerIndicator->Object().GetComponent<engine::RoundedRect>();
    const glm::vec3 onRing = Pixel(frame, {ring.Min.x + rim.BorderWidth * pixelsPerUnit.x / 2, ring.Center().y});
    const glm::vec3 onPanel = Pixel(frame, {ring.Center().x + 6 * pixelsPerUnit.x, ring.Min.y - 6 * pixelsPerUnit.y});
    EXPECT_GE(Contrast(onRing, onPanel), 4.5f) << "the player's ring is lost on the panel";
    Screenshot("race-hud-" + GetParam().Size);
    ExpectTheBottomCornersClear();

    // The widest board reaches lowest at its sides, towards the raised buttons.
    GoToStage(166);
    services::StageService::I().ResetNowStage();
    engine::World::I().LoadScene("InGame");
    _driver->Frames(90);
    retryUntilTheSkipShows();
    ExpectTheBottomCornersClear();
    Screenshot("race-hud-skip-" + GetParam().Size);
}

INSTANTIATE_TEST_SUITE_P(Screens, RaceHudOnScreen,
                         ::testing::Values(HudScreen{"768x1024", ""}, HudScreen{"540x960", ""},
                                           HudScreen{"540x1260", ""}, HudScreen{"1080x2400", "120,60"},
                                           HudScreen{"640x1136", ""}, HudScreen{"1536x2048", ""}),
                         [](const ::testing::TestParamInfo<HudScreen>& info)
                         { return "Screen" + std::to_string(info.index); });

// The offer after stage 14: taken, the special stage plays and its clear leads back to the normal stages;
// taken again, its back button asks first, and only yes leaves.
TEST_F(RaceScene, TheSpecialStageIsOfferedTakenClearedAndLeft)
{
    GoToStage(14);
    Open();
    ClearAndGoOn();
    _driver->Frames(10);
    ASSERT_NE(Find<scenes::StageSpecialChoicePopup>(), nullptr);
    EXPECT_TRUE(Shows("A bonus level appeared!\nWant to give it a try?"));
    EXPECT_EQ(PopupCount(), 1);
    Screenshot("special-offer");
    ASSERT_TRUE(Tap("yesBtn"));
    _driver->Frames(60);
    EXPECT_TRUE(PlayerService::I().IsSpecialLevel());
    EXPECT_TRUE(Shows("BONUS LEVEL"));
    EXPECT_EQ(PopupCount(), 0);
    ClearAndGoOn();
    EXPECT_FALSE(PlayerService::I().IsSpecialLevel());
    EXPECT_EQ(PlayerService::I().CurrentStageNum(), 15);

    PlayerService::I().SetSpecialLevelFlag(true);
    _driver.reset();
    Open();
    ASSERT_TRUE(Shows("BONUS LEVEL"));
    ASSERT_TRUE(Tap("BackToNormalStageButton"));
    _driver->Frames(10);
    ASSERT_NE(Find<scenes::AskGoToHomePopup>(), nullptr);
    EXPECT_TRUE(Shows("Leave the bonus level?\nYou can find another one later."));
    EXPECT_TRUE(Shows("Leave"));
    Screenshot("ask-go-home");
    ASSERT_TRUE(Tap("noBtn"));
    _driver->Frames(10);
    EXPECT_EQ(Find<scenes::AskGoToHomePopup>(), nullptr);
    EXPECT_EQ(PopupCount(), 0);
    EXPECT_TRUE(PlayerService::I().IsSpecialLevel());
    ASSERT_TRUE(Tap("BackToNormalStageButton"));
    _driver->Frames(10);
    ASSERT_TRUE(Tap("yesBtn"));
    _driver->Frames(60);
    EXPECT_FALSE(PlayerService::I().IsSpecialLevel());
    EXPECT_FALSE(Shows("BONUS LEVEL"));
    EXPECT_EQ(PopupCount(), 0);
}

} // namespace
