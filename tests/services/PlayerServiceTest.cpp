/*
 * Runs PlayerService against an opened database and compares two views of the same player row: the
 * cached one that the service works on, and the one read back from the database. Most setters must
 * save the row at once, so a test calls the service and then checks the stored copy. Rules that
 * depend on master parameters get their numbers through ParameterService first. A last test covers
 * the service when no database is open.
 */
#include "services/PlayerService.h"

#include <gtest/gtest.h>

#include <limits>

#include "data/DataFixtures.h"
#include "services/DebugService.h"
#include "services/ParameterService.h"

using data::DBModel;
using data::game::ParameterDTO;
using data::player::PlayerInfoDTO;
using data_tests::DataEnvironment;
using services::PlayerService;

namespace
{

class PlayerServiceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The database has to be open before Init, which fills the new row with first-run values
        // and saves it. Lines logged up to here are dropped so that tests count only their own.
        _environment.OpenDatabase();
        PlayerService::I().Init();
        _environment.ClearLines();
    }

    // The row as the database holds it.
    static PlayerInfoDTO Stored()
    {
        // A separate DAO loads its own cache from the database, so the shared cache in DBModel is
        // neither used nor changed. The row is returned by value because the DAO ends with the
        // call.
        data::player::PlayerInfoDAO table;
        table.Record2Cache();
        return table.Values().at(0);
    }
    // The live cached row. Writing through this reference changes memory only, until a service
    // call saves the row.
    static PlayerInfoDTO& Row() { return *DBModel::I().Player.PlayerInfo.Value(); }
    // Replaces the whole parameter table, so a test lists every keyword its calls depend on.
    static void Parameters(std::initializer_list<std::pair<const char*, float>> pairs)
    {
        auto rows = std::make_shared<std::vector<ParameterDTO>>();
        for (const auto& [keyword, number] : pairs)
        {
            rows->push_back({.Id = static_cast<int>(rows->size()) + 1, .Keyword = keyword, .Number = number});
        }
        services::ParameterService::I().Init(rows);
    }

    DataEnvironment _environment;
};

} // namespace

TEST_F(PlayerServiceTest, AFreshRowGetsItsFirstRunValuesOnce)
{
    const PlayerInfoDTO stored = Stored();
    EXPECT_EQ(stored.SeVolume, 1.0f);
    EXPECT_EQ(stored.BgmVolume, 1.0f);
    EXPECT_TRUE(stored.EnableVibe);
    EXPECT_TRUE(stored.EnableSound);
    EXPECT_TRUE(stored.IsFirstReview);
    EXPECT_TRUE(stored.IsTutorial);
    EXPECT_TRUE(stored.IsShareMyData);
    EXPECT_EQ(stored.PlayerName, "Player");
    EXPECT_EQ(stored.MasterEnv, "prd");
    EXPECT_EQ(stored.CurrentStageNum, 1);
    EXPECT_EQ(stored.PlayerSkinId, 1);
    EXPECT_EQ(stored.PlayerItemId, 1);
    EXPECT_EQ(stored.PlayerCurrentSpecialStageOrder, 1);
    // Column defaults stay.
    EXPECT_EQ(stored.OldAppVersion, "0.0.0");
    EXPECT_EQ(stored.Coin, 0);
    EXPECT_FALSE(stored.IsAgreeServiceTerms);

    // A second Init must not hand out first-run values again: the player's 0.5 stays instead of
    // going back to 1.
    Row().SeVolume = 0.5f;
    PlayerService::I().Init();
    EXPECT_EQ(Row().SeVolume, 0.5f);
    for (const char* marker : {"", "dev"})
    {
        Row().MasterEnv = marker;
        Row().CurrentStageNum = 9;
        PlayerService::I().Init();
        EXPECT_EQ(Row().CurrentStageNum, 9) << marker;
    }
}

