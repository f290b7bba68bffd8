// The stage scene played whole through the driver: the services started on the test's data folder, the
// "InGame" scene asked for (it boots first, as the game manager is not there yet), the board solved by taps
// on the screen, the clear popup answered, and the next stage reached.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>

#include "data/models/DBModel.h"
#include "engine/Engine.h"
#include "engine/async/MessageBroker.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/World.h"
#include "engine/ui/Label.h"
#include "framework/Global.h"
#include "framework/managers/LKPopupManager.h"
#include "play/StageSceneFixture.h"
#include "puzzle/model/TessaryModel.h"
#include "puzzle/presenter/TessaryPresenter.h"
#include "puzzle/views/PieceContainerView.h"
#include "puzzle/views/TessaryRootView.h"
#include "scenes/ingame/InGamePresenter.h"
#include "scenes/popups/ClearPopup.h"
#include "scenes/popups/ConfigPopup.h"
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
using play_tests::Board;

// The services as the boot leaves them: database, player, masters and their caches.
class InGameScene : public play_tests::StageSceneTest
{
protected:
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
        ClearPopupShown()->ShouldShowClaimButton() ? "nextButtonWithClaim" : "nextButtonWithoutClaim";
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
    EXPECT_EQ(!_environment.Events("analytics").empty(), true);
}

// The header arrives at stage 6; on a stage past it every control stays off the lanes, on the shortest and
// the tallest screens too, and the invisible ones of an early stage take no presses.
class InGameSceneOnScreen : public InGameScene, public ::testing::WithParamInterface<std::string>
{
};

TEST_P(InGameSceneOnScreen, TheHeaderShowsTheLevelAndNoControlCoversALane)
{
    for (int i = 1; i < 24; ++i)
    {
        services::PlayerService::I().InCreaseCurrentStageNum();
    }
    {
        const std::string size = GetParam();
        Open(size);
        ASSERT_NE(Tessary()->Model(), nullptr);
        EXPECT_TRUE(Shows("LEVEL\n24"));
        Screenshot("stage24-" + size);
        std::set<std::string> names;
        for (const testing_support::Driver::Control& control : _driver->Controls())
        {
            names.insert(control.Name);
            for (size_t c = 0; c < Tessary()->Model()->PieceContainers.size(); ++c)
            {
                const puzzle::PieceContainerView* view = Tessary()->Model()->PieceContainers[c]->View();
                if (!view->Object().ActiveInHierarchy())
                {
                    continue;
                }
                for (float y : {0.0f, 1.0f, 2.0f, 3.0f, 4.0f})
                {
                    const glm::vec3 seat =
                        engine::Camera::Main()->WorldToScreenPoint(view->GetTransform().TransformPoint({0, y, -0.3f}));
                    EXPECT_FALSE(control.Bounds.Contains({seat.x, seat.y}))
                        << control.Name << " covers container " << c;
                }
            }
        }
        for (const char* name : {"HomeButton", "skinBtn", "retryBtn", "settingButton", "ResetItemButton",
                                 "RevertItemButton", "AddContainerItemButton"})
        {
            EXPECT_TRUE(names.contains(name)) << name;
        }
    }
}

namespace
{
bool Overlap(const engine::UiBox& a, const engine::UiBox& b)
{
    return a.Min.x < b.Max.x && b.Min.x < a.Max.x && a.Min.y < b.Max.y && b.Min.y < a.Max.y;
}
} // namespace

