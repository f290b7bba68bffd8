/*
 * Checks how PushService turns the rows of the Push table into notifications scheduled with the
 * desktop SDK, each firing at the device clock plus the row's Time. Permission comes first:
 * SetSubscribe stores the player's choice in the player row, and SetLocalPush schedules only while
 * that allows it. Stored results are read back through a fresh DAO, scheduled ones from the SDK's
 * list.
 */
#include "services/PushService.h"

#include <gtest/gtest.h>

#include "data/DataFixtures.h"
#include "platform/sdk/Notifications.h"
#include "services/PlayerService.h"

using data::DBModel;
using data::game::PushDTO;
using data_tests::DataEnvironment;
using services::PushService;

namespace
{

class PushServiceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        _environment.OpenDatabase();
        services::PlayerService::I().Init();
        // A fixed clock makes the firing times exact: 1700000000 + 3600 = 1700003600 for the first
        // row.
        _environment.Device().SetClock([] { return int64_t{1700000000}; });
        DBModel::I().Game.Push.Cache = std::make_shared<std::vector<PushDTO>>(std::vector<PushDTO>{
            {.Id = 1, .Time = 3600, .Title = "An hour", .Desc = "later"},
            {.Id = 2, .Time = 86400, .Title = "A day", .Desc = "later"},
        });
    }
    static const std::vector<std::pair<int, platform::sdk::Notification>>& Scheduled()
    {
        // The cast to a reference throws std::bad_cast if the SDK holds another kind of
        // Notifications.
        return dynamic_cast<platform::sdk::DesktopNotifications&>(*framework::LKApplication::Sdk().Notifications)
            .Scheduled();
    }

    DataEnvironment _environment;
};

} // namespace

TEST_F(PushServiceTest, SchedulesOneNotificationPerRowOnTheDevicesClock)
{
    PushService::I().SetSubscribe(true);
    PushService::I().SetLocalPush();
    ASSERT_EQ(Scheduled().size(), 2u);
    // This refers into the scheduled list, which DeleteLocalPush empties, so it must not be read
    // after that call.
    const platform::sdk::Notification& hour = Scheduled()[0].second;
    EXPECT_EQ(hour.FireAt, 1700000000 + 3600);
    EXPECT_EQ(hour.ChannelId, "ear");
    EXPECT_EQ(hour.Title, "An hour");
    EXPECT_EQ(hour.Text, "later");
    EXPECT_EQ(hour.SmallIcon, "icon_small");
    EXPECT_EQ(hour.Badge, 1);
    EXPECT_EQ(Scheduled()[1].second.FireAt, 1700000000 + 86400);

    // Back in the game, nothing waits any more.
    PushService::I().DeleteLocalPush();
    EXPECT_TRUE(Scheduled().empty());
}

TEST_F(PushServiceTest, NothingIsScheduledWhileThePlayerDoesNotAllowIt)
{
    PushService::I().SetSubscribe(false);
    PushService::I().SetLocalPush();
    EXPECT_TRUE(Scheduled().empty());
    data::player::PlayerInfoDAO stored;
    stored.Record2Cache();
    EXPECT_FALSE(stored.Value()->EnableNoti);
}

TEST_F(PushServiceTest, SubscribingRegistersTheChannelAndAllowsNotifications)
{
    PushService::I().SetSubscribe(true);
    data::player::PlayerInfoDAO stored;
    stored.Record2Cache();
    EXPECT_TRUE(stored.Value()->EnableNoti);
    // The fields are matched one at a time, so their order in the journal is free, but the spacing
    // has to match.
    const std::string journal = platform_tests::Slurp(_environment.DataDir() / "journal.jsonl");
    EXPECT_NE(journal.find("\"call\":\"channel\""), std::string::npos) << journal;
    EXPECT_NE(journal.find("\"id\":\"ear\""), std::string::npos) << journal;
    EXPECT_NE(journal.find("\"name\":\"Gleamwick\""), std::string::npos) << journal;
    EXPECT_NE(journal.find("\"importance\":4"), std::string::npos) << journal;
}

TEST_F(PushServiceTest, ARowThatWouldFireInThePastIsSkipped)
{
    // 1700000000 - 60 already lies behind the clock. This row costs one error, and the two valid
    // rows are still scheduled.
    DBModel::I().Game.Push.Cache->push_back({.Id = 3, .Time = -60, .Title = "Late", .Desc = "never"});
    PushService::I().SetSubscribe(true);
    // Drops whatever SetSubscribe logged, so the count covers SetLocalPush alone.
    _environment.ClearLines();
    PushService::I().SetLocalPush();
    EXPECT_EQ(Scheduled().size(), 2u);
    EXPECT_EQ(_environment.Errors().size(), 1u);
}

TEST_F(PushServiceTest, TheAppealFlagIsKeptInThePlayerRow)
{
    EXPECT_FALSE(PushService::I().IsPushOnAppealed());
    PushService::I().SetIsPushOnAppealed(true);
    data::player::PlayerInfoDAO stored;
    stored.Record2Cache();
    EXPECT_TRUE(stored.Value()->IsPushOnAppealed);
    EXPECT_TRUE(PushService::I().IsPushOnAppealed());
}

TEST(PushService, SchedulesTheBundledNotifications)
{
    DataEnvironment environment;
    ASSERT_TRUE(environment.StartGame());
    PushService::I().SetSubscribe(true);
    PushService::I().SetLocalPush();
    const auto& scheduled =
        dynamic_cast<platform::sdk::DesktopNotifications&>(*framework::LKApplication::Sdk().Notifications).Scheduled();
    EXPECT_EQ(scheduled.size(), DBModel::I().Game.Push.Values().size());
    // Without this check an empty table would pass, since 0 equals 0.
    EXPECT_FALSE(scheduled.empty());
}
