// The stage's teaching overlay in the running game: the lasting lesson of the first stage, the warning after
// a refused put, and the hint over every other lane while a piece is held after a wrong move.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "data/models/DBModel.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "play/StageSceneFixture.h"
#include "puzzle/model/TessaryModel.h"
#include "puzzle/tutorial/TutorialView.h"
#include "puzzle/views/PieceView.h"
#include "services/FingerTutorialService.h"
#include "services/StageService.h"
#include "services/WordService.h"

namespace
{
using play_tests::Board;

class TutorialOverlay : public play_tests::StageSceneTest
{
protected:
    static bool Shows(const std::string& text)
    {
        for (engine::Label* label : engine::World::I().FindObjectsOfType<engine::Label>())
        {
            if (label->Object().ActiveInHierarchy() && label->PlainText() == text)
            {
                return true;
            }
        }
        return false;
    }
    static std::string Word(std::string_view key) { return services::WordService::I().GetWord(key); }

    void GoToStage(int stage)
    {
        data::DBModel::I().Player.PlayerInfo.Value()->CurrentStageNum = stage;
        data::DBModel::I().Player.PlayerInfo.SaveAll();
        services::StageService::I().ResetNowStage();
        engine::World::I().LoadScene("InGame");
        ASSERT_TRUE(
            WaitFor([this] { return Tessary() && Tessary()->Model() && _driver->State()["board"].is_object(); }));
        _driver->Frames(60);
    }

