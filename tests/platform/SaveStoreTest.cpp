/*
 * Checks that SaveStore writes its JSON file on every change tried here, without a separate save
 * call, and that a read of a missing key stores the default too. A change has to arrive as a whole
 * new file put in place by a rename, so that a failure leaves the old one intact. The tests look
 * at the folder from outside, through parsed contents, a hard link and the list of names, to see
 * this.
 */
#include "platform/SaveStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Fixtures.h"

using platform::SaveStore;
using platform_tests::Slurp;
using platform_tests::Spill;
using platform_tests::TempFolder;

TEST(SaveStore, AFirstReadStoresTheDefault)
{
    TempFolder folder;
    const auto path = folder / "SaveFile.json";
    {
        SaveStore store(path);
        EXPECT_FALSE(store.GetBool("isManualDateTime", false));
        EXPECT_EQ(store.GetLong("manualDiffTime", 0), 0);
        EXPECT_EQ(store.GetString("note", "none"), "none");
    }
    // The test made no set call, so these three entries can only come from the getters.
    const auto written = nlohmann::json::parse(Slurp(path));
    EXPECT_EQ(written, nlohmann::json({{"isManualDateTime", false}, {"manualDiffTime", 0}, {"note", "none"}}));

    SaveStore store(path);
    ASSERT_TRUE(store.SetBool("isManualDateTime", true));
    // A hundred years back is -3153600000 seconds, which doesn't fit in 32 bits.
    ASSERT_TRUE(store.SetLong("manualDiffTime", -86400LL * 365 * 100));
    SaveStore reopened(path);
    // Stored values win over the default, and a later default does not overwrite them.
    EXPECT_TRUE(reopened.GetBool("isManualDateTime", false));
    EXPECT_EQ(reopened.GetLong("manualDiffTime", 0), -86400LL * 365 * 100);
    // Another kind of value reads as the fallback and stays as it was.
    EXPECT_EQ(reopened.GetLong("isManualDateTime", 9), 9);
    EXPECT_TRUE(SaveStore(path).GetBool("isManualDateTime", false));

    ASSERT_TRUE(reopened.DeleteKey("note"));
    EXPECT_FALSE(SaveStore(path).HasKey("note"));
}

TEST(SaveStore, AChangeReplacesTheFileWholeAndLeavesNothingBehind)
{
    TempFolder folder;
    const auto path = folder / "SaveFile.json";
    SaveStore store(path);
    store.SetLong("manualDiffTime", 60);
    const std::string before = Slurp(path);
    // A second name for the old file: an in-place write would change what it reads.
    std::filesystem::create_hard_link(path, folder / "old");

    store.SetLong("manualDiffTime", 120);
    // The hard link still points at the old file's data, so unchanged text here proves that the
    // new value went into a different file.
    EXPECT_EQ(Slurp(folder / "old"), before);
    EXPECT_EQ(nlohmann::json::parse(Slurp(path))["manualDiffTime"], 120);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
    {
        names.push_back(entry.path().filename().string());
    }
    // The two names are SaveFile.json and old; a third would be a temporary file left behind.
    EXPECT_EQ(names.size(), 2u);
}

TEST(SaveStore, AFileThatCannotBeReplacedIsReportedAndLeftAsItWas)
{
    TempFolder folder;
    // A folder where the file should be: the rename over it fails.
    const auto path = folder / "SaveFile.json";
    std::filesystem::create_directories(path / "inside");
    std::vector<std::string> errors;
    SaveStore store(path, [&](std::string_view line) { errors.emplace_back(line); });
    // Opening a folder as a file may already have been reported, so the count starts again and
    // covers the write alone.
    errors.clear();
    EXPECT_FALSE(store.SetBool("isManualDateTime", true));
    EXPECT_EQ(errors.size(), 1u);
    // The new value stays in memory although it couldn't be written.
    EXPECT_TRUE(store.GetBool("isManualDateTime", false));
    EXPECT_TRUE(std::filesystem::is_directory(path / "inside"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

TEST(SaveStore, ADamagedFileReadsAsDefaultsWithOneErrorLine)
{
    TempFolder folder;
    const auto path = folder / "SaveFile.json";
    Spill(path, "{\"isManualDateTime\": tru");
    std::vector<std::string> errors;
    SaveStore store(path, [&](std::string_view line) { errors.emplace_back(line); });
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_FALSE(store.GetBool("isManualDateTime", false));
    // Reading the missing key stored its default, which replaced the damaged text with valid JSON.
    EXPECT_EQ(nlohmann::json::parse(Slurp(path)), nlohmann::json({{"isManualDateTime", false}}));
}
