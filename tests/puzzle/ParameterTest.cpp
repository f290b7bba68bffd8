/*
 * Checks how tuning values are read from JSON into ParameterData. The shipped asset is compared
 * with the built-in defaults, then small files written to a scratch folder show what partial,
 * mistyped and unparsable input gives. The error count of the log is running state, so a check
 * reads it before a load and compares the difference.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/Log.h"
#include "puzzle/Parameter.h"
#include "support/ScratchFolder.h"

using puzzle::Parameter;
using puzzle::ParameterData;

TEST(TuningAsset, TheShippedFileHoldsEveryFieldAtItsDefaultButTheLiftedPiece)
{
    const ParameterData shipped = Parameter::LoadData(std::filesystem::path(TESSARY_SOURCE_DIR) / "assets/tuning.json");
    const ParameterData defaults;
    // A pointer stays where it clicked, so a held piece rises above its lane instead of sitting under it.
    ParameterData expected;
    expected.ManualFingerSticky = false;
    EXPECT_EQ(nlohmann::json(shipped), nlohmann::json(expected));
    // Both sides of the comparison above come from the same serializer, so a field missing from it
    // would go unnoticed there; the count catches that.
    EXPECT_EQ(nlohmann::json(defaults).size(), 59u);
    EXPECT_FALSE(defaults.IsRotatePiece);
    EXPECT_EQ(defaults.TutorialFingerDisableGrayOutDelay, 0);
    EXPECT_EQ(defaults.GiftProgressIncreaseDelay, 0);
    EXPECT_FALSE(defaults.PutPieceEffect01Override);
    EXPECT_TRUE(defaults.PutPieceEffect01OverrideOrder.empty());
    EXPECT_EQ(defaults.MovePieceSpeedType, puzzle::MovePieceSpeedType::Duration);
}

TEST(TuningAsset, AMissingFieldKeepsItsDefaultAndADamagedFileGivesAllDefaults)
{
    const testing_support::ScratchFolder scratch("tuning");
    const auto folder = scratch.Path();
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // load reads it.
    std::ofstream(folder / "partial.json") << R"({"PutPieceDuration": 0.3, "MovePieceSpeedType": "Speed"})";
    const ParameterData partial = Parameter::LoadData(folder / "partial.json");
    EXPECT_FLOAT_EQ(partial.PutPieceDuration, 0.3f);
    EXPECT_EQ(partial.MovePieceSpeedType, puzzle::MovePieceSpeedType::Speed);
    EXPECT_FLOAT_EQ(partial.MovePieceDuration, 0.15f);

    // A kind that is not one is said, and the flight keeps its default timing.
    for (const char* kind : {R"("Fast")", "2", "true"})
    {
        // The kind goes in as raw JSON: a quoted string, a number, then a boolean. Each pass
        // truncates the previous file.
        std::ofstream(folder / "kind.json") << R"({"PutPieceDuration": 0.3, "MovePieceSpeedType": )" << kind << "}";
        const int before = engine::Log::ErrorCount();
        const ParameterData read = Parameter::LoadData(folder / "kind.json");
        EXPECT_EQ(read.MovePieceSpeedType, puzzle::MovePieceSpeedType::Duration) << kind;
        // One bad field does not discard its neighbours: 0.3 is still read.
        EXPECT_FLOAT_EQ(read.PutPieceDuration, 0.3f) << kind;
        EXPECT_EQ(engine::Log::ErrorCount(), before + 1) << kind;
    }
    // A kind may also be given by number: 0 reads as Speed, while 2 above is refused.
    std::ofstream(folder / "speed.json") << R"({"MovePieceSpeedType": 0})";
    EXPECT_EQ(Parameter::LoadData(folder / "speed.json").MovePieceSpeedType, puzzle::MovePieceSpeedType::Speed);

    std::ofstream(folder / "broken.json") << "{ not json";
    const int errors = engine::Log::ErrorCount();
    const ParameterData broken = Parameter::LoadData(folder / "broken.json");
    EXPECT_EQ(nlohmann::json(broken), nlohmann::json(ParameterData{}));
    EXPECT_EQ(engine::Log::ErrorCount(), errors + 1);
}
