/*
 * Tests of text lookup by keyword, before the word master is loaded, after it, and with the table
 * replaced by hand. The difference they watch is between a lookup that walks the table and one
 * answered from the cache that RefreshCache builds.
 */
#include "services/WordService.h"

#include <gtest/gtest.h>

#include "data/DataFixtures.h"

using data::game::WordDTO;
using data_tests::DataEnvironment;
using services::WordService;

// The failed first lookup must not be stored as an empty text, or the same key would stay empty
// after the game has started.
TEST(WordService, ALookupBeforeTheMasterIsReadyIsEmptyAndNotRemembered)
{
    DataEnvironment environment;
    EXPECT_EQ(WordService::I().GetWord("tutorial_first"), "");
    EXPECT_EQ(environment.CountLines("Wordマスタを読み込んでいません: key=tutorial_first"), 1);
    ASSERT_TRUE(environment.StartGame()) << environment.AllErrors();
    EXPECT_NE(WordService::I().GetWord("tutorial_first"), "");
    // The text must hold a real line break character.
    EXPECT_NE(WordService::I().GetWord("tutorial_first").find('\n'), std::string::npos);
}

TEST(WordService, AMissingKeyIsEmptyWithAnErrorAtEveryCall)
{
    DataEnvironment environment;
    ASSERT_TRUE(environment.StartGame());
    WordService::I().RefreshCache();
    environment.ClearLines();
    EXPECT_EQ(WordService::I().GetWord("no_such_word"), "");
    EXPECT_EQ(WordService::I().GetWord("no_such_word"), "");
    // Two calls, two lines: a miss is reported each time and not just once per key.
    EXPECT_EQ(environment.CountLines("マスタエラー: wordにno_such_wordは存在しません"), 2);
    EXPECT_EQ(WordService::I().GetWord("stage_clear_next_button_text"), "Next");
}

TEST(WordService, ARepeatedKeywordTakesItsLastTextOnceTheCacheIsRefreshed)
{
    DataEnvironment environment;
    ASSERT_TRUE(environment.StartGame());
    data::DBModel::I().Game.Word.Cache = std::make_shared<std::vector<WordDTO>>(std::vector<WordDTO>{
        {.Id = 1, .Keyword = "home_level_text", .Text = "Level"},
        {.Id = 2, .Keyword = "home_level_text", .Text = "Stage"},
        {.Id = 3, .Keyword = "stage_level_text", .Text = "LEVEL"},
    });
    // Looked up before any refresh: the table is walked and the first row found.
    EXPECT_EQ(WordService::I().GetWord("home_level_text"), "Level");
    environment.ClearLines();
    WordService::I().RefreshCache();
    // While the cache is built a later row replaces an earlier one with the same keyword, so Stage
    // takes over from Level. The repeat logs no error.
    EXPECT_EQ(WordService::I().GetWord("home_level_text"), "Stage");
    EXPECT_EQ(WordService::I().GetWord("stage_level_text"), "LEVEL");
    EXPECT_EQ(environment.AllErrors(), "");
}
