/*
 * Takes the save database from the text of its queries up to whole round trips on an encrypted
 * file. The plain tests of QueryBuilder and DataTable need no file; those on the Database fixture
 * start from a copied data file and its key, and go through the one SQLiteHelper instance. A DAO
 * declares its columns, Init creates or extends the stored table, Save writes rows, and
 * Record2Cache reads them into what Values and Value return. The three DAOs share the table name
 * "sample", so a test can set an older declaration against a newer one on the same stored table.
 */
#include "data/sqlite/SQLiteHelper.h"

#include <gtest/gtest.h>

#include <fstream>

#include "data/DataFixtures.h"
#include "data/tables/PlayerBaseDAO.h"
#include "framework/SaveDataUtility.h"

// Must come before the include: the SQLCipher header declares sqlite3_key only when this is
// defined.
#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

using data::DataValue;
using data::QueryBuilder;
using data::SQLiteHelper;
using data_tests::DataEnvironment;

namespace
{

// One field for each kind of value a column converts: 32 and 64 bit integers, a flag, a float and
// text.
struct SampleDTO : data::PlayerBaseDTO
{
    int Id = 0;
    int Count = 0;
    int64_t StartedAt = 0;
    bool IsOn = false;
    float Rate = 0;
    // "desc" is a keyword of SQL.
    std::string Desc;
};

class SampleDAO : public data::PlayerBaseDAO<SampleDTO>
{
public:
    std::string_view TableName() const override { return "sample"; }

protected:
    // The order of the calls is the order of the columns in the table. Id is not declared here,
    // yet the stored table has an "id" column in front of these.
    void SetAllColumn() override
    {
        SetColumn("count", &SampleDTO::Count);
        SetColumn("started_at", &SampleDTO::StartedAt);
        SetColumn("is_on", &SampleDTO::IsOn);
        SetColumn("rate", &SampleDTO::Rate);
        SetColumn("desc", &SampleDTO::Desc);
    }
};

// The same table as an older release declared it.
class OlderSampleDAO : public data::PlayerBaseDAO<SampleDTO>
{
public:
    std::string_view TableName() const override { return "sample"; }

protected:
    void SetAllColumn() override { SetColumn("count", &SampleDTO::Count); }
};

// A one-row table whose newest column cannot be appended to a stored table (its default is not constant).
class SingleSampleDAO : public data::PlayerBaseDAO<SampleDTO>
{
public:
    std::string_view TableName() const override { return "sample"; }
    // Makes Init put in the single row when there is none, so Value has something to return
    // without a Save.
    bool _isSingleCol() const override { return true; }

protected:
    void SetAllColumn() override
    {
        SetColumn("count", &SampleDTO::Count);
        // The parentheses make the default an SQL expression instead of a constant, so Init fails
        // when it has to add this column to a table stored without it.
        SetColumn("started_at", &SampleDTO::StartedAt, "(random())");
    }
};

// A data folder with its key, as the data model's start leaves it.
class Database : public ::testing::Test
{
protected:
    // A fatal failure here makes gtest skip the test body, so no test runs against a missing file
    // or key.
    void SetUp() override { ASSERT_TRUE(_environment.Run(data::DBModel::I().CopyDataFile())); }