TEST_F(PlayerServiceTest, AChangeOfMasterEnvironmentResetsTheGameVersion)
{
    // SetMasterEnv compares the environment it picks, here dev, with the one in the row, which is
    // prd since the first run. On a difference it saves the new name and sets GameVersion to 0.
    Row().GameVersion = 5;
    EXPECT_EQ(PlayerService::I().SetMasterEnv(), "dev");
    EXPECT_EQ(_environment.CountLines("マスター環境がprd => dev変更されたのでGameVersionをリセットする"), 1);
    EXPECT_EQ(Stored().GameVersion, 0);
    EXPECT_EQ(Stored().MasterEnv, "dev");

    PlayerService::I().SetGameVersion(7);
    EXPECT_EQ(PlayerService::I().SetMasterEnv(), "dev");
    // Still the one line from the first call: the names now match, so version 7 survives.
    EXPECT_EQ(_environment.CountLines("マスター環境が"), 1);
    EXPECT_EQ(Stored().GameVersion, 7);

    // The debug menu's forced environment reloads even without a change.
    services::DebugService::SetIsForceUpdateMaster(true);
    services::DebugService::SetMasterEnv("testC");
    EXPECT_EQ(PlayerService::I().SetMasterEnv(), "testC");
    EXPECT_EQ(Stored().MasterEnv, "testC");
    PlayerService::I().SetGameVersion(7);
    // While the update is forced, an equal name does not protect the version: 7 goes to 0 although
    // testC stays testC.
    EXPECT_EQ(PlayerService::I().SetMasterEnv(), "testC");
    EXPECT_EQ(Stored().GameVersion, 0);
    EXPECT_EQ(PlayerService::I().GetABTestMasterEnv(), "dev");
}

TEST_F(PlayerServiceTest, CoinsAreNeverAddedOrPaidNegativeAndSaturate)
{
    PlayerService& player = PlayerService::I();
    EXPECT_EQ(player.AddCoin(-5), 0);
    EXPECT_EQ(_environment.CountLines("[PlayerService] 不正な値のジェムを追加しようとしました。 num=-5"), 1);
    EXPECT_EQ(player.AddCoin(5), 5);
    EXPECT_FALSE(player.PayCoin(-1));
    EXPECT_FALSE(player.PayCoin(6));
    EXPECT_EQ(_environment.CountLines("[PlayerService] Coinが足りません 所持数: 5, 消費数: 6"), 1);
    // The three refusals are adding -5, paying -1 and paying 6 out of 5. None of them changes the
    // balance.
    EXPECT_EQ(_environment.Errors().size(), 3u);
    EXPECT_EQ(Stored().Coin, 5);
    EXPECT_TRUE(player.PayCoin(5));
    EXPECT_EQ(Stored().Coin, 0);

    EXPECT_EQ(player.AddCoin(std::numeric_limits<int>::max()), std::numeric_limits<int>::max());
    EXPECT_EQ(player.AddCoin(10), std::numeric_limits<int>::max());
    EXPECT_EQ(Stored().Coin, std::numeric_limits<int>::max());
}

TEST_F(PlayerServiceTest, CountersAndStageNumbersSaturate)
{
    constexpr int top = std::numeric_limits<int>::max();
    Row().CurrentStageNum = top;
    Row().PlayerCurrentSpecialStageOrder = top;
    Row().PlayerCurrentWarnedSameColorStageCount = top;
    Row().PlayerCurrentWarnedMaximumStageCount = top;
    Row().PlayerNormalSkinParamCount = top - 1;
    PlayerService& player = PlayerService::I();
    player.InCreaseCurrentStageNum();
    player.IncrementPlayerCurrentSpecialStageOrder();
    player.IncrementCurrentWarnedSameColorStageCount();
    player.IncrementCurrentWarnedMaximumStageCount();
    player.AddToPlayerNormalSkinParamCount(5);
    // The count stands at the maximum after the capped add of 5, and 2147483647 - 2147483648 gives
    // -1. The counter saturates at the top but may go below zero.
    player.AddToPlayerNormalSkinParamCount(std::numeric_limits<int>::min());
    const PlayerInfoDTO stored = Stored();
    EXPECT_EQ(stored.CurrentStageNum, top);
    EXPECT_EQ(stored.PlayerCurrentSpecialStageOrder, top);
    EXPECT_EQ(stored.PlayerCurrentWarnedSameColorStageCount, top);
    EXPECT_EQ(stored.PlayerCurrentWarnedMaximumStageCount, top);
    EXPECT_EQ(stored.PlayerNormalSkinParamCount, -1);
}

