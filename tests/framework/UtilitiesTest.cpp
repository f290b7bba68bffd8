/*
 * Exercises the framework's small helpers one group per test: seeded random numbers, version
 * checks, URLs and sequences, colours and number texts, log lines, and the typed resource and line
 * shortcuts. The tests feed fixed inputs and compare exact results, so a changed rounding rule or
 * fallback value shows at once. Several touch state that outlives a test body: the shared random
 * generator, the device clock, the log listener, the resource registry and the world. A test that
 * adds to this state has to set what it depends on first, as the clock and seed lines do, rather
 * than rely on an earlier test.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/Log.h"
#include "engine/motion/AnimatorController.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Random.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"
#include "framework/ColorExtension.h"
#include "framework/Extensions.h"
#include "framework/GlobalEnumUtility.h"
#include "framework/JsonUtilityExtension.h"
#include "framework/LKDebug.h"
#include "framework/LKResource.h"
#include "framework/LKTimeUtil.h"
#include "framework/LKUtil.h"
#include "framework/NumberExtensions.h"
#include "framework/SeededRandom.h"
#include "framework/SequenceExt.h"
#include "framework/Utility.h"

using namespace framework;

namespace
{
// Holds the values 0 to 3, so 2 names C and 7 names nothing in the conversions below.
enum class Four
{
    A,
    B,
    C,
    D
};
// Lives in the enum's own namespace, where argument-dependent lookup finds it for a generic
// caller. The unnamed parameter selects the overload and carries no value. A new enumerator has to
// be added to this array as well.
constexpr auto DefinedValues(Four)
{
    return std::array{Four::A, Four::B, Four::C, Four::D};
}
} // namespace

TEST(Utilities, SeededRandomReplaysItsSequenceAndLeavesTheSharedGeneratorAlone)
{
    SeededRandom first(1234);
    SeededRandom second(1234);
    engine::Random::SetSeed(99);
    // The first number that seed 99 gives, kept as the reference for the last check.
    const int shared = engine::Random::Range(0, 1000000);
    engine::Random::SetSeed(99);
    std::vector<int> a;
    std::vector<int> b;
    for (int i = 0; i < 20; ++i)
    {
        a.push_back(first.Range(0, 1000));
        // Draws from the shared generator between the two seeded draws. If the instances took
        // their numbers from it, the lists would drift apart.
        engine::Random::Range(0, 10);
        b.push_back(second.Range(0, 1000));
    }
    EXPECT_EQ(a, b);
    // After the reseed, a temporary seeded generator is made and used. Had that moved the shared
    // state, the next draw would no longer be the reference number.
    engine::Random::SetSeed(99);
    SeededRandom(5).Range(0, 10);
    EXPECT_EQ(engine::Random::Range(0, 1000000), shared);
}

TEST(Utilities, VersionRequirements)
{
    struct Case
    {
        const char* Target;
        const char* App;
        bool Unlocked;
    };
    // Parts compare as numbers: 10 is above 2, though "1.10.0" sorts before "1.2.0" as text. A
    // target without a dot, such as "2", "10", "null" or the empty text, counts as unlocked, while
    // "2.0" is already compared and refused for 1.9.9.
    const Case cases[] = {
        {"1.2.0", "1.10.0", true}, {"1.2.1", "1.2.0", false}, {"null", "0.0.1", true}, {"2", "1.0.0", true},
        {"10", "1.0.0", true},     {"1.2.0", "1.2.0", true},  {"", "1.0.0", true},     {"2.0", "1.9.9", false},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(LKUtil::IsUnlockTargetAppVer(c.Target, c.App), c.Unlocked) << c.Target << " vs " << c.App;
    }
    // With dots present, a part that is not a number is an error and not an unlocked version.
    EXPECT_THROW(LKUtil::IsUnlockTargetAppVer("1.x.3", "1.0.0"), std::invalid_argument);
}

TEST(Utilities, TimeStampUrlsChunksRandomAtAndLerps)
{
    // Pins the clock, so the stamp in both URLs is exactly 1000. A URL that already has a query
    // gets the stamp after "&", one without gets it after "?".
    LKTimeUtil::SetDeviceClock([] { return DateTime::FromUnixSeconds(1000); });
    EXPECT_EQ(LKUtil::GetTimeStampUrl("https://a.example.com/x?type=json"), "https://a.example.com/x?type=json&t=1000");
    EXPECT_EQ(LKUtil::GetTimeStampUrl("https://a.example.com/x"), "https://a.example.com/x?t=1000");

    // 13 items in sixes give chunks of 6, 6 and 1: the remainder keeps a chunk of its own.
    std::vector<int> items(13);
    const auto chunks = SequenceExt::Chunks(items, 6);
    ASSERT_EQ(chunks.size(), 3u);
    EXPECT_EQ(chunks[2].size(), 1u);
    EXPECT_TRUE(SequenceExt::Chunks(std::vector<int>{}, 6).empty());
    EXPECT_FALSE(SequenceExt::RandomAt(std::vector<std::string>{}).has_value());

    // Both ends are 5, so the plain formula would divide 2 by 0; the expected answer is 0. The
    // lerp below clamps its factor: 2 counts as 1 and gives 10, not 20.
    EXPECT_EQ(Utility::InverseLerpDouble(5, 5, 7), 0);
    EXPECT_EQ(Utility::LerpDouble(0, 10, 2), 10);
    // The index of an equal item, or the size when the value is above every item, as 9 is here.
    EXPECT_EQ(Utility::SearchSorted(std::vector<int>{1, 3, 5, 7}, 5), 2);
    EXPECT_EQ(Utility::SearchSorted(std::vector<int>{1, 3, 5, 7}, 9), 4);
}

TEST(Utilities, ColoursEnumsAndNumberTexts)
{
    EXPECT_EQ(LKUtil::GetColorFromCode("#FF0000"), Color(1, 0, 0, 1));
    // 0x80 is 128, so alpha is 128/255; a code with six digits is opaque.
    EXPECT_EQ(LKUtil::GetColorFromCode("#00FF0080").a, 128.0f / 255.0f);
    // The two parsers fall back differently on bad input: this one to transparent black, the next
    // to opaque white.
    EXPECT_EQ(LKUtil::GetColorFromCode("not a colour"), Color(0, 0, 0, 0));
    EXPECT_EQ(ColorExtension::ConvertColorCodeToColor("#zz"), Color(1, 1, 1, 1));

    EXPECT_EQ(GlobalEnumUtility::ToEnum<Four>(2), Four::C);
    EXPECT_THROW(GlobalEnumUtility::ToEnum<Four>(7), std::invalid_argument);

    EXPECT_EQ(FloatExtensions::ToFloatString(999), "999");
    // 1.234 thousand is cut to two decimals, while 2.5 million below is written without a trailing
    // zero.
    EXPECT_EQ(FloatExtensions::ToFloatString(1234), "1.23K");
    EXPECT_EQ(LongExtensions::ToUnitString(2500000), "2.5M");
    EXPECT_EQ(LKUtil::ConvertSecondToTimeString(65), "01:05");
}

TEST(Utilities, LogLinesCarryColourTags)
{
    EXPECT_EQ(LKDebug::ColorText("x", LKDebug::LogColor::Darkblue), "<color=darkblue>x</color>");
    std::string seen;
    engine::LogChannel channel = engine::LogChannel::Info;
    // The listener holds references to this test's locals, so it has to be removed before they go
    // out of scope.
    engine::Log::SetListener(
        [&](engine::LogChannel c, std::string_view line)
        {
            channel = c;
            seen = line;
        });
    LKDebug::LogError("broken");
    EXPECT_EQ(seen, "<color=red>broken</color>");
    EXPECT_EQ(channel, engine::LogChannel::Error);

    // Lines outside the logger's callers go to the error channel as they are.
    EXPECT_EQ(LKResource::Load<engine::Texture>("Sprites/nothing"), nullptr);
    // The message carries the folder that the loader put before the given path.
    EXPECT_EQ(seen, "ロードに失敗しました: BuildIn/Sprites/nothingがありません");
    EXPECT_FALSE(JsonUtilityExtension::Import<nlohmann::json>("/nonexistent/Resources/none.json", true));
    EXPECT_EQ(seen, "ファイルが存在しません！/nonexistent/Resources/none.json");
    EXPECT_EQ(channel, engine::LogChannel::Error);
    engine::Log::SetListener(nullptr);
}

TEST(Utilities, TheTypedShortcutsAndTheLinesPositions)
{
    auto controller = std::make_shared<engine::AnimatorController>();
    // Idle leaves out the trailing values and lands on layer 0, Joy on layer 1, which makes two
    // layers.
    controller->States.push_back({"Idle", engine::ClipBuilder(0.5f).Scale("", {{0, glm::vec3(1)}})});
    controller->States.push_back({"Joy", engine::ClipBuilder(1).Scale("", {{0, glm::vec3(1)}}), 1, 2});
    // Registered under the full path; the load below passes the path without "BuildIn/", which its
    // load type supplies.
    engine::Resources::Register<engine::AnimatorController>("BuildIn/Animations/Popup", controller);
    EXPECT_EQ(LKResource::LoadAnimatorController("Animations/Popup", LKResource::LoadType::BuildIn), controller);
    // Compared as a difference, because earlier tests may have logged errors in the same process.
    const int errors = engine::Log::ErrorCount();
    EXPECT_EQ(LKResource::LoadAnimatorController("Animations/None", LKResource::LoadType::BuildIn), nullptr);
    EXPECT_EQ(engine::Log::ErrorCount(), errors + 1);

    engine::SceneObject& object = engine::World::I().CreateObject("Animated");
    auto& animator = object.AddComponent<engine::StateAnimator>();
    controller->ApplyTo(animator);
    EXPECT_TRUE(animator.HasState("Idle", 0));
    EXPECT_TRUE(animator.HasState("Joy", 1));
    EXPECT_EQ(animator.LayerCount(), 2);

    auto& line = engine::World::I().CreateObject("Line").AddComponent<engine::LineRenderer>();
    // The last two points coincide. Two of the three segments have a length, at two triangles each
    // that makes 4, yet all four points are read back.
    const std::vector<glm::vec3> points = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {1, 1, 0}};
    line.SetPositions(points);
    EXPECT_EQ(LineRendererExtension::GetPositionArr(line), points);
    // One quad a segment that has a length.
    const auto* renderer = line.Object().GetComponent<engine::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->Mesh->TriangleCount(), 4);
    EXPECT_THROW(line.GetPosition(4), std::out_of_range);
    engine::World::I().Destroy(object);
    engine::World::I().Destroy(line.Object());
}
