/*
 * Checks how KeyFile creates, installs and reads the JSON file that holds the database key. The
 * main rule is that a key once written survives: asking for it again keeps it, and a bad source
 * leaves the file byte for byte as it was. The tests compare file contents and permission bits
 * before and after, because a lost key can't be made again.
 */
#include "platform/KeyFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/Fixtures.h"

using platform::KeyFile;
using platform_tests::Mode;
using platform_tests::Slurp;
using platform_tests::Spill;
using platform_tests::TempFolder;

namespace
{
// A failed read is recorded but doesn't end the test. A missing tag comes back as an empty string,
// which the length check in the first test would catch.
std::string DatabaseKey(const std::filesystem::path& path)
{
    KeyFile file;
    std::string error;
    EXPECT_TRUE(file.Read(path, error)) << error;
    return file.Value(KeyFile::DatabaseKeyTag).value_or("");
}
} // namespace

TEST(KeyFile, TheDatabaseKeyIsMadeOnceOwnerOnlyInRawForm)
{
    TempFolder folder;
    const auto path = folder / "Data.bytes";
    std::string error;
    ASSERT_TRUE(KeyFile::EnsureDatabaseKey(path, error)) << error;
    EXPECT_EQ(Mode(path), 0600u);
    const std::string key = DatabaseKey(path);
    // The length is x, a quote, 64 hex digits for 32 bytes, and a closing quote: 2 + 64 + 1 = 67.
    ASSERT_EQ(key.size(), 67u);
    EXPECT_TRUE(key.starts_with("x'") && key.ends_with("'"));
    EXPECT_TRUE(std::all_of(key.begin() + 2, key.end() - 1,
                            [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }));

    // Kept from then on, and fresh for another installation.
    ASSERT_TRUE(KeyFile::EnsureDatabaseKey(path, error)) << error;
    EXPECT_EQ(DatabaseKey(path), key);
    TempFolder other;
    ASSERT_TRUE(KeyFile::EnsureDatabaseKey(other / "Data.bytes", error));
    EXPECT_NE(DatabaseKey(other / "Data.bytes"), key);

    // A copy that others can read is closed, not replaced.
    ASSERT_EQ(::chmod(path.c_str(), 0644), 0);
    ASSERT_TRUE(KeyFile::EnsureDatabaseKey(path, error)) << error;
    EXPECT_EQ(Mode(path), 0600u);
    EXPECT_EQ(DatabaseKey(path), key);
}

TEST(KeyFile, AFailedOrEmptyReadNeverReplacesTheKey)
{
    TempFolder folder;
    const auto path = folder / "Data.bytes";
    std::string error;
    ASSERT_TRUE(KeyFile::EnsureDatabaseKey(path, error));
    const std::string before = Slurp(path);

    // Four bad sources in turn: no text, a web page in place of JSON, a file that doesn't exist
    // and an empty file.
    EXPECT_FALSE(KeyFile::Install("", path, error));
    EXPECT_FALSE(KeyFile::Install("<html>404</html>", path, error));
    EXPECT_FALSE(KeyFile::Copy(folder / "not-shipped", path, error));
    Spill(folder / "empty", "");
    EXPECT_FALSE(KeyFile::Copy(folder / "empty", path, error));
    EXPECT_EQ(Slurp(path), before);

    // A good shipped file does replace the copy, owner-only.
    Spill(folder / "shipped", R"({"DBKey":"x'00ff'","ServerTimeKey":"k","ServerTimeIV":"v"})");
    // This key holds two bytes, so Copy doesn't insist on the length of a generated one.
    ASSERT_TRUE(KeyFile::Copy(folder / "shipped", path, error)) << error;
    EXPECT_EQ(Mode(path), 0600u);
    KeyFile copied;
    ASSERT_TRUE(copied.Read(path, error));
    EXPECT_EQ(copied.Value(KeyFile::ServerTimeKeyTag), "k");
    EXPECT_EQ(copied.Value(KeyFile::ServerTimeIvTag), "v");
    EXPECT_FALSE(copied.Value("Other"));
}

TEST(KeyFile, AnExistingFileWithoutAUsableKeyIsKeptAndNotQuoted)
{
    TempFolder folder;
    const auto path = folder / "Data.bytes";
    // The first text is cut off, the second has no DBKey, and the third holds a number where a
    // string belongs.
    for (const std::string held : {R"({"DBKey": "x'5ec2e7)", R"({"ServerTimeKey":"5ec2e7"})", R"({"DBKey": 5})"})
    {
        Spill(path, held);
        std::string error;
        EXPECT_FALSE(KeyFile::EnsureDatabaseKey(path, error)) << held;
        EXPECT_FALSE(error.empty());
        // The message may say what is wrong but must not repeat any of the key, since errors tend
        // to end up in logs.
        EXPECT_EQ(error.find("5ec2e7"), std::string::npos) << error;
        EXPECT_EQ(Slurp(path), held);
    }
}