// The debug tab overlaps no control and no open panel, and a refused put's warning leaves every header
// button, the level number and every lane uncovered.
TEST_P(InGameSceneOnScreen, TheDebugTabAndTheWarningsCoverNoControl)
{
    for (int i = 1; i < 24; ++i)
    {
        services::PlayerService::I().InCreaseCurrentStageNum();
    }
    Open(GetParam());
    ASSERT_NE(Tessary()->Model(), nullptr);
    const auto controls = _driver->Controls();
    const auto debug =
        std::find_if(controls.begin(), controls.end(), [](const auto& control) { return control.Name == "btn"; });
    ASSERT_NE(debug, controls.end());
    for (const testing_support::Driver::Control& control : controls)
    {
        EXPECT_TRUE(&control == &*debug || !Overlap(control.Bounds, debug->Bounds)) << control.Name;
    }

    // A put onto another kind is refused with a warning.
    const Board board = play_tests::ReadBoard();
    int from = -1;
    int to = -1;
    for (size_t a = 0; a < board.size() && to < 0; ++a)
    {
        for (size_t b = 0; b < board.size() && !board[a].empty(); ++b)
        {
            if (a != b && !board[b].empty() && board[b].back() != board[a].back())
            {
                from = static_cast<int>(a);
                to = static_cast<int>(b);
                break;
            }
        }
    }
    ASSERT_GE(to, 0);
    ASSERT_TRUE(_driver->TapContainer(from));
    _driver->Frames(20);
    ASSERT_TRUE(_driver->TapContainer(to));
    _driver->Frames(20);
    const bool shown = ExpectTheMessageHidesNothing();
    EXPECT_TRUE(shown) << "no warning after a refused put";
    Screenshot("warning-" + GetParam());

    // The settings panel keeps clear of the tab too.
    ASSERT_EQ(_driver->Execute("tap settingButton")["ok"], true);
    _driver->Frames(40);
    auto* settings = engine::World::I().FindObjectOfType<scenes::ConfigPopup>();
    ASSERT_NE(settings, nullptr);
    engine::SceneObject* panel = settings->Object().Find("Panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(Overlap(panel->GetComponent<engine::UiRect>()->ScreenBounds(), debug->Bounds));
    for (const testing_support::Driver::Control& control : _driver->Controls())
    {
        EXPECT_TRUE(control.Name == "btn" || !Overlap(control.Bounds, debug->Bounds)) << control.Name;
    }
}

// From 3:4 to 9:21.
INSTANTIATE_TEST_SUITE_P(Screens, InGameSceneOnScreen, ::testing::Values("768x1024", "640x1136", "540x1260"));

TEST_F(InGameScene, AnEarlyStageHidesTheHeaderAndItsButtonsTakeNoPresses)
{
    Open();
    for (const testing_support::Driver::Control& control : _driver->Controls())
    {
        EXPECT_NE(control.Name, "retryBtn");
        EXPECT_NE(control.Name, "HomeButton");
    }
    // A tap where the retry button sits reaches nothing.
    _driver->TapAt(640 - 20 - 96 - 14 - 48, 75);
    _driver->Frames(5);
    EXPECT_EQ(services::StageService::I().RetryCount, 0);
}

// An attempt ends once: a second clear, and the stage's buttons between the clear and its popup, change
// nothing.
TEST_F(InGameScene, ASecondClearAndTheButtonsAfterTheClearChangeNothing)
{
    for (int i = 1; i < 24; ++i)
    {
        services::PlayerService::I().InCreaseCurrentStageNum();
    }
    Open();
    const std::vector<testing_support::Driver::Control> before = _driver->Controls();
    engine::MessageBroker::Default().Publish(std::string(framework::GlobalEventName::Clear));
    engine::MessageBroker::Default().Publish(std::string(framework::GlobalEventName::Clear));
    EXPECT_EQ(services::PlayerService::I().CurrentStageNum(), 25);
    for (const testing_support::Driver::Control& control : before)
    {
        _driver->TapAt(control.Bounds.Center().x, control.Bounds.Center().y);
    }
    _driver->Frames(2);
    EXPECT_EQ(_driver->State()["scenes"], nlohmann::json::array({"InGame"}));
    EXPECT_EQ(services::PlayerService::I().CurrentStageNum(), 25);
    EXPECT_EQ(services::StageService::I().RetryCount, 0);
    ASSERT_TRUE(WaitForClearPopup());
    engine::MessageBroker::Default().Publish(std::string(framework::GlobalEventName::Clear));
    EXPECT_EQ(PopupCount(), 1);
    int clears = 0;
    for (const std::string& name : _environment.Events("analytics"))
    {
        clears += name == "DebugClear:0024" ? 1 : 0;
    }
    EXPECT_EQ(clears, 1);
    // The home button would have asked for a scene of its own.
    EXPECT_EQ(_environment.CountLines("no scene named"), 0);
}

// A stage whose board cannot stand on its template is replaced by another of the random pool under the
// same number; with none left, an error popup says so. Progress stays.
TEST_F(InGameScene, AStageThatCannotBeBuiltIsReplacedUnderTheSameNumber)
{
    struct Case
    {
        std::string Name;
        std::function<void(data::game::StageContentDTO&)> Damage;
    };
    const std::vector<Case> cases = {
        {"a negative cell", [](data::game::StageContentDTO& row) { row.Piece1 = -3; }},
        {"an over-full row", [](data::game::StageContentDTO& row)
         { row.Piece1 = row.Piece2 = row.Piece3 = row.Piece4 = row.Piece5 = row.Piece6 = 1; }},
    };
    auto& table = data::DBModel::I().Game.StageContent;
    const std::vector<data::game::StageContentDTO> original = table.Values();
    const int contentOfStageOne = services::StageService::I().Stages().at(0).ContentId;
    for (const Case& damage : cases)
    {
        SCOPED_TRACE(damage.Name);
        std::vector<data::game::StageContentDTO> rows = original;
        for (data::game::StageContentDTO& row : rows)
        {
            if (row.ContentId == contentOfStageOne)
            {
                damage.Damage(row);
                break;
            }
        }
        // Stored too, since the boot reads the masters from the database again.
        service_tests::ServiceEnvironment::SetRows(table, rows);
        ASSERT_TRUE(table.SaveAll());
        services::StageService::I().ResetNowStage();
        _environment.ClearLines();
        Open();
        ASSERT_NE(Tessary()->Model(), nullptr);
        EXPECT_EQ(services::PlayerService::I().CurrentStageNum(), 1);
        ASSERT_TRUE(services::StageService::I().NowStageDTO);
        EXPECT_NE(services::StageService::I().NowStageDTO->ContentId, contentOfStageOne);
        EXPECT_EQ(_environment.CountLines("cannot be built"), 1);
        EXPECT_EQ(PopupCount(), 0);
        _driver.reset();
    }

    // Nothing can be built: every content row broken.
    std::vector<data::game::StageContentDTO> broken = original;
    for (data::game::StageContentDTO& row : broken)
    {
        row.Piece1 = -1;
    }
    service_tests::ServiceEnvironment::SetRows(table, broken);
    ASSERT_TRUE(table.SaveAll());
    services::StageService::I().ResetNowStage();
    Open();
    EXPECT_EQ(Tessary()->Model(), nullptr);
    EXPECT_EQ(PopupCount(), 1);
    EXPECT_TRUE(Shows("Stage unavailable"));
    EXPECT_EQ(services::PlayerService::I().CurrentStageNum(), 1);
}

// A clear that fills the gift bar unlocks the gift skin and empties the bar, and offers the claim with a line
// that says the skin is ready.
TEST_F(InGameScene, AClearThatFillsTheGiftBarUnlocksTheSkinAndOffersTheClaim)
{
    auto rows = data::DBModel::I().Game.Stage.Values();
    rows.at(0).GiftProgressRate = 0.25f;
    service_tests::ServiceEnvironment::SetRows(data::DBModel::I().Game.Stage, rows);
    ASSERT_TRUE(data::DBModel::I().Game.Stage.SaveAll());
    services::PlayerService::I().SetCurrentGiftProgress(0.9f);
    services::SkinService& skins = services::SkinService::I();
    const std::optional<int> gift =
        services::StageClearGiftService::I().FindNextSkinGiftId(skins.GetAllUnlockedSkinIds());
    ASSERT_TRUE(gift);
    Open();
    Solve();
    ASSERT_TRUE(WaitForClearPopup());
    EXPECT_TRUE(skins.IsUnlocked(*gift));
    EXPECT_FALSE(skins.IsAcquired(*gift));
    EXPECT_EQ(services::PlayerService::I().CurrentGiftProgress(), 0);
    EXPECT_TRUE(ClearPopupShown()->ShouldShowClaimButton());
    _driver->Frames(90);
    EXPECT_TRUE(Shows("100%"));
    // The line under the picture no longer asks for more clears.
    EXPECT_TRUE(Shows(services::WordService::I().GetWord("stage_clear_gift_ready_caption")));
    EXPECT_FALSE(Shows(services::WordService::I().GetWord("stage_clear_gift_caption")));
    Screenshot("claim");
    ASSERT_EQ(_driver->Execute("tap claimButton")["ok"], true);
    _driver->Frames(20);
    EXPECT_TRUE(skins.IsAcquired(*gift));
    EXPECT_EQ(ClearPopupShown(), nullptr);
}

} // namespace

