/*
 * Checks how cells and tables of a master document become typed rows, first cell by cell and then
 * through the cache and the database. A conversion either gives a value of the column's type or a
 * reason for refusing it. Tables go from JSON into a cache, from there into the database by
 * SaveAll, and back by Record2Cache, which the tests use to see what was really stored. Caches are
 * compared as shared pointers, so an unchanged cache means the same rows object and not merely
 * equal rows.
 */
#include "data/tables/MasterDAO.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/DataFixtures.h"

using data::DataValue;
using data::DBModel;
using data_tests::DataEnvironment;
using nlohmann::json;

namespace
{

// A table of the document: header, notes, rows.
json Sheet(json header, std::vector<json> rows)
{
    // The notes take row 2, so the first data row is row 3 in the error messages the tests expect.
    json table = json::array({std::move(header), json::array({"notes are skipped"})});
    for (json& row : rows)
    {
        table.push_back(std::move(row));
    }
    return table;
}

// googletest builds a new fixture object for each test, so every test gets its own environment.
class MasterTables : public ::testing::Test
{
protected:
    // The data file has to be in place before a test saves or reads tables. A failed assertion
    // here keeps the test body from running.
    void SetUp() override { ASSERT_TRUE(_environment.Run(DBModel::I().CopyDataFile())); }
    DataEnvironment _environment;
};

} // namespace

TEST(MasterCells, AreReadByTheirColumnsAttribute)
{
    const std::string integer(data::AttrType::Integer);
    const std::string real(data::AttrType::Real);
    const std::string text(data::AttrType::Text);
    struct Case
    {
        std::string Attr;
        json Cell;
        DataValue Expected;
    };
    // Fractions in number cells round to the nearest whole number, with halves going to the even
    // one: 2.5 gives 2, 3.5 gives 4, -2.5 gives -2. Text for an integer column may have spaces
    // around it and a sign. A null becomes 0 or an empty text, true becomes "True" in a text
    // column, and quotes inside a text are kept.
    const Case cases[] = {
        {integer, 42, int64_t{42}},
        {integer, 2.5, int64_t{2}},
        {integer, 3.5, int64_t{4}},
        {integer, -2.5, int64_t{-2}},
        {integer, " -12 ", int64_t{-12}},
        {integer, "+7", int64_t{7}},
        {integer, true, int64_t{1}},
        {integer, nullptr, int64_t{0}},
        {real, 3, 3.0},
        {real, 0.25, 0.25},
        {real, "1e3", 1000.0},
        {real, false, 0.0},
        {text, 12, std::string("12")},
        {text, 2.5, std::string("2.5")},
        {text, true, std::string("True")},
        {text, nullptr, std::string("")},
        {text, "'0.0.0'", std::string("'0.0.0'")},
    };
    for (const Case& c : cases)
    {
        DataValue value;
        std::string error;
        ASSERT_TRUE(data::ConvertMasterCell(c.Cell, c.Attr, value, error)) << c.Cell << ": " << error;
        EXPECT_EQ(value, c.Expected) << c.Cell.dump() << " as " << c.Attr;
    }
}

TEST(MasterCells, ThatDoNotFitTheirColumnAreRefused)
{
    const std::string integer(data::AttrType::Integer);
    const std::string real(data::AttrType::Real);
    const std::string text(data::AttrType::Text);
    struct Case
    {
        std::string Attr;
        json Cell;
        std::string Reason;
    };
    // 2147483648 is one more than the largest 32-bit integer. A real column has the range of a
    // float: 1e39 would fit a double but is refused, as is "nan". Text is treated more strictly
    // than the matching cell kinds: "1.5" is refused where the number 2.5 is rounded, and an empty
    // text is refused where null gives 0.
    const Case cases[] = {
        {integer, 2147483648LL, "does not fit a 32-bit integer"},
        {integer, -3e9, "does not fit a 32-bit integer"},
        {integer, "1.5", "is not a whole number"},
        {integer, "", "is not a whole number"},
        {integer, "12abc", "is not a whole number"},
        {integer, json::array({1}), "is not a number"},
        {real, "abc", "is not a number"},
        {real, 1e39, "out of range"},
        {real, "nan", "out of range"},
        {real, json::object(), "is not a number"},
        {text, json::array(), "is not a text"},
    };
    for (const Case& c : cases)
    {
        DataValue value;
        std::string error;
        EXPECT_FALSE(data::ConvertMasterCell(c.Cell, c.Attr, value, error)) << c.Cell;
        // Only a part of the message is compared, because it also names the offending cell.
        EXPECT_NE(error.find(c.Reason), std::string::npos) << c.Cell << ": " << error;
    }
}

