// The stage presenter around the touches: stages it refuses to build, the item buttons and their rewards,
// the end of an attempt, the add-container guide and the finger tutorial, on real stage templates.
#include "content/Kit.h"
#include "content/TutorialTemplates.h"
#include "data/models/DBModel.h"
#include "engine/Screen.h"
#include "engine/async/MessageBroker.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/UiRect.h"
#include "framework/Global.h"
#include "framework/UIBase.h"
#include "puzzle/PuzzleFixture.h"
#include "puzzle/input/InGameInputManager.h"
#include "puzzle/tutorial/FingerTutorial.h"
#include "puzzle/views/TessaryRootView.h"
#include "services/FingerTutorialService.h"
#include "support/BoardState.h"

using puzzle_testing::Board;

namespace
{

// Drives the stage presenter through a root view with real buttons, so a press takes the same path
// to the model as in play. MakeWithButtons builds the canvas, root view, stage and presenter in
// that order and keeps pointers to the buttons; tests then click them, let frames pass and read
// the model, the analytics events and the clear count. SetUp prepares what the guide and the
// tutorial need: the templates, the tuning asset and the input manager. FingerTutorialSteps adds
// scripted tutorials on top of the same stage.
class StageItems : public puzzle_testing::PuzzleTest
{
protected:
    void SetUp() override
    {
        PuzzleTest::SetUp();
        content::RegisterTutorialTemplates();
        SetTuning({});
        engine::World::I().CreateObject("Input").AddComponent<puzzle::InGameInputManager>();
        puzzle_testing::MakeUiCatcher();
        // Takes every string message and filters inside the handler, so other global events pass
        // without being counted.
        engine::MessageBroker::Default().Receive<std::string>().Subscribe(_listener,
                                                                          [this](const std::string& message)
                                                                          {
                                                                              if (message ==
                                                                                  framework::GlobalEventName::Clear)
                                                                              {
                                                                                  ++Clears;
                                                                              }
                                                                          });
    }

    // Replaces the tuning asset with one that carries the finger-tutorial template.
    void SetTuning(const puzzle::ParameterData& data)
    {
        // There may be no asset yet, hence the null check. A frame runs after the destroy, so the
        // old asset has time to go before its replacement appears.
        if (puzzle::Parameter* old = puzzle::Parameter::I())
        {
            engine::World::I().Destroy(old->Object());
            Frames(1);
        }
        engine::World::I()
            .CreateObject("Parameter")
            .AddComponent<puzzle::Parameter>(data, content::MakeTemplateReferences());
    }

    // A stage with the item buttons and the guide image on a canvas of their own.
    Board MakeWithButtons(const content::RackLayout& layout, std::vector<std::vector<int>> rows, bool special = false)
    {
        // The parts have to be filled before SetParts, and the root view has to exist before the
        // presenter is given it, so the order in this method matters.
        engine::SceneObject& canvas = content::Kit::MakeCanvas("Buttons", 10);
        puzzle::TessaryRootView::Parts parts;
        const auto button = [&](const std::string& name) {
            return &content::Kit::MakeButton(canvas, name, name, {120, 60}, 0xFFFFFF, 0xCCCCCC);
        };
        // Each button is stored twice: in the parts for the root view, and in the fixture for the
        // tests to click.
        parts.RevertItemButton = Revert = button("Revert");
        parts.AddContainerItemButton = Add = button("Add");
        parts.ResetItemButton = Reset = button("Reset");
        parts.HomeButton = Home = button("Home");
        parts.BackToNormalStageButton = Back = button("Back");
        parts.AddContainerGuideImage = Guide = &engine::UiRect::Create(canvas, "Guide");
        Root = &engine::World::I().CreateObject("Root").AddComponent<puzzle::TessaryRootView>();
        Root->SetParts(parts);

        engine::SceneObject& stage = content::BuildStageTemplate(layout, nullptr);
        Board board;
        board.Stage = stage.GetComponent<puzzle::StagePositionView>();
        // The rows are moved into the DTO and must not be read afterwards. The 7 shows up in the
        // analytics names as 0007.
        auto dto = std::make_shared<puzzle::PuzzleDTO>(1, std::move(rows), 7, special, false, layout.Capacity, nullptr,
                                                       board.Stage, std::vector<data::game::StagePositionRowDTO>{},
                                                       std::vector<data::game::StageMaterialChangeSetDTO>{});
        dto->SetIsCR(true);
        board.Presenter = &engine::World::I().CreateObject("Presenter").AddComponent<puzzle::TessaryPresenter>();
        // The root view is handed over before Setup, which builds the model.
        board.Presenter->SetRootView(Root);
        // An EXPECT is used because the ASSERT macros can only stand in a function that returns
        // void, and this one returns the board.
        EXPECT_TRUE(board.Presenter->Setup(dto));
        return board;
    }