namespace
{
// Share of the pixels of the middle of the picture, where every board sits, that are not sky.
double BoardShare(const std::vector<uint8_t>& pixels, int width, int height)
{
    long board = 0;
    long all = 0;
    for (int y = height * 35 / 100; y < height * 65 / 100; ++y)
    {
        for (int x = width * 35 / 100; x < width * 65 / 100; ++x)
        {
            const uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
            board += p[2] < p[0] + 40 ? 1 : 0;
            ++all;
        }
    }
    return double(board) / double(all);
}
} // namespace

// From Next to the next stage every picture on screen holds a board: the old one until the new one is whole.
TEST_F(InGameScene, NoPictureBetweenStagesLacksABoard)
{
    Open();
    Solve();
    ASSERT_TRUE(WaitForClearPopup());
    _driver->Frames(120);
    _driver->SetDrawing(true);
    const std::string next =
        ClearPopupShown()->ShouldShowClaimButton() ? "nextButtonWithClaim" : "nextButtonWithoutClaim";
    ASSERT_EQ(_driver->Execute("tap " + next)["ok"], true);
    for (int frame = 0; frame < 40; ++frame)
    {
        _driver->Frames(1);
        const double share = BoardShare(engine::RenderSystem::ReadPixels(), 640, 1136);
        EXPECT_GT(share, 0.3) << "frame " << frame << " after Next shows no board";
    }
    EXPECT_EQ(services::PlayerService::I().CurrentStageNum(), 2);
}