TEST_F(MasterTables, AreFilledByHeaderNameInAnyOrderAndStoredWhole)
{
    data::game::StageContentDAO& contents = DBModel::I().Game.StageContent;
    // The header is out of order on purpose and has a column the table does not know, which is
    // ignored. The second row {4, 7, 2, 3, "y"} must therefore become id 2, piece_1 3 and piece_2
    // 4.
    const json document = {{"stage_content", Sheet({"piece_2", "content_id", "id", "piece_1", "unknown"},
                                                   {{2, 7, 1, 1, "x"}, {4, 7, 2, 3, "y"}, {6, 7, 3, 5, "z"}})}};
    contents.CacheFromJson(document);
    ASSERT_EQ(contents.Values().size(), 3u);
    for (int i = 0; i < 3; ++i)
    {
        const data::game::StageContentDTO& row = contents.Values()[static_cast<size_t>(i)];
        EXPECT_EQ(row.Id, i + 1);
        EXPECT_EQ(row.ContentId, 7);
        // Matches the sheet above: for i = 1 the pieces are 3 and 4.
        EXPECT_EQ(row.Piece1, 2 * i + 1);
        EXPECT_EQ(row.Piece2, 2 * i + 2);
        // piece_8 is not in the header, so it takes its default.
        EXPECT_EQ(row.Piece8, 0);
    }
    ASSERT_TRUE(contents.SaveAll());
    // A shorter second sheet: if saving only added or updated rows, ids 1 to 3 would survive next
    // to 9.
    contents.CacheFromJson(json{{"stage_content", Sheet({"id", "content_id"}, {{9, 8}})}});
    ASSERT_TRUE(contents.SaveAll());
    // Rows of the earlier download are gone from the database.
    ASSERT_TRUE(contents.Record2Cache());
    ASSERT_EQ(contents.Values().size(), 1u);
    EXPECT_EQ(contents.Values()[0].Id, 9);

    // Only the header and the notes: an empty table, stored empty.
    contents.CacheFromJson(json{{"stage_content", Sheet({"id", "content_id"}, {})}});
    // Having no rows is accepted for this table, unlike the version tables, where it is an error.
    EXPECT_TRUE(contents.Values().empty());
    ASSERT_TRUE(contents.SaveAll());
    EXPECT_EQ(data::SQLiteHelper::I().CountAllData("stage_content"), 0);
}

TEST_F(MasterTables, AColumnMissingFromTheHeaderTakesItsDefaultLiteral)
{
    data::version::ReleasedMasterDAO& released = DBModel::I().Version.ReleasedMaster;
    released.CacheFromJson(json{{"released_master", Sheet({"id", "android_master_version"}, {{1, 3}})}});
    ASSERT_EQ(released.Values().size(), 1u);
    // The default is taken as the column declares it, with its single quotes, so the value is
    // seven characters long.
    EXPECT_EQ(released.Values()[0].AppVersion, "'0.0.0'");
    EXPECT_EQ(released.Values()[0].IosMasterVersion, 0);
    EXPECT_EQ(released.Values()[0].AndroidMasterVersion, 3);
}

TEST_F(MasterTables, ARepeatedIdIsRefusedWithOneLineBecauseTheDatabaseWouldKeepOnlyOneOfItsRows)
{
    data::game::WordDAO& words = DBModel::I().Game.Word;
    words.CacheFromJson(json{{"word", Sheet({"id", "keyword", "text"}, {{1, "a", "kept"}})}});
    // Keeps the current rows object, so the comparison after the refused sheet also notices a
    // replacement by equal rows.
    const auto before = words.Cache;
    _environment.ClearLines();
    words.CacheFromJson(
        json{{"word", Sheet({"id", "keyword", "text"}, {{1, "a", "first"}, {2, "b", "other"}, {1, "a", "second"}})}});
    EXPECT_EQ(words.Cache, before);
    ASSERT_EQ(_environment.Errors().size(), 1u) << _environment.AllErrors();
    // Header and notes are rows 1 and 2, so the two rows with id 1 are rows 3 and 5. The message
    // names the later one first.
    EXPECT_NE(_environment.Errors()[0].find("word: row 5 repeats id 1 of row 3"), std::string::npos);

    // Kept in the cache, both rows would play until the next start, which would read only one of them.
    words.Cache = std::make_shared<std::vector<data::game::WordDTO>>(std::vector<data::game::WordDTO>{
        {.Id = 1, .Keyword = "a", .Text = "first"}, {.Id = 1, .Keyword = "a", .Text = "second"}});
    // Assigning the cache directly goes around the check for repeated ids. Saving still succeeds,
    // but the later row replaces the earlier one, so two cached rows come back as one.
    ASSERT_TRUE(words.SaveAll());
    ASSERT_TRUE(words.Record2Cache());
    ASSERT_EQ(words.Values().size(), 1u);
    EXPECT_EQ(words.Values()[0].Text, "second");
}