TEST_F(PlayerServiceTest, EverySetterWritesTheRowAtOnce)
{
    PlayerService& player = PlayerService::I();
    struct Case
    {
        const char* What;
        std::function<void()> Set;
        std::function<bool(const PlayerInfoDTO&)> Holds;
    };
    // The cases run in order on one row and their effects add up. Each expected value should
    // differ from what the row held before, or the check would pass without a write. The stage,
    // for example, starts at 1 and must read 2.
    const Case cases[] = {
        {"se volume", [&] { player.SetSeVolume(0.25f); }, [](auto& r) { return r.SeVolume == 0.25f; }},
        {"bgm volume", [&] { player.SetBgmVolume(0.75f); }, [](auto& r) { return r.BgmVolume == 0.75f; }},
        {"sound", [&] { player.SwitchEnableSound(); }, [](auto& r) { return !r.EnableSound; }},
        {"vibe", [&] { player.SwitchEnableVibe(); }, [](auto& r) { return !r.EnableVibe; }},
        {"noti", [&] { player.SetNoti(true); }, [](auto& r) { return r.EnableNoti; }},
        {"tutorial", [&] { player.ClearTutorial(); }, [](auto& r) { return !r.IsTutorial; }},
        {"name", [&] { player.SetPlayerName("Ada ✓"); }, [](auto& r) { return r.PlayerName == "Ada ✓"; }},
        {"terms", [&] { player.SetAgreeServiceTerms(true); }, [](auto& r) { return r.IsAgreeServiceTerms; }},
        {"skin", [&] { player.SetPlayerSkinId(4); }, [](auto& r) { return r.PlayerSkinId == 4; }},
        {"stage", [&] { player.InCreaseCurrentStageNum(); }, [](auto& r) { return r.CurrentStageNum == 2; }},
        {"item", [&] { player.SetPlayerItemId(3); }, [](auto& r) { return r.PlayerItemId == 3; }},
        {"key", [&] { player.SetKey(8); }, [](auto& r) { return r.Key == 8; }},
        {"share", [&] { player.SetShareMyData(false); }, [](auto& r) { return !r.IsShareMyData; }},
        {"start", [&] { player.SaveGameStartTime(); }, [](auto& r) { return r.GameStartedAt > 1600000000; }},
        {"special", [&] { player.SetSpecialLevelFlag(true); }, [](auto& r) { return r.IsSpecialLevel; }},
        {"guide", [&] { player.ActivateAddContainerGuideFlag(); }, [](auto& r) { return r.IsGuidedAddContainer; }},
        {"remain", [&] { player.SavePlayerAddContainerItemRemain(6); },
         [](auto& r) { return r.PlayerAddContainerItemRemainCount == 6; }},
        {"special order", [&] { player.IncrementPlayerCurrentSpecialStageOrder(); },
         [](auto& r) { return r.PlayerCurrentSpecialStageOrder == 2; }},
        {"guided stage", [&] { player.SetPlayerCurrentGuidedAddContainerStage(5); },
         [](auto& r) { return r.PlayerCurrentGuidedAddContainerStage == 5; }},
        {"gift", [&] { player.SetCurrentGiftProgress(0.4f); }, [](auto& r) { return r.CurrentGiftProgress == 0.4f; }},
        {"races", [&] { player.SetRaceStartedCount(3); }, [](auto& r) { return r.RaceStartedCount == 3; }},
    };
    for (const Case& c : cases)
    {
        c.Set();
        EXPECT_TRUE(c.Holds(Stored())) << c.What;
    }
    // The item counter waits for the next write of the row.
    player.AddToPlayerItemParamCount(4);
    // PlayerLaserParamCount reads the same count that AddToPlayerItemParamCount raises.
    EXPECT_EQ(player.PlayerLaserParamCount(), 4);
    EXPECT_EQ(Stored().PlayerItemParamCount, 0);
    // SetKey saves the whole row, so it carries the waiting counter along.
    player.SetKey(9);
    EXPECT_EQ(Stored().PlayerItemParamCount, 4);
}