namespace
{
// The rows of the picture's box on screen, each as the pixels of that row inside the box.
std::vector<std::vector<uint8_t>> RowsOf(const std::vector<uint8_t>& pixels, int width, const engine::UiBox& box)
{
    std::vector<std::vector<uint8_t>> rows;
    const int left = static_cast<int>(std::ceil(box.Min.x));
    const int right = static_cast<int>(std::floor(box.Max.x));
    for (int y = static_cast<int>(std::ceil(box.Min.y)); y < static_cast<int>(std::floor(box.Max.y)); ++y)
    {
        const auto start = pixels.begin() + (static_cast<long>(y) * width + left) * 4;
        rows.emplace_back(start, start + static_cast<long>(right - left) * 4);
    }
    return rows;
}
int LargestDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b)
{
    int largest = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
    {
        largest = std::max(largest, std::abs(int(a[i]) - int(b[i])));
    }
    return largest;
}
} // namespace

// The gift picture colours as much of its piece's height as the percentage says, whatever room the shape
// leaves above it: at 80% a fifth of the rows the piece covers is still dark, the cat's ears included.
TEST_F(InGameScene, TheGiftPictureFillsAsFarAsItsPercentageForEveryShape)
{
    // A stage past the lessons: no hand moves behind the popup.
    for (int i = 1; i < 12; ++i)
    {
        services::PlayerService::I().InCreaseCurrentStageNum();
    }
    Open();
    _driver->SetDrawing(true);
    for (const int skin : {2, 3, 6})
    {
        auto* popup = framework::LKPopupManager::I()->Create<scenes::ClearPopup>(framework::Popup::ClearPopup);
        ASSERT_NE(popup, nullptr);
        popup->Object().SetActive(true);
        popup->Init();
        popup->SetMessageBannerType(scenes::ClearPopupMessageBannerType::V1_0_3);
        popup->InitGiftProgress(0.8f, 0.8f, services::SkinService::I().LoadGiftImage(skin));
        popup->SetClaimButtonVisibility(false);
        popup->Show(nullptr);
        _driver->Frames(90);
        EXPECT_TRUE(Shows(services::WordService::I().GetWord("stage_clear_gift_caption"))) << skin;
        engine::SceneObject* picture = popup->Object().Find("Picture");
        ASSERT_NE(picture, nullptr);
        const engine::UiBox box = picture->GetComponent<engine::UiRect>()->ScreenBounds();
        auto shot = [&](float value)
        {
            popup->UpdateGiftProgress(value);
            _driver->Frames(2);
            return RowsOf(engine::RenderSystem::ReadPixels(), 640, box);
        };
        const auto dark = shot(0);
        const auto full = shot(1);
        const auto part = shot(0.8f);
        int covered = 0;
        int coloured = 0;
        for (size_t y = 0; y < dark.size(); ++y)
        {
            // The piece's own rows, not the faint edge of its shadow.
            if (LargestDifference(dark[y], full[y]) > 100)
            {
                ++covered;
                coloured += LargestDifference(part[y], full[y]) <= 8 ? 1 : 0;
            }
        }
        ASSERT_GT(covered, 40) << skin;
        EXPECT_NEAR(double(coloured) / covered, 0.8, 0.05)
            << "skin " << skin << ": " << coloured << " of " << covered << " rows coloured at 80%";
        popup->Hide(nullptr);
        _driver->Frames(10);
    }
}