TEST_F(MasterTables, ATableMissingFromTheDocumentKeepsItsRows)
{
    data::game::WordDAO& words = DBModel::I().Game.Word;
    words.CacheFromJson(json{{"word", Sheet({"id", "keyword", "text"}, {{1, "a", "kept"}})}});
    const auto before = words.Cache;
    _environment.ClearLines();
    // The document is well formed but has no "word" table. That logs one error and leaves the rows
    // alone, whereas a table that is present but empty would clear them.
    words.CacheFromJson(json{{"parameter", Sheet({"id"}, {})}});
    EXPECT_EQ(words.Cache, before);
    ASSERT_EQ(_environment.Errors().size(), 1u);
    EXPECT_NE(_environment.Errors()[0].find("wordのマスタ情報がありません"), std::string::npos);
    // A null table counts as a missing one, not as an empty one.
    words.CacheFromJson(json{{"word", nullptr}});
    EXPECT_EQ(words.Cache, before);
}

TEST_F(MasterTables, AMalformedTableChangesNoCacheOfItsDocument)
{
    data::VersionMasterModel& version = DBModel::I().Version;
    const json good = {{"version_info", Sheet({"id", "min_version_android", "every_time_update"}, {{1, "1.0.0", 0}})},
                       {"released_master", Sheet({"id", "app_version", "android_master_version"}, {{1, "1.0.0", 2}})}};
    std::string error;
    ASSERT_TRUE(version.CacheFromJson(good, error)) << error;
    // Both caches are remembered, because a refused document must leave the valid table untouched
    // as well as the broken one.
    const auto info = version.VersionInfo.Cache;
    const auto released = version.ReleasedMaster.Cache;

    struct Case
    {
        json Table;
        std::string Error;
    };
    const json header = {"id", "app_version", "android_master_version"};
    // Ordered from the outer shape inwards: the table, its header and notes, the rows, the cells,
    // and last the rules over whole tables. Row 4 is the second data row.
    const Case cases[] = {
        {"rows", "released_master: not a list of rows"},
        {json::array(), "released_master: no header row"},
        {json::array({header}), "released_master: no notes row after the header"},
        {json::array({"id", {}}), "released_master: row 1: the header is not a list of column names"},
        {Sheet({"id", 5}, {}), "released_master: row 1: header cell 2 is 5, not a column name"},
        {Sheet(header, {{1, "1.0.0", 2}, "a row"}), "released_master: row 4: not a list of cells"},
        {Sheet(header, {{1, "1.0.0"}}), "released_master: row 3 column android_master_version: the row is shorter"},
        {Sheet(header, {{1, "1.0.0", 2}, {2, "1.1.0", "two"}}),
         "released_master: row 4 column android_master_version: \"two\" is not a whole number"},
        {Sheet(header, {}), "released_master: no rows"},
        {Sheet(header, {{1, "1.0.0", 2}, {1, "1.1.0", 3}}), "released_master: row 4 repeats id 1 of row 3"},
    };
    for (const Case& c : cases)
    {
        json document = good;
        // version_info stays valid in each case. If tables were put in the cache one after the
        // other, it would change before the error in released_master was found.
        document["released_master"] = c.Table;
        error.clear();
        EXPECT_FALSE(version.CacheFromJson(document, error)) << c.Table;
        // Compares the beginning only, since a message may go on after the expected part.
        EXPECT_EQ(error.substr(0, c.Error.size()), c.Error);
        EXPECT_EQ(version.VersionInfo.Cache, info);
        EXPECT_EQ(version.ReleasedMaster.Cache, released);
        // Rows already converted must be dropped on failure, or they would remain staged when the
        // next document comes.
        EXPECT_EQ(version.VersionInfo.StagedCount() + version.ReleasedMaster.StagedCount(), 0u);
    }
    json withoutInfo = good;
    withoutInfo.erase("version_info");
    // Nothing in the database to fall back on: the version rules would have no row.
    version.VersionInfo.Cache.reset();
    // A missing table normally keeps its cached rows; with the cache reset there are none to keep,
    // so the document is refused.
    EXPECT_FALSE(version.CacheFromJson(withoutInfo, error));
    EXPECT_EQ(error, "version_info: no rows");
}