    // Calls the button's handler directly, without a pointer position or a pass through the UI.
    // The last test in this file covers that longer path.
    static void Click(engine::Button* button) { button->OnPointerClick(engine::PointerInfo{}); }
    static void Touch(const Board& board, int index)
    {
        puzzle::InGameInputManager::Instance()->TouchPieceContainer(&board.Container(index));
    }
    // Sends a single press or release in the corner of the screen. Hold(true) leaves the pointer
    // down, so each one needs a Hold(false) before the next press.
    static void Hold(bool down)
    {
        Frames(1);
        testing_support::Step(
            1, 1.0f / 60,
            {{.Type = down ? platform::EventType::PointerDown : platform::EventType::PointerUp, .X = 5, .Y = 5}});
    }
    // Returns all analytics events since the environment began recording, as a copy. Tests that
    // run several cases compare counts from before and after.
    std::vector<std::string> Analytics() const { return Environment->Events("analytics"); }

    int Clears = 0;
    // This pointer and those below are null until MakeWithButtons runs, and each further call
    // points them at a new set. The objects belong to the world, not to the fixture.
    puzzle::TessaryRootView* Root = nullptr;
    engine::Button* Revert = nullptr;
    engine::Button* Add = nullptr;
    engine::Button* Reset = nullptr;
    engine::Button* Home = nullptr;
    engine::Button* Back = nullptr;
    engine::UiRect* Guide = nullptr;

private:
    // Owns the clear subscription, whose handler uses this.
    engine::Lifetime _listener;
};

TEST_F(StageItems, AStageThatCannotBeBuiltIsRefusedWithAnError)
{
    // Three containers of three seats; the cases below are measured against this.
    const content::RackLayout layout = puzzle_testing::Layout("3", 3);
    struct Case
    {
        const char* Name;
        std::vector<std::vector<int>> Rows;
        bool Template;
    };
    // Each case breaks one rule: four rows do not fit three containers, four pieces do not fit
    // three seats, and -2 is neither a gap nor a kind. The case without a template passes a null
    // stage instead.
    const std::vector<Case> cases = {
        {"no rows", {}, true},
        {"no template", {{1}}, false},
        {"more rows than containers", {{1}, {1}, {1}, {1}}, true},
        {"an over-full row", {{1, 1, 1, 2}}, true},
        {"a negative cell", {{1, -2}}, true},
    };
    for (const Case& bad : cases)
    {
        SCOPED_TRACE(bad.Name);
        // Cleared per case, so that the count at the end of the loop is the number of errors from
        // this refusal alone.
        Errors.clear();
        puzzle::StagePositionView* stage =
            bad.Template ? content::BuildStageTemplate(layout, nullptr).GetComponent<puzzle::StagePositionView>()
                         : nullptr;
        auto dto = std::make_shared<puzzle::PuzzleDTO>(1, bad.Rows, 1, false, false, 3, nullptr, stage,
                                                       std::vector<data::game::StagePositionRowDTO>{},
                                                       std::vector<data::game::StageMaterialChangeSetDTO>{});
        dto->SetIsCR(true);
        // The DTO reports the problem by itself, and the presenter must then refuse the same DTO:
        // Setup returns false, no model is left behind and exactly one error is logged.
        EXPECT_FALSE(dto->Validate().empty());
        auto& presenter = engine::World::I().CreateObject("Presenter").AddComponent<puzzle::TessaryPresenter>();
        EXPECT_FALSE(presenter.Setup(dto));
        EXPECT_EQ(presenter.Model(), nullptr);
        EXPECT_EQ(Errors.size(), 1u);
    }
    // Zeros are gaps, not pieces: a row of three pieces among zeros fits a container of three.
    Board board = Make(layout, {{0, 1, 0, 1, 0, 1, 0, 0}});
    EXPECT_EQ(board.Kinds(0), (std::vector<int>{1, 1, 1}));
}

TEST_F(StageItems, AnAttemptEndsOnceAndTheButtonsThenDoNothing)
{
    // Gives the player two undos, so a later press on the undo button is not ignored merely for
    // lack of them.
    SetParameters({{{}, 100, "revert_item_count_default", 2}});
    // Containers 0 and 1 start complete. Only the loose 3 in container 3 is missing from container
    // 2, so one move solves the board.
    Board board = MakeWithButtons(puzzle_testing::Layout("4", 3, 0), {{1, 1, 1}, {2, 2, 2}, {3, 3}, {3}});
    board.Model().CurrentAddContainerItemRemainCount.SetValue(3);
    // The solving put is still in the air when the add press finds the board solved.
    board.Tap(3);
    board.Tap(2);
    EXPECT_EQ(Clears, 0);
    Click(Add);
    EXPECT_EQ(Clears, 1);
    EXPECT_TRUE(board.Presenter->IsGameClear());
    // The press announced the clear and spent nothing on a container.
    EXPECT_EQ(board.Model().CurrentAddedContainerCount, 0);
    Settle();
    EXPECT_EQ(Clears, 1) << "the landing publishes nothing more";
    EXPECT_TRUE(board.View(2).ClearEffectsShown());

    // Taken after the clear, so any change found further down comes from the presses on a finished
    // board.
    const int undos = board.Model().CurrentRevertItemRemainCount.Value();
    const int items = board.Model().CurrentAddContainerItemRemainCount.Value();
    const std::string scene = engine::World::I().ActiveScene()->Name();
    board.Tap(0);
    // Tries every way out of the stage and every item. The calls below do the same without a
    // button, because the presenter itself has to refuse them too.
    for (engine::Button* button : {Revert, Add, Reset, Home, Back})
    {
        Click(button);
    }
    board.Presenter->AddRevertItemByAd();
    board.Presenter->MoveToHome();
    // Leaves a few frames for a scene change to show itself before the scene name is compared.
    Frames(3);
    EXPECT_EQ(Clears, 1);
    EXPECT_FALSE(board.Model().IsPicking);
    EXPECT_EQ(board.Kinds(2), (std::vector<int>{3, 3, 3}));
    EXPECT_EQ(board.Model().CurrentRevertItemRemainCount.Value(), undos);
    EXPECT_EQ(board.Model().CurrentAddContainerItemRemainCount.Value(), items);
    EXPECT_EQ(engine::World::I().ActiveScene()->Name(), scene);
}

TEST_F(StageItems, WithoutUndosThePressFetchesAVideoAndUndoesNothing)
{
    // Starts with no undo, and a watched video gives three.
    SetParameters({{{}, 100, "revert_item_count_default", 0}, {{}, 101, "revert_item_count_on_ad", 3}});
    Board board = MakeWithButtons(puzzle_testing::Layout("3", 3), {{1, 2}, {2}, {}});
    // Moves the 2 from container 0 onto the 2 in container 1, so there is a move that the first
    // press could have undone.
    board.Tap(0);
    board.Tap(1);
    Settle();
    Click(Revert);
    // The first press only fetches the reward: the count goes from 0 to 3 and both pieces stay in
    // container 1.
    EXPECT_EQ(board.Model().CurrentRevertItemRemainCount.Value(), 3);
    EXPECT_EQ(board.Kinds(1), (std::vector<int>{2, 2}));
    // The whole list is compared, so the order counts as well: the reward first, then the two
    // events for the added undos.
    EXPECT_EQ(Analytics(), (std::vector<std::string>{"DebugReward:Return", "DebugLevelReturnAdd:0007",
                                                     "Unique_DebugLevelReturnAdd:0007"}));
    // Now that undos are available, the same button takes the move back and the count falls from 3
    // to 2.
    Click(Revert);
    EXPECT_EQ(board.Kinds(1), (std::vector<int>{2}));
    EXPECT_EQ(board.Model().CurrentRevertItemRemainCount.Value(), 2);
    EXPECT_EQ(Analytics().back(), "Unique_DebugLevelReturn:0007");
}

TEST_F(StageItems, ATemplateWithoutTheExtraContainerDisablesItsButton)
{
    // The layout is made without the third argument, so the stage has no extra container to
    // reveal.
    Board board = MakeWithButtons(puzzle_testing::Layout("3", 3), {{1, 2}, {2}, {}});
    // Two items in hand rule out a shortage as the reason for the disabled button.
    board.Model().CurrentAddContainerItemRemainCount.SetValue(2);
    EXPECT_FALSE(Add->Interactable);
    // Goes past the disabled button. The presenter must refuse as well, without spending an item
    // or adding a fourth container.
    board.Presenter->AddContainer();
    EXPECT_EQ(board.Model().CurrentAddContainerItemRemainCount.Value(), 2);
    EXPECT_EQ(board.Model().PieceContainers.size(), 3u);
}

TEST_F(StageItems, EachShowingOfTheGuideHasItsOwnMinimumTimeAndItsPulseStopsWhenItHides)
{
    // The idle countdown is one second and the no-move countdown two, so the idle one fires first
    // and the two showings can be told apart.
    SetParameters(
        {{{}, 100, "container_add_item_guide_display_second", 1}, {{}, 101, "container_add_guide_no_move_second", 2}});
    Board board = MakeWithButtons(puzzle_testing::Layout("3", 3, 0), {{1, 2}, {2}, {}});
    board.Presenter->SetupAddContainerGuide();
    // At sixty frames a second this is about 1.17 seconds: past the idle countdown, short of the
    // no-move one.
    Frames(70);
    ASSERT_TRUE(Root->ActivtingAddContainerGuide()) << "the idle countdown shows it";
    EXPECT_TRUE(Root->AddContainerGuidePulsing());
    // Hides the guide only about ten frames after it appeared. The minimum time holds back a
    // press, not this call.
    board.Presenter->DeactivateAddContainerGuide();
    EXPECT_FALSE(Root->AddContainerGuidePulsing());
    EXPECT_FALSE(Guide->Object().ActiveSelf());
    // The no-move countdown stood still while the guide showed; its two seconds run from the hiding.
    Frames(125);
    ASSERT_TRUE(Root->ActivtingAddContainerGuide()) << "the no-move countdown shows it again";
    // Past the first showing's three seconds, within the second's.
    Frames(60);
    // Counted from the start, the first showing began near frame 60 and its three seconds ended
    // near 240. The second began near 190 and lasts until about 370. This press comes near 257, so
    // it would hide the guide if the first showing's time still counted.
    Hold(true);
    EXPECT_TRUE(Root->ActivtingAddContainerGuide());
    Hold(false);
    Frames(130);
    // Near frame 390 the second showing has had its three seconds, so the same press now hides the
    // guide and stops the pulse.
    Hold(true);
    EXPECT_FALSE(Root->ActivtingAddContainerGuide());
    EXPECT_FALSE(Root->AddContainerGuidePulsing());
    Hold(false);
}

// Writes a tutorial into the game tables and lets the presenter start it. The container numbers in
// a script count from 1, while views and models are indexed from 0, so number 3 is View(2).
class FingerTutorialSteps : public StageItems
{
protected:
    // The tutorial of stage 1 with these container numbers, set up by the presenter.
    void Script(const Board& board, const std::vector<int>& numbers)
    {
        SetParameters(
            {{{}, 100, "finger_tutorial_grayout_enabled", 1}, {{}, 101, "finger_tutorial_grayout_intensity", 0.6f}});
        data::DBModel& db = data::DBModel::I();
        // The 5 in this row is the key that the step rows below repeat; it ties the steps to this
        // tutorial.
        service_tests::ServiceEnvironment::SetRows(db.Game.FingerTutorial,
                                                   std::vector<data::game::FingerTutorialDTO>{{{}, 1, 1, 5}});
        std::vector<data::game::FingerTutorialStepDTO> steps;
        steps.reserve(numbers.size());
        for (int number : numbers)
        {
            // The step order is the current size plus one, so numbers {3, 2} become step 1 on
            // container 3 and step 2 on container 2.
            steps.push_back({{}, static_cast<int>(steps.size()) + 1, 5, number});
        }
        service_tests::ServiceEnvironment::SetRows(db.Game.FingerTutorialStep, steps);
        // Has to come after both tables are set and before the presenter asks for the tutorial, or
        // the service would work from the rows it cached earlier.
        services::FingerTutorialService::I().RefreshCache();
        board.Presenter->SetupTutorials(1, false);
        ASSERT_NE(board.Presenter->CurrentFingerTutorial(), nullptr);
    }
    // Abort events sent so far.
    long Aborts() const
    {
        // Kept in a local because Analytics returns a new vector on each call, and begin and end
        // must come from the same one.
        const std::vector<std::string> events = Analytics();
        return std::count(events.begin(), events.end(), "DebugAssert:FingerTutorialAbort");
    }
    // One flag per container view in index order, so a single comparison shows both the open
    // container and the closed ones.
    std::vector<bool> Touchable(const Board& board) const
    {
        std::vector<bool> flags;
        for (const auto& view : board.Stage->PieceContainerViews)
        {
            flags.push_back(view->TouchEnabled());
        }
        return flags;
    }
};

TEST_F(FingerTutorialSteps, OnlyTheNamedContainerTakesTouchesUntilTheScriptEnds)
{
    Board board = MakeWithButtons(puzzle_testing::Layout("4", 3, 0), {{1, 2}, {2}, {1, 2}, {}});
    // Step 1 is the pick from index 2, step 2 the put on index 1.
    Script(board, {3, 2});
    puzzle::FingerTutorial& tutorial = *board.Presenter->CurrentFingerTutorial();
    EXPECT_EQ(Touchable(board), (std::vector<bool>{false, false, true, false}));
    EXPECT_TRUE(tutorial.HandShown());
    // Sent through the view, where the tutorial's touch switch applies.
    board.View(0).OnTouch();
    EXPECT_FALSE(board.Model().IsPicking) << "a container off the script drops the touch";
    board.View(2).OnTouch();
    EXPECT_TRUE(board.Model().IsPicking);
    // The accepted touch moved the script on at once: index 2 closes and index 1 opens.
    EXPECT_EQ(Touchable(board), (std::vector<bool>{false, true, false, false}));
    // The 2 lands on a 2, so the put is legal and is also the last step. The tutorial completes,
    // hides the hand and opens all containers again.
    board.View(1).OnTouch();
    EXPECT_TRUE(tutorial.IsCompleted());
    EXPECT_FALSE(tutorial.HandShown());
    EXPECT_EQ(Touchable(board), (std::vector<bool>{true, true, true, true}));
    EXPECT_EQ(board.Kinds(1), (std::vector<int>{2, 2}));
    EXPECT_TRUE(Errors.empty());
}

TEST_F(FingerTutorialSteps, AStepOffTheContainersOnShowOrAnItemUnderItEndsIt)
{
    // Aborts is true where the script itself is wrong and an error is expected, and false where an
    // item ends a valid script.
    struct Case
    {
        const char* Name;
        std::vector<int> Numbers;
        bool Aborts;
    };
    // Number 5 is the extra container, not on show until the item reveals it.
    for (const Case& each : std::vector<Case>{{"number 0", {0}, true},
                                              {"the hidden extra container", {5}, true},
                                              {"an undo under it", {1, 2, 3, 4}, false}})
    {
        SCOPED_TRACE(each.Name);
        Errors.clear();
        Board board = MakeWithButtons(puzzle_testing::Layout("4", 3, 0), {{1, 2}, {2}, {1, 2}, {}});
        // Events from earlier rounds of the loop are still in the list, so each round measures
        // from here.
        const long abortsBefore = Aborts();
        int completions = 0;
        // A script whose first step is unusable is already over when this returns, before the
        // subscription below. That is why completions are checked only in the undo case.
        Script(board, each.Numbers);
        puzzle::FingerTutorial& tutorial = *board.Presenter->CurrentFingerTutorial();
        tutorial.OnCompleteAsObservable().Subscribe(tutorial, [&](engine::Unit) { ++completions; });
        if (!each.Aborts)
        {
            // Plays steps 1 and 2, moving a 2 from index 0 to index 1. Steps 3 and 4 are still
            // open when the undo is pressed.
            board.View(0).OnTouch();
            board.View(1).OnTouch();
            Settle();
            ASSERT_FALSE(tutorial.IsCompleted());
            Click(Revert);
            // Ending early still reports completion, and only once.
            EXPECT_EQ(completions, 1);
        }
        EXPECT_TRUE(tutorial.IsCompleted());
        // A bad step logs an error and an undo does not, yet both send one abort event and open
        // every container again.
        EXPECT_EQ(Errors.size(), each.Aborts ? 1u : 0u);
        EXPECT_EQ(Aborts() - abortsBefore, 1);
        EXPECT_EQ(Touchable(board), (std::vector<bool>{true, true, true, true}));
        // The scene objects outlive the Board value, so they are destroyed by hand before the next
        // round builds its own set.
        engine::World::I().Destroy(board.Presenter->Object());
        engine::World::I().Destroy(board.Stage->Object());
        engine::World::I().Destroy(Root->Object());
        Frames(1);
    }
}

// The extra container leaves the board as the script knows it while nothing is held, and the tutorial runs
// on; with a piece held, the item puts it back and the script's put would pick instead, so it ends.
TEST_F(FingerTutorialSteps, TheExtraContainerEndsTheTutorialOnlyWhenItPutsTheHeldPieceBack)
{
    for (const bool holding : {false, true})
    {
        SCOPED_TRACE(holding ? "holding" : "between moves");
        Board board = MakeWithButtons(puzzle_testing::Layout("4", 3, 0), {{1, 2}, {2}, {1, 2}, {}});
        // One item is exactly enough for the press below.
        board.Model().CurrentAddContainerItemRemainCount.SetValue(1);
        Script(board, {1, 2, 3, 4});
        puzzle::FingerTutorial& tutorial = *board.Presenter->CurrentFingerTutorial();
        if (holding)
        {
            // Plays step 1, so the 2 from index 0 is in the hand and the script waits for the put.
            board.View(0).OnTouch();
            ASSERT_TRUE(board.Model().IsPicking);
        }
        // Read after the touch, so only the press on the button can change the difference.
        const long abortsBefore = Aborts();
        Click(Add);
        EXPECT_EQ(board.Model().PieceContainers.size(), 5u) << "the extra container joined";
        // The container is added in both rounds. Only the held piece decides whether the tutorial
        // ends, and neither ending nor going on logs an error.
        EXPECT_EQ(tutorial.IsCompleted(), holding);
        EXPECT_EQ(Aborts() - abortsBefore, holding ? 1 : 0);
        EXPECT_TRUE(Errors.empty());
        engine::World::I().Destroy(board.Presenter->Object());
        engine::World::I().Destroy(board.Stage->Object());
        engine::World::I().Destroy(Root->Object());
        Frames(1);
    }
}

} // namespace