    // Another connection that holds the write lock until it goes, as a second program on the file would.
    class Lock
    {
    public:
        // The key has to be given before the first statement, or this connection could not read
        // the encrypted file. The result is checked with EXPECT because ASSERT returns from the
        // function, which a constructor does not allow.
        Lock()
        {
            const std::string key = framework::SaveDataUtility::GetDBKey();
            sqlite3_open(SQLiteHelper::Define::DatabasePath().c_str(), &_db);
            sqlite3_key(_db, key.data(), static_cast<int>(key.size()));
            // EXCLUSIVE takes the lock at once; a plain BEGIN would put it off until the first
            // read or write.
            EXPECT_EQ(sqlite3_exec(_db, "BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr), SQLITE_OK);
        }
        ~Lock()
        {
            sqlite3_exec(_db, "ROLLBACK;", nullptr, nullptr, nullptr);
            sqlite3_close(_db);
        }

    private:
        sqlite3* _db = nullptr;
    };

    DataEnvironment _environment;
};

// Gives fewer bytes when the file is shorter, and an empty string when it cannot be opened, so
// callers check the size first.
std::string Head(const std::filesystem::path& path, size_t bytes)
{
    std::ifstream file(path, std::ios::binary);
    std::string head(bytes, '\0');
    file.read(head.data(), static_cast<std::streamsize>(bytes));
    head.resize(static_cast<size_t>(file.gcount()));
    return head;
}

} // namespace

TEST(QueryBuilder, BuildsTheTextsOfTheDeclaration)
{
    const std::vector<std::string> attrs = {std::string(data::AttrType::PrimaryKey),
                                            std::string(data::AttrType::Integer), std::string(data::AttrType::Integer)};
    const std::vector<std::string> names = {"id", "skin_id", "is_acquired"};
    // The "1" for id does not appear in the text below: the primary key column gets no DEFAULT
    // clause.
    const std::vector<std::string> defaults = {"1", "0", "0"};
    EXPECT_EQ(QueryBuilder::CreateTableQuery("player_skin", attrs, names, defaults),
              "CREATE TABLE \"player_skin\" ( \"id\" INTEGER PRIMARY KEY NOT NULL, \"skin_id\" INTEGER NOT NULL "
              "DEFAULT 0, \"is_acquired\" INTEGER NOT NULL DEFAULT 0 );");
    EXPECT_EQ(QueryBuilder::InsertDataQuery("player_skin", names, 3),
              "REPLACE INTO \"player_skin\" (\"id\",\"skin_id\",\"is_acquired\") VALUES (?,?,?);");
    EXPECT_EQ(QueryBuilder::GetInsertAttriList(attrs, {}), attrs);
    // A quote inside a name is doubled, so it cannot end the quoted name early.
    EXPECT_EQ(QueryBuilder::Quote("a\"b"), "\"a\"\"b\"");

    // A declaration that cannot make a table gives no text.
    EXPECT_EQ(QueryBuilder::CreateTableQuery("t", {}, {}, {}), "");
    // One unusable column voids the whole statement; it is not left out to make a smaller table.
    EXPECT_EQ(QueryBuilder::CreateTableQuery("t", attrs, {"id", "", "x"}, defaults), "");
    EXPECT_EQ(QueryBuilder::CreateTableQuery("t", {attrs[0], ""}, {"id", "x"}, defaults), "");
}

TEST(QueryBuilder, WritesFieldsInTheirInvariantTextForm)
{
    EXPECT_EQ(QueryBuilder::TextForm(true), "True");
    EXPECT_EQ(QueryBuilder::TextForm(false), "False");
    EXPECT_EQ(QueryBuilder::TextForm(-42), "-42");
    EXPECT_EQ(QueryBuilder::TextForm(int64_t{4102444800}), "4102444800");
    EXPECT_EQ(QueryBuilder::TextForm(0.1f), "0.1");
    // Floats are written with seven significant digits. Nine would turn 0.1f into 0.100000001.
    EXPECT_EQ(QueryBuilder::TextForm(1.0f / 3.0f), "0.3333333");
    EXPECT_EQ(QueryBuilder::TextForm(1e-5f), "1E-05");
}

TEST(DataTable, ARowMustHaveOneValuePerColumn)
{
    data::DataTable table;
    table.Columns = {"id", "name"};
    table.AddRow({int64_t{1}, std::string("a")});
    EXPECT_EQ(data::ToText(table[0]["name"]), "a");
    // An unknown column reads as an empty cell and does not throw, which lets a DAO read a table
    // that lacks its newer columns.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(table[0]["missing"]));
    try
    {
        table.AddRow({int64_t{2}});
        FAIL() << "a short row was taken";
    }
    catch (const std::out_of_range& error)
    {
        EXPECT_STREQ(error.what(), "The number of values in the row must match the number of column");
    }
}

TEST(DataTable, ConvertsCellsWithoutWrappingOrGuessing)
{
    struct Case
    {
        DataValue Value;
        int Int;
        float Float;
        std::string Text;
    };
    // Integers out of range stop at the nearest limit, where a cast would wrap 5000000000 to
    // 705032704. Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Text is parsed
    // with the spaces around it ignored, and text that is no number counts as 0, as an empty cell
    // does. The lowest int is written as a subtraction because 2147483648 does not fit an int.
    const Case cases[] = {
        {int64_t{7}, 7, 7.0f, "7"},
        {int64_t{5000000000}, 2147483647, 5e9f, "5000000000"},
        {int64_t{-5000000000}, -2147483647 - 1, -5e9f, "-5000000000"},
        {2.5, 2, 2.5f, "2.5"},
        {3.5, 4, 3.5f, "3.5"},
        {std::string(" 12 "), 12, 12.0f, " 12 "},
        {std::string("abc"), 0, 0.0f, "abc"},
        {std::monostate{}, 0, 0.0f, ""},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(data::ToInt32(c.Value), c.Int) << c.Text;
        EXPECT_FLOAT_EQ(data::ToFloat(c.Value), c.Float) << c.Text;
        EXPECT_EQ(data::ToText(c.Value), c.Text);
    }
}

TEST_F(Database, FieldsComeBackAsTheyWereWritten)
{
    SampleDAO table;
    table.Init();
    // StartedAt lies beyond the range of a signed 32 bit integer, so a narrowing anywhere on the
    // way would show.
    SampleDTO row{.Id = 1, .Count = -3, .StartedAt = 4102444800, .IsOn = true, .Rate = 0.1f, .Desc = "ピース ✓ é"};
    ASSERT_TRUE(table.Save(row)) << _environment.AllErrors();

    const data::DataTable raw = SQLiteHelper::I().GetAllData("sample");
    ASSERT_TRUE(raw.Complete);
    ASSERT_EQ(raw.Rows.size(), 1u);
    // Booleans are 1 and 0; a float goes in as the double of its shortest text.
    EXPECT_EQ(std::get<int64_t>(raw[0]["is_on"]), 1);
    // Widening 0.1f directly would store 0.10000000149011612 and fail this exact comparison.
    EXPECT_EQ(std::get<double>(raw[0]["rate"]), 0.1);
    EXPECT_EQ(std::get<int64_t>(raw[0]["started_at"]), 4102444800);

    ASSERT_TRUE(table.Record2Cache());
    const SampleDTO& read = table.Values().at(0);
    EXPECT_EQ(read.Count, -3);
    EXPECT_EQ(read.StartedAt, 4102444800);
    EXPECT_TRUE(read.IsOn);
    EXPECT_EQ(read.Rate, 0.1f);
    EXPECT_EQ(read.Desc, "ピース ✓ é");

    // A second save of the same id replaces the row.
    row.Count = 9;
    ASSERT_TRUE(table.Save(row));
    EXPECT_EQ(SQLiteHelper::I().CountAllData("sample"), 1);
}

TEST_F(Database, TheFileIsEncrypted)
{
    SampleDAO table;
    table.Init();
    ASSERT_TRUE(table.Save(SampleDTO{.Id = 1, .Desc = "plain words"}));
    const std::string head = Head(_environment.DatabasePath(), 16);
    // Checked first, since an empty head would also differ from the header below and let the test
    // pass.
    ASSERT_EQ(head.size(), 16u);
    // The length is given because the header's sixteenth byte is a NUL, at which a string made
    // from the bare literal would stop.
    EXPECT_NE(head, std::string("SQLite format 3\0", 16));
    std::ifstream file(_environment.DatabasePath(), std::ios::binary);
    // The extra parentheses keep this from being parsed as the declaration of a function.
    const std::string all((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(all.find("plain words"), std::string::npos);
}

TEST_F(Database, AMissingTableReadsEmptyCountsZeroAndIsNotDropped)
{
    const data::DataTable table = SQLiteHelper::I().GetAllData("nothing");
    // Complete tells a table that is not there from a read that broke off: no columns and no rows
    // is a full answer here.
    EXPECT_TRUE(table.Complete);
    EXPECT_TRUE(table.Columns.empty());
    EXPECT_TRUE(table.Rows.empty());
    EXPECT_EQ(SQLiteHelper::I().CountAllData("nothing"), 0);
    EXPECT_FALSE(SQLiteHelper::I().DropTable("nothing"));

    SampleDAO sample;
    EXPECT_EQ(sample.Value(), nullptr);
    EXPECT_TRUE(sample.Record2Cache());
    EXPECT_EQ(sample.Value(), nullptr);
    // With no row to count from, the first index is 1.
    EXPECT_EQ(sample.CreateIndex(), 1);
}

TEST_F(Database, SavingNothingMakesTheTableAndWritesNoRow)
{
    SampleDAO table;
    EXPECT_TRUE(table.Save(std::vector<SampleDTO>{}));
    EXPECT_TRUE(SQLiteHelper::I().GetAllData("sample").Complete);
    EXPECT_EQ(SQLiteHelper::I().CountAllData("sample"), 0);
    // This is what proves that Save made the table without an Init: a missing table also reads
    // complete and counts zero, but dropping it gives false.
    EXPECT_TRUE(SQLiteHelper::I().DropTable("sample"));
}

TEST_F(Database, ANewerDeclarationAppendsItsColumnsWithTheirDefaults)
{
    OlderSampleDAO older;
    older.Init();
    ASSERT_TRUE(older.Save(std::vector<SampleDTO>{{.Id = 1, .Count = 5}, {.Id = 2, .Count = 6}}));

    // Read before the migration, the missing columns take the read defaults.
    SampleDAO newer;
    ASSERT_TRUE(newer.Record2Cache());
    ASSERT_EQ(newer.Values().size(), 2u);
    EXPECT_EQ(newer.Values()[0].Count, 5);
    // The read default is the text "0" even for a string column, not an empty string.
    EXPECT_EQ(newer.Values()[0].Desc, "0");
    EXPECT_FALSE(newer.Values()[0].IsOn);

    newer.Init();
    const data::DataTable raw = SQLiteHelper::I().GetAllData("sample");
    // The new columns go behind the stored ones in the order of their declaration, and the rows
    // already there are kept.
    EXPECT_EQ(raw.Columns, (std::vector<std::string>{"id", "count", "started_at", "is_on", "rate", "desc"}));
    ASSERT_TRUE(newer.Record2Cache());
    EXPECT_EQ(newer.Values()[1].Count, 6);
    EXPECT_EQ(newer.Values()[1].Desc, "0");
    EXPECT_EQ(newer.Values()[1].StartedAt, 0);

    // An older declaration leaves the extra columns alone.
    older.Init();
    // Six is id and the five columns of the newer declaration; Init adds columns but drops none.
    EXPECT_EQ(SQLiteHelper::I().GetAllData("sample").Columns.size(), 6u);
}

TEST_F(Database, AOneRowTableGetsItsRowEvenWhenItsMigrationFails)
{
    OlderSampleDAO older;
    older.Init();
    ASSERT_EQ(SQLiteHelper::I().CountAllData("sample"), 0);
    // Leaves just the lines of the next Init to be counted.
    _environment.ClearLines();

    SingleSampleDAO single;
    single.Init();
    EXPECT_EQ(_environment.CountLines("[DB] sample: the table could not be created or brought up to date"), 1);
    ASSERT_TRUE(single.Record2Cache());
    ASSERT_NE(single.Value(), nullptr);
    EXPECT_EQ(single.Value()->Id, 1);
    // The migration fails again here, and the row that exists must keep Init from adding a second
    // one.
    single.Init();
    EXPECT_EQ(SQLiteHelper::I().CountAllData("sample"), 1);
}

TEST_F(Database, ACreateOrMigrationThatFailsIsReported)
{
    SQLiteHelper& helper = SQLiteHelper::I();
    const std::string key(data::AttrType::PrimaryKey);
    const std::string integer(data::AttrType::Integer);
    ASSERT_EQ(helper.CreateTable("kept", {key, integer}, {"id", "x"}, {"1", "0"}), SQLITE_OK);

    struct Case
    {
        const char* What;
        std::string Table;
        std::vector<std::string> Attrs, Names, Defaults;
    };
    // The first two cases fail while creating "broken". The third has to name the stored table
    // "kept", because the same default would be accepted in a new table.
    const Case cases[] = {
        {"a default that is not SQL", "broken", {key, integer}, {"id", "x"}, {"1", "'unterminated"}},
        {"lists of different lengths", "broken", {key}, {"id", "x"}, {"1", "0"}},
        {"a column that cannot be appended",
         "kept",
         {key, integer, integer},
         {"id", "x", "y"},
         {"1", "0", "(random())"}},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(helper.CreateTable(c.Table, c.Attrs, c.Names, c.Defaults), SQLITE_ERROR) << c.What;
    }
    EXPECT_EQ(helper.CountAllData("broken"), 0);
    // A count of 0 would also fit an empty table; that there is nothing to drop shows that no
    // half-made table stayed behind.
    EXPECT_FALSE(helper.DropTable("broken"));
}

TEST_F(Database, AWriteThatFailsKeepsTheRowsAndLogsOneLine)
{
    SampleDAO table;
    table.Init();
    ASSERT_TRUE(table.Save(SampleDTO{.Id = 1, .Count = 1}));
    {
        // Lives in its own block so that the lock is gone before the read after it.
        Lock lock;
        _environment.ClearLines();
        EXPECT_FALSE(table.Save(SampleDTO{.Id = 1, .Count = 2}));
        EXPECT_EQ(_environment.Errors().size(), 1u) << _environment.AllErrors();
        EXPECT_NE(_environment.AllErrors().find("sample"), std::string::npos);
        // The cause is a lock held elsewhere, yet the caller gets the general SQLITE_ERROR and not
        // SQLITE_BUSY.
        EXPECT_EQ(SQLiteHelper::I().CreateTable("sample", table.AttrList(), table.NameList(), table.DefaultList()),
                  SQLITE_ERROR);
    }
    ASSERT_TRUE(table.Record2Cache());
    EXPECT_EQ(table.Values().at(0).Count, 1);
}

TEST_F(Database, AReadThatFailsMidwayIsNotTakenForTheTable)
{
    SampleDAO table;
    table.Init();
    std::vector<SampleDTO> rows;
    // 3000 rows of 200 characters come to more than 600000 bytes, so the middle of the file falls
    // among the rows.
    for (int i = 1; i <= 3000; ++i)
    {
        rows.push_back({.Id = i, .Count = i, .Desc = std::string(200, 'x')});
    }
    ASSERT_TRUE(table.Save(rows));
    ASSERT_TRUE(table.Record2Cache());
    // Kept to show below that a failed read leaves the old cache in place and does not swap in the
    // rows it got so far.
    const auto before = table.Cache;
    ASSERT_EQ(before->size(), 3000u);

    // Damage a page in the middle of the file.
    const auto size = std::filesystem::file_size(_environment.DatabasePath());
    {
        // Opened for reading as well, because opening for output alone would empty the file. The
        // block closes it, so the bytes are written before the next read.
        std::fstream file(_environment.DatabasePath(), std::ios::in | std::ios::out | std::ios::binary);
        // Rounds the middle down to a multiple of 1024 and goes 100 bytes in, so the 64 bytes stay
        // inside one block. A size of 700000 gives 341 * 1024 + 100 = 349284.
        file.seekp(static_cast<std::streamoff>(size / 2 / 1024 * 1024 + 100));
        file.write(std::string(64, '\0').data(), 64);
    }
    const data::DataTable raw = SQLiteHelper::I().GetAllData("sample");
    EXPECT_FALSE(raw.Complete);
    // Rows read before the damage may still be handed out, so a caller has to look at Complete
    // before using them.
    EXPECT_LT(raw.Rows.size(), 3000u);

    _environment.ClearLines();
    EXPECT_FALSE(table.Record2Cache());
    EXPECT_EQ(table.Cache, before);
    EXPECT_EQ(_environment.Errors().size(), 1u);
    EXPECT_EQ(SQLiteHelper::I().CheckDatabase(), SQLiteHelper::DatabaseCheck::Unreadable);
}

// Uses the environment without copying the data file, so there is no key. A read then fails,
// unlike the read of a missing table in an open database, while the count is 0 in both cases.
TEST(DatabaseWithoutKey, NothingIsOpenedSoNothingIsCreatedUnencrypted)
{
    DataEnvironment environment;
    SampleDAO table;
    EXPECT_EQ(SQLiteHelper::I().CheckDatabase(), SQLiteHelper::DatabaseCheck::NoKey);
    EXPECT_FALSE(table.Save(SampleDTO{.Id = 1}));
    EXPECT_FALSE(table.Record2Cache());
    EXPECT_EQ(SQLiteHelper::I().CountAllData("sample"), 0);
    EXPECT_FALSE(std::filesystem::exists(environment.DatabasePath()));
}