// Left alone on the guide's stage, the extra container's button gets its ring. At the ring's largest, the
// undo and extra-container badges look as they did before it came, and the ring keeps inside the screen.
TEST_F(InGameScene, TheGuideRingCoversNoBadgeAndStaysOnTheScreen)
{
    for (int i = 1; i < 8; ++i)
    {
        services::PlayerService::I().InCreaseCurrentStageNum();
    }
    Open("540x960");
    ASSERT_NE(Tessary()->Model(), nullptr);
    _driver->SetDrawing(true);
    _driver->Frames(2);
    engine::SceneObject* bar = nullptr;
    std::vector<engine::UiRect*> badges;
    for (engine::UiRect* rect : engine::World::I().FindObjectsOfType<engine::UiRect>())
    {
        const std::string& name = rect->Object().Name();
        bar = name == "ItemBar" ? &rect->Object() : bar;
        if (name == "RevertItemCountPop" || name == "AddContainerItemCountPop")
        {
            badges.push_back(rect);
        }
    }
    ASSERT_NE(bar, nullptr);
    engine::SceneObject* guideObject = bar->Find("AddContainerGuideImage");
    ASSERT_NE(guideObject, nullptr);
    engine::UiRect* guide = guideObject->GetComponent<engine::UiRect>();
    ASSERT_EQ(badges.size(), 2u);
    // The pixels of each round badge, its edge left out.
    const auto badgePixels = [&badges]
    {
        const std::vector<uint8_t> screen = engine::RenderSystem::ReadPixels();
        std::vector<std::vector<uint8_t>> all;
        for (const engine::UiRect* badge : badges)
        {
            const engine::UiBox box = badge->ScreenBounds();
            const glm::vec2 centre = box.Center();
            const float radius = std::min(box.Size().x, box.Size().y) / 2 - 2;
            std::vector<uint8_t>& disc = all.emplace_back();
            for (int y = static_cast<int>(box.Min.y); y < static_cast<int>(box.Max.y); ++y)
            {
                for (int x = static_cast<int>(box.Min.x); x < static_cast<int>(box.Max.x); ++x)
                {
                    if (glm::length(glm::vec2(x + 0.5f, y + 0.5f) - centre) <= radius)
                    {
                        const auto pixel = screen.begin() + (static_cast<long>(y) * 540 + x) * 4;
                        disc.insert(disc.end(), pixel, pixel + 4);
                    }
                }
            }
        }
        return all;
    };
    const auto before = badgePixels();
    for (int i = 0; i < 60 * 20 && !guide->Object().ActiveInHierarchy(); ++i)
    {
        _driver->Frames(1);
    }
    ASSERT_TRUE(guide->Object().ActiveInHierarchy()) << "no guide after twenty idle seconds";
    // The pulse grows it to half as large again.
    for (int i = 0; i < 120 && guide->GetTransform().LocalScale().x < 1.49f; ++i)
    {
        _driver->Frames(1);
    }
    ASSERT_GE(guide->GetTransform().LocalScale().x, 1.49f);
    const engine::UiBox ring = guide->ScreenBounds();
    EXPECT_GE(ring.Min.x, 0);
    EXPECT_GE(ring.Min.y, 0);
    EXPECT_LE(ring.Max.x, 540);
    EXPECT_LE(ring.Max.y, 960);
    const auto during = badgePixels();
    for (size_t b = 0; b < before.size(); ++b)
    {
        ASSERT_FALSE(before[b].empty());
        EXPECT_LE(LargestDifference(before[b], during[b]), 8) << "the ring covers " << badges[b]->Object().Name();
    }

    // The ring comes with a line that says what the button is for, on the screen, over no control, no lane
    // and not the ring at its largest.
    const std::string words = services::WordService::I().GetWord("add_container_guide_text");
    ASSERT_FALSE(words.empty());
    EXPECT_TRUE(Shows(words));
    engine::SceneObject* ribbon = bar->Find("AddContainerGuideText");
    ASSERT_NE(ribbon, nullptr);
    const engine::UiBox said = ribbon->GetComponent<engine::UiRect>()->ScreenBounds();
    const auto overlap = [](const engine::UiBox& a, const engine::UiBox& b)
    { return a.Min.x < b.Max.x && b.Min.x < a.Max.x && a.Min.y < b.Max.y && b.Min.y < a.Max.y; };
    EXPECT_TRUE(said.Min.x >= 0 && said.Min.y >= 0 && said.Max.x <= 540 && said.Max.y <= 960);
    EXPECT_FALSE(overlap(said, ring));
    for (const testing_support::Driver::Control& control : _driver->Controls())
    {
        EXPECT_FALSE(overlap(control.Bounds, said)) << "the line covers " << control.Name;
    }
    for (const auto& container : Tessary()->Model()->PieceContainers)
    {
        const puzzle::PieceContainerView* view = container->View();
        for (float y = 0; y < float(view->SlotCount()); ++y)
        {
            const glm::vec3 seat =
                engine::Camera::Main()->WorldToScreenPoint(view->GetTransform().TransformPoint({0, y, -0.3f}));
            EXPECT_FALSE(said.Contains({seat.x, seat.y})) << "the line covers a lane";
        }
    }
    Screenshot("add-container-guide");

    // A press once the guide has been up a while takes the ring and its line away together.
    _driver->Frames(int(puzzle::TessaryRootView::AddContainerGuideMinimumSeconds * 60) + 10);
    ASSERT_EQ(_driver->Execute("tap container 0")["ok"], true);
    _driver->Frames(2);
    EXPECT_FALSE(guide->Object().ActiveInHierarchy());
    EXPECT_FALSE(Shows(words));
}