namespace
{

// The driver's tap point of each container, pressed and released through the real UI pass and touch ray,
// reaches that container; the board report follows the model.
TEST_F(StageItems, ATapAtAContainersReportedPointReachesIt)
{
    // Set before the board is built, so that the tap points are worked out for this screen size.
    engine::Screen::Set(640, 1136, {0, 0, 640, 1136});
    Board board = MakeWithButtons(puzzle_testing::Layout("4 3", 3, 1), {{1, 2}, {2}, {3}, {}, {}, {1}, {3, 3}});
    // Buttons would swallow taps over them; this test is about the board.
    for (engine::Button* button : {Revert, Add, Reset, Home, Back})
    {
        button->Object().SetActive(false);
    }
    // Moves and presses in one step, releases in the next and then runs another frame, so the
    // press and release are seen in separate frames. The point is asked for at each tap and must
    // exist.
    const auto tap = [&](int index)
    {
        const std::optional<glm::vec2> point = testing_support::ContainerTapPoint(index);
        ASSERT_TRUE(point);
        testing_support::Step(1, 1.0f / 60,
                              {{.Type = platform::EventType::PointerMove, .X = point->x, .Y = point->y},
                               {.Type = platform::EventType::PointerDown, .X = point->x, .Y = point->y}});
        testing_support::Step(1, 1.0f / 60, {{.Type = platform::EventType::PointerUp, .X = point->x, .Y = point->y}});
        Frames(1);
    };
    // Covers both rows of the stage: indices 0 to 3 are in the first, 4 to 6 in the second.
    for (int from : {0, 5, 2})
    {
        SCOPED_TRACE("container " + std::to_string(from));
        tap(from);
        ASSERT_TRUE(board.Model().IsPicking);
        // Compares addresses, so a hit on a neighbour with the same pieces would not pass.
        EXPECT_EQ(board.Model().FromContainer.get(), &board.Container(from));
        EXPECT_EQ(testing_support::BoardState()["held"], board.Model().PickingPiece->TypeId());
        // The second tap puts the piece back, so each round starts with an empty hand and an
        // unchanged board.
        tap(from);
        EXPECT_FALSE(board.Model().IsPicking);
    }
    // The 3 joins the two 3s in container 6 and completes it, while its own container becomes
    // empty.
    tap(2);
    tap(6);
    // Read before Settle, while the piece is still on its way.
    EXPECT_TRUE(testing_support::BoardState()["moving"].get<bool>());
    Settle();
    const nlohmann::json state = testing_support::BoardState();
    EXPECT_EQ(state["containers"][6]["pieces"], (std::vector<int>{3, 3, 3}));
    // Once motion has ended, the pieces shown must agree with the pieces held by the model.
    EXPECT_EQ(state["containers"][6]["shown"], (std::vector<int>{3, 3, 3}));
    EXPECT_EQ(state["containers"][2]["pieces"], std::vector<int>{});
    EXPECT_EQ(state["capacity"], 3);
    // One complete container is not enough: containers 0, 1 and 5 still hold loose pieces.
    EXPECT_FALSE(state["cleared"].get<bool>());
}

} // namespace
