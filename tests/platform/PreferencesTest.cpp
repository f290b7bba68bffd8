/*
 * Checks that Preferences keeps typed values in a JSON file and falls back to defaults when a
 * value or the whole file can't be used. Setters change the values in memory and Save writes them
 * out, so the tests open a second object on the same path to see what reached the disk. Problems
 * with the file go to the callback as single lines.
 */
#include "platform/Preferences.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Fixtures.h"

using platform::Preferences;
using platform_tests::Spill;
using platform_tests::TempFolder;

TEST(Preferences, ValuesSurviveSaveAndReopenWithTheirKinds)
{
    TempFolder folder;
    const auto path = folder / "preferences.json";
    {
        Preferences preferences(path);
        preferences.SetInt("IsDebugRemoveAdMode", 1);
        preferences.SetFloat("Volume", 0.1f);
        preferences.SetString("MasterEnv", "testB");
        preferences.SetString("Name", "ゆき");
        preferences.SetInt("Gone", 5);
        preferences.DeleteKey("Gone");
        ASSERT_TRUE(preferences.Save());
    }
    Preferences preferences(path);
    EXPECT_EQ(preferences.GetInt("IsDebugRemoveAdMode"), 1);
    // Compared exactly: the float has to come through the JSON text without losing a bit.
    EXPECT_EQ(preferences.GetFloat("Volume"), 0.1f);
    EXPECT_EQ(preferences.GetString("MasterEnv", "dev"), "testB");
    EXPECT_EQ(preferences.GetString("Name"), "ゆき");
    EXPECT_FALSE(preferences.HasKey("Gone"));
    // A value of another kind reads as the fallback, and a missing key too.
    EXPECT_EQ(preferences.GetInt("MasterEnv", 7), 7);
    // The kinds are not symmetric: a stored float doesn't read as an int, but the stored int 1
    // reads as the float 1.0.
    EXPECT_EQ(preferences.GetInt("Volume", 7), 7);
    EXPECT_EQ(preferences.GetFloat("IsDebugRemoveAdMode"), 1.0f);
    EXPECT_EQ(preferences.GetString("IsForceUpdateMaster", "dev"), "dev");

    preferences.DeleteAll();
    ASSERT_TRUE(preferences.Save());
    EXPECT_FALSE(Preferences(path).HasKey("MasterEnv"));
}

TEST(Preferences, ADamagedFileReadsAsDefaultsWithOneErrorLine)
{
    TempFolder folder;
    const auto path = folder / "preferences.json";
    // One file is cut off, one is valid JSON but an array where an object is needed, and one is
    // empty.
    for (const std::string damaged : {R"({"MasterEnv": "stg")", "[1, 2]", ""})
    {
        Spill(path, damaged);
        std::vector<std::string> errors;
        Preferences preferences(path, [&](std::string_view line) { errors.emplace_back(line); });
        EXPECT_EQ(errors.size(), 1u) << damaged;
        EXPECT_EQ(preferences.GetString("MasterEnv", "dev"), "dev");

        preferences.SetInt("IsForceUpdateMaster", 1);
        // A damaged file doesn't block later saves; the new contents take its place.
        ASSERT_TRUE(preferences.Save());
        EXPECT_EQ(Preferences(path).GetInt("IsForceUpdateMaster"), 1);
    }
}

TEST(Preferences, AFailedSaveKeepsTheValuesAndReportsIt)
{
    TempFolder folder;
    std::vector<std::string> errors;
    Preferences preferences(folder / "missing-folder" / "preferences.json",
                            [&](std::string_view line) { errors.emplace_back(line); });
    preferences.SetInt("IsDebugRemoveAdMode", 1);
    EXPECT_FALSE(preferences.Save());
    // The count includes construction, so opening a path that doesn't exist and failing to save
    // give one line between them.
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_EQ(preferences.GetInt("IsDebugRemoveAdMode"), 1);
}