    // What each hint shows: "tick", "cross", "full" or "" when hidden.
    static std::vector<std::string> Hints()
    {
        const auto yes = engine::Sprite::Load("BuildIn/Sprites/Icons/hint-yes@128x128").Source;
        std::vector<std::string> shown;
        for (puzzle::TutorialContainerInfomationIcon* icon :
             engine::World::I().FindObjectsOfType<puzzle::TutorialContainerInfomationIcon>())
        {
            const engine::Image* image = icon->Object().GetComponentInChildren<engine::Image>();
            const engine::Label* full = icon->Object().GetComponentInChildren<engine::Label>();
            if (full && full->Object().ActiveSelf())
            {
                shown.emplace_back("full");
            }
            else if (image && image->Object().ActiveSelf())
            {
                shown.emplace_back(image->Source.Source == yes ? "tick" : "cross");
            }
            else
            {
                shown.emplace_back("");
            }
        }
        return shown;
    }
};

TEST_F(TutorialOverlay, TheFirstStageTeachesAndAWrongMoveLaterBringsTheWarningAndTheHints)
{
    Open();
    EXPECT_TRUE(Shows(Word("tutorial_first")));
    // The hand points at the top piece of the first lane; a touch where it points picks that piece.
    {
        engine::UiSystem::Layout();
        std::optional<glm::vec2> hand;
        for (engine::UiRect* rect : engine::World::I().FindObjectsOfType<engine::UiRect>())
        {
            const engine::SceneObject* parent = rect->Object().Parent();
            // The ring where the fingertip touches.
            if (rect->Object().ActiveInHierarchy() && parent && parent->Name() == "Hand" &&
                rect->Object().Name() == "Ring")
            {
                hand = rect->ScreenBounds().Center();
            }
        }
        ASSERT_TRUE(hand) << "the first stage shows no hand";
        // It points from above, leaving the piece it points at in sight.
        const puzzle::PieceCollection* pieces = Tessary()->Model()->PieceContainers.at(0)->ContainPieces();
        ASSERT_TRUE(pieces && !pieces->Empty());
        const puzzle::PieceView* topView = pieces->Back()->View();
        ASSERT_NE(topView, nullptr);
        engine::Image* finger = nullptr;
        for (engine::Image* image : engine::World::I().FindObjectsOfType<engine::Image>())
        {
            const engine::SceneObject* parent = image->Object().Parent();
            if (image->Object().Name() == "Icon" && parent && parent->Name() == "Hand" &&
                image->Object().ActiveInHierarchy())
            {
                finger = image;
            }
        }
        ASSERT_NE(finger, nullptr) << "no picture of the hand";
        // Over a whole bob of the hand, from the piece's foot up to its crown.
        for (int frame = 0; frame < 90; frame += 5)
        {
            engine::UiSystem::Layout();
            const engine::UiBox box = finger->Object().GetComponent<engine::UiRect>()->ScreenBounds();
            for (const float height : {0.2f, 0.45f, 0.7f, 0.85f})
            {
                const glm::vec3 point = engine::Camera::Main()->WorldToScreenPoint(topView->GetTransform().Position() +
                                                                                   glm::vec3(0, height, 0));
                EXPECT_FALSE(box.Contains({point.x, point.y}))
                    << "the hand covers the piece it points at, " << height << " over its foot";
            }
            _driver->Frames(5);
        }
        _driver->TapAt(hand->x, hand->y);
        _driver->Frames(10);
        EXPECT_NE(Tessary()->Model()->PickingPiece, nullptr) << "the touch on the hand was lost";
        _driver->TapAt(hand->x, hand->y);
        _driver->Frames(30);
    }

    // Stage 3 has no finger tutorial and is among the stages whose wrong moves bring the hints.
    GoToStage(3);
    EXPECT_FALSE(Shows(Word("tutorial_first")));
    const Board board = Read();
    const int capacity = Tessary()->Model()->PieceContainers.at(0)->MaxPieceCount();
    int from = -1;
    int to = -1;
    for (int a = 0; a < int(board.size()) && from < 0; ++a)
    {
        for (int b = 0; b < int(board.size()) && from < 0; ++b)
        {
            if (a != b && !board[a].empty() && !board[b].empty() && int(board[b].size()) < capacity &&
                board[b].back() != board[a].back())
            {
                from = a;
                to = b;
            }
        }
    }
    ASSERT_GE(from, 0) << "stage 3 offers no wrong move";

    ASSERT_TRUE(_driver->TapContainer(from));
    _driver->Frames(20);
    ASSERT_TRUE(_driver->TapContainer(to));
    _driver->Frames(20);
    EXPECT_EQ(Read(), board) << "the wrong move was taken";
    EXPECT_TRUE(Shows(Word("tutorial_warn_same_color")));

    _driver->Frames(60);
    ASSERT_TRUE(_driver->TapContainer(from));
    _driver->Frames(20);
    // One hint a container, the extra one's among them, hidden until it joins; so compare what shows.
    std::multiset<std::string> expected{""};
    for (size_t c = 0; c < board.size(); ++c)
    {
        if (int(c) == from)
        {
            expected.insert("");
        }
        else if (int(board[c].size()) >= capacity)
        {
            expected.insert("full");
        }
        else if (board[c].empty() || board[c].back() == board[from].back())
        {
            expected.insert("tick");
        }
        else
        {
            expected.insert("cross");
        }
    }
    const std::vector<std::string> hints = Hints();
    EXPECT_EQ(std::multiset<std::string>(hints.begin(), hints.end()), expected);
    EXPECT_GT(expected.count("cross"), 0u);
    Screenshot("hints");

    // Put back where it came from, nothing is held and the hints go.
    ASSERT_TRUE(_driver->TapContainer(from));
    _driver->Frames(20);
    for (const std::string& hint : Hints())
    {
        EXPECT_EQ(hint, "");
    }
    EXPECT_EQ(_driver->State()["errors"], 0) << _environment.AllErrors();
}

// A script whose first step names no container ends the tutorial at once, and the grey-out that the
// tutorial fades in must fade out with it: the stage looks as it does with no tutorial at all.
TEST_F(TutorialOverlay, AFingerTutorialAbortedAtItsFirstStepLeavesTheSceneInFullColour)
{
    Open();
    data::DBModel& db = data::DBModel::I();
    const std::vector<data::game::FingerTutorialStepDTO> shipped = db.Game.FingerTutorialStep.Values();
    const int sequence = db.Game.FingerTutorial.Values().at(0).SequenceId;
    // How colourful the picture is: the mean spread of a pixel's channels, which the grey-out shrinks.
    const auto colourfulness = [this]
    {
        _driver->Frames(90);
        engine::Engine::Draw();
        const std::vector<uint8_t> picture = engine::RenderSystem::ReadPixels();
        double spread = 0;
        size_t count = 0;
        for (size_t i = 0; i + 2 < picture.size(); i += size_t{4} * 5)
        {
            spread += std::max({picture[i], picture[i + 1], picture[i + 2]}) -
                      std::min({picture[i], picture[i + 1], picture[i + 2]});
            ++count;
        }
        return spread / double(count);
    };
    const auto playStageOneWith = [&](std::vector<data::game::FingerTutorialStepDTO> steps)
    {
        service_tests::ServiceEnvironment::SetRows(db.Game.FingerTutorialStep, std::move(steps));
        services::FingerTutorialService::I().RefreshCache();
        GoToStage(1);
    };

    std::vector<data::game::FingerTutorialStepDTO> broken = shipped;
    auto first =
        std::find_if(broken.begin(), broken.end(), [&](const auto& step) { return step.SequenceId == sequence; });
    ASSERT_NE(first, broken.end());
    first->ContainerNumber = 0;
    const int errorsBefore = _driver->State()["errors"];
    playStageOneWith(broken);
    const puzzle::FingerTutorial* tutorial = Tessary()->CurrentFingerTutorial();
    ASSERT_NE(tutorial, nullptr);
    EXPECT_TRUE(tutorial->IsCompleted());
    EXPECT_FALSE(tutorial->HandShown());
    const double aborted = colourfulness();
    Screenshot("aborted-tutorial");
    EXPECT_EQ(_driver->State()["errors"].get<int>() - errorsBefore, 1) << "the abort's line alone";

    std::vector<data::game::FingerTutorialStepDTO> none;
    std::copy_if(shipped.begin(), shipped.end(), std::back_inserter(none),
                 [&](const auto& step) { return step.SequenceId != sequence; });
    playStageOneWith(none);
    EXPECT_EQ(Tessary()->CurrentFingerTutorial(), nullptr);
    const double plain = colourfulness();
    EXPECT_NEAR(aborted, plain, plain * 0.03) << "the aborted tutorial left the scene greyed out";
    service_tests::ServiceEnvironment::SetRows(db.Game.FingerTutorialStep, shipped);
    services::FingerTutorialService::I().RefreshCache();
}

// An undo in the middle of the first stage's hand puts the board back to before the moves the script has
// passed, so the script's next steps no longer fit it: the hand would lead into a put the board refuses.
// The undo ends the tutorial as an abort instead, and the player plays on without the hand.
TEST_F(TutorialOverlay, AnUndoDuringTheHandEndsItRatherThanLeadingIntoARefusedMove)
{
    Open();
    const auto* tutorial = Tessary()->CurrentFingerTutorial();
    ASSERT_NE(tutorial, nullptr);
    const auto followHand = [&]
    {
        const Board before = Read();
        ASSERT_TRUE(_driver->TapContainer(tutorial->ExpectedContainerIndex()));
        _driver->Frames(20);
        ASSERT_TRUE(_driver->TapContainer(tutorial->ExpectedContainerIndex()));
        _driver->Frames(70);
        EXPECT_NE(Read(), before) << "the hand led to a move the board refused";
    };
    followHand();
    ASSERT_FALSE(tutorial->IsCompleted()) << "stage 1's hand shows two moves";
    ASSERT_EQ(_driver->Execute("tap RevertItemButton")["ok"], true);
    _driver->Frames(30);
    while (!tutorial->IsCompleted() && tutorial->HandShown())
    {
        followHand();
    }
    EXPECT_FALSE(tutorial->HandShown());
    const std::vector<std::string> events = _environment.Events("analytics");
    EXPECT_EQ(std::count(events.begin(), events.end(), "DebugAssert:FingerTutorialAbort"), 1);
    EXPECT_EQ(_driver->State()["errors"], 0) << _environment.AllErrors();
    Solve();
}

// A full lane's notice fades its "Full!" out as it rises; the hint shown over that lane later in the stage
// must be drawn all the same.
TEST_F(TutorialOverlay, AFullLanesHintIsDrawnAgainAfterItsFullNoticeHasRisenOut)
{
    Open();
    GoToStage(3);
    const Board board = Read();
    const int capacity = Tessary()->Model()->PieceContainers.at(0)->MaxPieceCount();
    // A full lane and a piece of its top's kind elsewhere: only the lane's being full refuses that put.
    int full = -1;
    int from = -1;
    for (int f = 0; f < int(board.size()) && from < 0; ++f)
    {
        for (int c = 0; c < int(board.size()) && from < 0 && int(board[f].size()) >= capacity; ++c)
        {
            if (c != f && !board[c].empty() && int(board[c].size()) < capacity && board[c].back() == board[f].back())
            {
                full = f;
                from = c;
            }
        }
    }
    ASSERT_GE(from, 0) << "stage 3 has no full lane to refuse a put";
    const std::string fullWord = "Full!";
    // The hint's text over the full lane, on screen, and the picture's pixels inside it.
    const auto fullText = []() -> const engine::Label*
    {
        for (const puzzle::TutorialContainerInfomationIcon* icon :
             engine::World::I().FindObjectsOfType<puzzle::TutorialContainerInfomationIcon>())
        {
            const engine::Label* text = icon->Object().GetComponentInChildren<engine::Label>();
            if (text && text->Object().ActiveInHierarchy())
            {
                return text;
            }
        }
        return nullptr;
    };
    const auto pixelsIn = [](const engine::UiBox& box)
    {
        engine::Engine::Draw();
        const std::vector<uint8_t> picture = engine::RenderSystem::ReadPixels();
        std::vector<uint8_t> inside;
        for (int y = int(box.Min.y); y < int(box.Max.y); ++y)
        {
            for (int x = int(box.Min.x); x < int(box.Max.x); ++x)
            {
                const size_t at = (size_t(y) * 640 + size_t(x)) * 4;
                inside.insert(inside.end(), picture.begin() + long(at), picture.begin() + long(at) + 3);
            }
        }
        return inside;
    };

    // The refused put plays the notice over the full lane, which rises out within two seconds.
    ASSERT_TRUE(_driver->TapContainer(from));
    _driver->Frames(20);
    ASSERT_TRUE(_driver->TapContainer(full));
    _driver->Frames(10);
    EXPECT_EQ(Read(), board);
    EXPECT_TRUE(Shows(fullWord));
    _driver->Frames(150);
    EXPECT_EQ(fullText(), nullptr) << "the notice has ended";

    // The next pick brings the hints; the full lane's says so, and the picture shows it.
    ASSERT_TRUE(_driver->TapContainer(from));
    _driver->Frames(20);
    const engine::Label* text = fullText();
    ASSERT_NE(text, nullptr);
    engine::UiSystem::Layout();
    const engine::UiBox box = text->Object().GetComponent<engine::UiRect>()->ScreenBounds();
    const std::vector<uint8_t> shown = pixelsIn(box);
    Screenshot("full-hint-after-notice");
    ASSERT_TRUE(_driver->TapContainer(from));
    _driver->Frames(30);
    ASSERT_EQ(fullText(), nullptr);
    const std::vector<uint8_t> hidden = pixelsIn(box);
    int changed = 0;
    for (size_t i = 0; i < shown.size(); ++i)
    {
        changed += std::abs(int(shown[i]) - int(hidden[i])) > 40 ? 1 : 0;
    }
    EXPECT_GT(changed, int(shown.size()) / 20)
        << "the hint's text is not drawn: " << changed << " of " << shown.size() << " channels differ";
    EXPECT_EQ(_driver->State()["errors"], 0) << _environment.AllErrors();
}

// Covered pieces arrive on a stage whose hand shows them, with a line that says what they are.
TEST_F(TutorialOverlay, TheFirstStageWithCoveredPiecesSaysWhatTheyAre)
{
    Open();
    GoToStage(10);
    ASSERT_TRUE(Tessary()->Model()->PuzzleDTO().IsHiddenStage());
    ASSERT_NE(Tessary()->CurrentFingerTutorial(), nullptr);
    EXPECT_FALSE(Word("tutorial_hidden_pieces").empty());
    EXPECT_TRUE(Shows(Word("tutorial_hidden_pieces")));
    // A later stage with covered pieces and no hand says nothing more.
    GoToStage(23);
    EXPECT_FALSE(Shows(Word("tutorial_hidden_pieces")));
}

// Under the header, which shows the level and its buttons from stage 6 on, the lesson of stage 10 keeps to
// the strip beneath the buttons: on the phone, the tallest screen with a notch and the 3:4 tablet it hides
// no button, not the level number and no lane, and reads at a size of its own.
struct LessonScreen
{
    std::string Size;
    std::string SafeArea;
};
void PrintTo(const LessonScreen& screen, std::ostream* out)
{
    *out << screen.Size << (screen.SafeArea.empty() ? "" : " with insets " + screen.SafeArea);
}
class LessonUnderTheHeader : public TutorialOverlay, public ::testing::WithParamInterface<LessonScreen>
{
};

TEST_P(LessonUnderTheHeader, TheCoveredPiecesLessonHidesNoButtonTheLevelNorALane)
{
    Open(GetParam().Size, GetParam().SafeArea);
    GoToStage(10);
    ASSERT_TRUE(Shows(Word("tutorial_hidden_pieces")));
    EXPECT_TRUE(Shows("LEVEL\n10"));
    EXPECT_TRUE(ExpectTheMessageHidesNothing()) << "no lesson on show";
    Screenshot("covered-lesson-" + GetParam().Size);
    // A warning over it goes to the same strip, and the lesson comes back there.
    auto* overlay = engine::World::I().FindObjectOfType<puzzle::TutorialView>();
    ASSERT_NE(overlay, nullptr);
    overlay->ActivateTemporaryTutorial(puzzle::TutorialType::MaximumNumber);
    _driver->Frames(20);
    ASSERT_TRUE(Shows(Word("tutorial_warn_max_capacity")));
    EXPECT_TRUE(ExpectTheMessageHidesNothing());
    _driver->Frames(240);
    ASSERT_TRUE(Shows(Word("tutorial_hidden_pieces")));
    EXPECT_TRUE(ExpectTheMessageHidesNothing());
}

INSTANTIATE_TEST_SUITE_P(Screens, LessonUnderTheHeader,
                         ::testing::Values(LessonScreen{"640x1136", ""}, LessonScreen{"1080x2400", "120,60"},
                                           LessonScreen{"1536x2048", ""}, LessonScreen{"540x1260", ""}),
                         [](const ::testing::TestParamInfo<LessonScreen>& info)
                         { return "Screen" + std::to_string(info.index); });

} // namespace