// The game draws only what changes: a board at rest costs no drawing, a touch, a popup and an exposed window
// draw, and whenever a frame is skipped the screen holds the picture a screenshot of that moment takes.
TEST_F(InGameScene, ABoardAtRestDrawsNothingAndWhatChangesOnItDraws)
{
    for (int i = 1; i < 24; ++i)
    {
        services::PlayerService::I().InCreaseCurrentStageNum();
    }
    Open();
    _driver->SetDrawing(true);
    int drawn = 0;
    _driver->ObserveFrames([&drawn](double) { drawn += engine::Engine::LastFrameSplit().Drew ? 1 : 0; });
    const auto drawnIn = [&](const std::function<void()>& act, int frames)
    {
        drawn = 0;
        act();
        _driver->Frames(frames);
        return drawn;
    };
    const auto expectRestShowsTheScreenshot = [&](const char* when)
    {
        EXPECT_EQ(drawnIn([] {}, 60), 0) << when;
        const std::vector<uint8_t> shown = engine::RenderSystem::ReadPixels();
        engine::Engine::Draw();
        EXPECT_TRUE(shown == engine::RenderSystem::ReadPixels()) << when;
    };
    ASSERT_TRUE(WaitFor([] { return !testing_support::BoardState()["moving"].get<bool>(); }));
    _driver->Frames(120);
    expectRestShowsTheScreenshot("on the board");

    // A pick lifts the piece and a second tap on its container puts it back.
    const Board board = Read();
    size_t container = 0;
    while (container < board.size() && board[container].empty())
    {
        ++container;
    }
    ASSERT_LT(container, board.size());
    EXPECT_GE(drawnIn([&] { _driver->TapContainer(static_cast<int>(container)); }, 20), 10);
    EXPECT_GE(drawnIn([&] { _driver->TapContainer(static_cast<int>(container)); }, 20), 10);
    _driver->Frames(120);
    expectRestShowsTheScreenshot("after the piece went back");

    // The settings popup stands at once, without a show animation.
    EXPECT_GE(drawnIn([&] { ASSERT_EQ(_driver->Execute("tap settingButton")["ok"], true); }, 30), 1);
    EXPECT_EQ(PopupCount(), 1);
    _driver->Frames(120);
    expectRestShowsTheScreenshot("under the settings popup");

    EXPECT_EQ(drawnIn([&] { _driver->Send(platform::EventType::Exposed); }, 0), 1);
}