TEST_F(PlayerServiceTest, TheAddContainerGuideIsOfferedOnceOnEachStageOfItsRange)
{
    // Start 3 with limit 2 covers orders 3 to 3 + 2 = 5, three stages in all.
    Parameters({{"container_add_item_guide_stage_order", 3}, {"container_add_guide_stage_limit", 2}});
    PlayerService& player = PlayerService::I();
    for (const auto& [order, offered] : {std::pair{2, false}, {3, true}, {4, true}, {5, true}, {6, false}})
    {
        EXPECT_EQ(player.IsAddContainerGuideStage(order), offered) << order;
    }
    // Once stage 4 has been guided, only later orders within the range remain, so 5.
    player.SetPlayerCurrentGuidedAddContainerStage(4);
    for (const auto& [order, offered] : {std::pair{3, false}, {4, false}, {5, true}})
    {
        EXPECT_EQ(player.IsAddContainerGuideStage(order), offered) << order;
    }
    // The flag ends the offer altogether, even for order 5, which was still open.
    player.ActivateAddContainerGuideFlag();
    EXPECT_FALSE(player.IsAddContainerGuideStage(5));
}

TEST_F(PlayerServiceTest, WarningsLastForTheirNumberOfStages)
{
    // A warning is needed while its counter is below its parameter: with 2, the counts 0 and 1
    // warn and 2 does not. The arguments 1 and 99 make no difference here.
    Parameters({{"warning_same_color_stage_count", 2}, {"warning_maximum_stage_count", 1}});
    PlayerService& player = PlayerService::I();
    EXPECT_TRUE(player.IsNeedWarningSameColor(1));
    EXPECT_TRUE(player.IsNeedWarningMaximum());
    player.IncrementCurrentWarnedSameColorStageCount();
    player.IncrementCurrentWarnedMaximumStageCount();
    EXPECT_TRUE(player.IsNeedWarningSameColor(99));
    EXPECT_FALSE(player.IsNeedWarningMaximum());
    player.IncrementCurrentWarnedSameColorStageCount();
    EXPECT_FALSE(player.IsNeedWarningSameColor(1));
}

TEST_F(PlayerServiceTest, TheFirstAddContainerItemsAreGivenOnce)
{
    Parameters({{"container_add_item_count_default", 2.9f}});
    PlayerService& player = PlayerService::I();
    player.AddFirstAddContainerItem();
    EXPECT_EQ(Stored().PlayerAddContainerItemRemainCount, 2);
    EXPECT_TRUE(Stored().HasGotFirstAddContainerItem);
    // With the remaining count back at 0, a second grant must still be refused, so an empty stock
    // must not be taken for a player who never received the items.
    player.SavePlayerAddContainerItemRemain(0);
    player.AddFirstAddContainerItem();
    EXPECT_EQ(Stored().PlayerAddContainerItemRemainCount, 0);
    EXPECT_EQ(_environment.CountLines("既に最初のアイテムを獲得しています"), 1);
}

// A plain TEST, since the fixture would open the database. Init has to pass quietly without a row,
// while later reads and writes throw std::logic_error.
TEST(PlayerServiceWithoutDatabase, RefusesRatherThanReadingARowThatIsNotThere)
{
    DataEnvironment environment;
    PlayerService::I().Init();
    EXPECT_THROW(PlayerService::I().Coin(), std::logic_error);
    EXPECT_THROW(PlayerService::I().AddCoin(1), std::logic_error);
}
