/*
 * Records pointer input fed in through Step, then replays it and compares the answers the strategy
 * gives frame by frame. The combined recorder holds click and move records together, and two tests
 * use the click and move recorders alone. A take goes through recording, stopping and simulation
 * in that order, or through JSON text or a file in between.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <vector>

#include "engine/Screen.h"
#include "engine/scene/World.h"
#include "framework/MouseRecorder.h"
#include "support/Step.h"

using namespace framework;
using platform::EventType;
using testing_support::Step;

namespace
{
// The three answers of one frame, compared as a whole so that a mismatch in order or overlap shows
// up.
struct Answers
{
    bool Down, Held, Up;
    bool operator==(const Answers&) const = default;
};
} // namespace

TEST(MouseRecorder, AHeldTapReplaysPressHoldAndReleaseInTheSameFrames)
{
    MouseRecorderInputStrategy recorder;
    recorder.StartRecording();
    Step(2);
    Step(1, 1.0f / 60, {{.Type = EventType::PointerDown, .X = 10, .Y = 20}});
    Step(2);
    Step(1, 1.0f / 60, {{.Type = EventType::PointerUp, .X = 10, .Y = 20}});
    Step(2);
    recorder.StopRecording();
    const MouseRecords records = recorder.Records();
    ASSERT_FALSE(records.ClickRecords.empty());
    EXPECT_EQ(records.ClickRecords.front().Time, 0);

    recorder.StartSimulation(1);
    std::vector<Answers> seen;
    for (int i = 0; i < 8; ++i)
    {
        Step();
        seen.push_back({recorder.GetMouseButtonDown(0), recorder.GetMouseButton(0), recorder.GetMouseButtonUp(0)});
    }
    // The press frame answers down and held together, and the release frame still answers held
    // beside up. After the release the replay stays silent.
    const std::vector<Answers> expected = {
        {false, false, false}, {true, true, false},   {false, true, false},  {false, true, true},
        {false, false, false}, {false, false, false}, {false, false, false}, {false, false, false},
    };
    EXPECT_EQ(seen, expected);
    EXPECT_THROW(recorder.GetMouseButton(1), std::logic_error);
}

TEST(MouseRecorder, PositionsReplayAsFractionsOfTheScreenAndRecordsSurviveJson)
{
    // The take is made on one screen size and replayed on another: 540 / 1080 = 0.5 and 480 / 1920
    // = 0.25, which on 720 x 1280 gives 360 and 320.
    engine::Screen::Set(1080, 1920, {0, 0, 1080, 1920});
    MouseMoveRecorderInputStrategy moves;
    moves.StartRecording();
    Step(1, 1.0f / 60, {{.Type = EventType::PointerMove, .X = 540, .Y = 480}});
    Step(1, 1.0f / 60, {{.Type = EventType::PointerMove, .X = 540, .Y = 480}});
    moves.StopRecording();
    engine::Screen::Set(720, 1280, {0, 0, 720, 1280});
    moves.StartSimulation(1);
    Step();
    EXPECT_EQ(moves.mousePosition(), glm::vec3(360, 320, 0));

    MouseRecords records{{{0, false}, {0.5f, true}}, moves.GetRecords()};
    const MouseRecords back = nlohmann::json(records).get<MouseRecords>();
    ASSERT_EQ(back.ClickRecords.size(), 2u);
    EXPECT_TRUE(back.ClickRecords[1].IsLeftDown);
    EXPECT_EQ(back.MoveRecords.size(), records.MoveRecords.size());
    // Time is text here and MoveRecords is absent; reading it must end in the JSON library's
    // exception and not in a half-filled take.
    EXPECT_THROW(nlohmann::json::parse(R"({"ClickRecords":[{"Time":"x"}]})").get<MouseRecords>(),
                 nlohmann::json::exception);
}

TEST(MouseRecorder, ASceneUnloadStopsRecordingAndAGoneRecorderHearsNothing)
{
    engine::World::I().RegisterScene("A", [](engine::Scene&) {});
    engine::World::I().LoadScene("A");
    Step();
    {
        MouseClickRecorderInputStrategy clicks;
        clicks.StartRecording();
        Step(3);
        engine::World::I().LoadScene("A");
        Step();
        EXPECT_FALSE(clicks.IsRecording);
        EXPECT_EQ(clicks.GetRecords().front().Time, 0);
    }
    // The recorder was destroyed at the end of the block above, so this unload must not call back
    // into it.
    engine::World::I().LoadScene("A");
    Step();
}

// A take saved under a path and one saved under a bare name in the working folder both load back.
TEST(MouseRecorder, ATakeSavesUnderAPathOrABareNameAndLoadsBack)
{
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("tessary-takes-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // The working folder belongs to the whole process. It is switched so that the bare name lands
    // in the scratch folder, and put back before that folder is removed.
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    MouseRecorderInputStrategy recorder;
    recorder.SetRecords({{{0, false}, {0.25f, true}}, {{0, {0.5f, 0.5f}}}});
    // The folders takes/deep do not exist yet, so the second path also needs Save to create them.
    for (const std::string& path : {std::string("rec.json"), (folder / "takes/deep/rec.json").string()})
    {
        SCOPED_TRACE(path);
        EXPECT_EQ(recorder.Save(path), path);
        // A fresh recorder has no records of its own, so the counts below can come from the file
        // alone.
        MouseRecorderInputStrategy replay;
        replay.Load(path);
        EXPECT_EQ(replay.Records().ClickRecords.size(), 2u);
        EXPECT_EQ(replay.Records().MoveRecords.size(), 1u);
    }
    std::filesystem::current_path(before);
    std::filesystem::remove_all(folder);
}
