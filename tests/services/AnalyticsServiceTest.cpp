/*
 * Drives the analytics singleton through its public calls and compares the results in three
 * places: the journal of sent events, the log lines and the player tables. The event tests look at
 * a plain event and its "Unique_" copy, whose name AnalyticsSentEventService remembers so that the
 * copy is not sent again. The remote configuration tests put ScriptedAnalytics in place of the
 * environment's own analytics before the service uses it, then move time on with Step. The
 * services are singletons shared by the tests, so the fixture starts the environment and
 * initialises the sent names before each one.
 */
#include "services/AnalyticsService.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "data/models/DBModel.h"
#include "engine/async/Task.h"
#include "services/AnalyticsSentEventService.h"
#include "services/FirebaseService.h"
#include "services/ServiceFixtures.h"
#include "support/Step.h"

using data::DBModel;
using framework::AdsType;
using framework::ResultType;
using framework::RewardType;
using service_tests::ServiceEnvironment;
using services::AnalyticsSentEventService;
using services::AnalyticsService;
using Names = std::vector<std::string>;

namespace
{

struct AnalyticsTest : testing::Test
{
    void SetUp() override
    {
        environment.Start();
        AnalyticsSentEventService::I().Init();
    }

    // The recorded names as the database holds them, in id order.
    static Names StoredNames()
    {
        // Record2Cache reads the table again before the rows are listed, so a name that was cached
        // but not written would be absent here. It also replaces what the cache held, which
        // matters to code that keeps using the table afterwards.
        auto& table = DBModel::I().Player.PlayerAnalyticsSentEvent;
        EXPECT_TRUE(table.Record2Cache());
        Names names;
        for (const auto& row : table.Values())
        {
            names.push_back(std::to_string(row.Id) + " " + row.EventName);
        }
        return names;
    }

    ServiceEnvironment environment;
    AnalyticsService& analytics = AnalyticsService::I();
};

// An analytics service whose remote configuration and test group the test decides.
class ScriptedAnalytics final : public platform::sdk::Analytics
{
public:
    bool Ready = false;
    std::string Group;
    std::vector<std::pair<int, std::string>> Dimensions;
    // Holds the callback the service registers, so a test can announce an update by calling it. It
    // stays empty until InitAnalyticsSDK has run against this object.
    std::function<void()> Listener;

    void Start() override {}
    void DesignEvent(std::string_view) override {}
    void DesignEvent(std::string_view, double) override {}
    void SetCustomDimension(int slot, std::string_view value) override { Dimensions.emplace_back(slot, value); }
    void AdRevenue(const platform::sdk::AdImpression&) override {}
    void OnRemoteConfigUpdated(std::function<void()> listener) override { Listener = std::move(listener); }
    bool RemoteConfigReady() const override { return Ready; }
    std::string RemoteConfigValue(std::string_view name, std::string_view fallback) const override
    {
        // Answers without looking at Ready. A caller that gets its fallback while Ready is false
        // must therefore have asked RemoteConfigReady itself.
        return name == "masterEnv" ? "testB" : std::string(fallback);
    }
    std::string AbTestGroupId() const override { return Group; }
};

} // namespace

TEST_F(AnalyticsTest, AnEventWithItsOnceOnlyCopyGoesOutOnceAndIsRecordedUnderTheDesignEventName)
{
    analytics.SendEvent("Clear:1234", true);
    // The plain event goes first and its copy second. The stored name is the plain one with its
    // "Debug" prefix but without "Unique_", and that is the form HasSent has to be asked with.
    EXPECT_EQ(environment.Events("analytics"), (Names{"DebugClear:1234", "Unique_DebugClear:1234"}));
    EXPECT_EQ(StoredNames(), (Names{"1 DebugClear:1234"}));

    // The repeat adds a plain event but neither a copy nor a row, because the name is already
    // recorded. The log line belongs to the plain event, hence two of them after two calls.
    analytics.SendEvent("Clear:1234", true);
    EXPECT_EQ(environment.Events("analytics"), (Names{"DebugClear:1234", "Unique_DebugClear:1234", "DebugClear:1234"}));
    EXPECT_EQ(StoredNames(), (Names{"1 DebugClear:1234"}));
    EXPECT_EQ(environment.CountLines("<color=purple>DebugClear:1234</color>"), 2);
}

TEST_F(AnalyticsTest, AnEventWithoutItsCopyRecordsNothing)
{
    analytics.SendEvent("Reward:Return", false);
    EXPECT_EQ(environment.Events("analytics"), (Names{"DebugReward:Return"}));
    EXPECT_TRUE(StoredNames().empty());
    EXPECT_FALSE(AnalyticsSentEventService::I().HasSent("DebugReward:Return"));
}

TEST_F(AnalyticsTest, TheFormedEventsNameTheirValuesAndPadTheStageNumberWithoutCuttingIt)
{
    analytics.SendResultStage(7, ResultType::Retry);
    // The stage number is padded to at least four digits: 7 becomes 0007, while 12345 has five and
    // stays whole. A minus sign is not counted as a digit, so -7 becomes -0007.
    analytics.SendResultStage(12345, ResultType::Clear);
    analytics.SendResultStage(0, ResultType::GameOver);
    analytics.SendResultStage(-7, ResultType::TimeOut);
    analytics.SendRewardType(RewardType::Skip);
    analytics.SendShowAds(AdsType::Interstitial);
    analytics.SendShowAds(AdsType::Reward);
    analytics.SendShowMaxDebugMenuEvent();
    const Names sent = {"DebugRetry:0007",  "DebugClear:12345",      "DebugGameOver:0000", "DebugTimeOut:-0007",
                        "DebugReward:Skip", "DebugAds:Interstitial", "DebugAds:Reward",    "DebugShowMaxDebugMenu"};
    Names expected;
    // These formed events take the once-only path too, so each plain name is followed directly by
    // its copy. Eight calls with different names give sixteen events and eight stored rows.
    for (const std::string& name : sent)
    {
        expected.push_back(name);
        expected.push_back("Unique_" + name);
    }
    EXPECT_EQ(environment.Events("analytics"), expected);
    EXPECT_EQ(StoredNames().size(), sent.size());
}

TEST_F(AnalyticsTest, TheOnceOnlyRuleSendsEachNewNameOnceAndRecordsThemTogether)
{
    analytics.SendUniqueEventIfNotYet(Names{"b"});
    // "b" was recorded by the call before, and the second "a" repeats a name from the same list,
    // so just "a" and "c" go out, in list order. They take ids 2 and 3. This entry point sends the
    // copies alone and adds no "Debug" to the names it is given.
    analytics.SendUniqueEventIfNotYet(Names{"a", "b", "c", "a"});
    EXPECT_EQ(environment.Events("analytics"), (Names{"Unique_b", "Unique_a", "Unique_c"}));
    EXPECT_EQ(StoredNames(), (Names{"1 b", "2 a", "3 c"}));

    // Nothing new: no event and no write.
    analytics.SendUniqueEventIfNotYet(Names{"c", "a"});
    EXPECT_EQ(environment.Events("analytics").size(), 3u);
    EXPECT_EQ(StoredNames().size(), 3u);
}

TEST_F(AnalyticsTest, TheRecordedNamesSurviveAReloadOfThePlayerTables)
{
    analytics.SendEvent("Start:0001", true);
    ASSERT_TRUE(DBModel::I().Player.PlayerAnalyticsSentEvent.Record2Cache());
    // Init has to follow the reload: it takes the sent names from the table, and the checks below
    // then rest on what was stored rather than on what the service remembered from the first call.
    AnalyticsSentEventService::I().Init();
    EXPECT_TRUE(AnalyticsSentEventService::I().HasSent("DebugStart:0001"));

    // Start:0001 is known from the stored row, so its plain event goes out alone. Start:0002 is
    // new, gets its copy and continues the ids with 2.
    analytics.SendEvent("Start:0001", true);
    analytics.SendEvent("Start:0002", true);
    EXPECT_EQ(environment.Events("analytics"), (Names{"DebugStart:0001", "Unique_DebugStart:0001", "DebugStart:0001",
                                                      "DebugStart:0002", "Unique_DebugStart:0002"}));
    EXPECT_EQ(StoredNames(), (Names{"1 DebugStart:0001", "2 DebugStart:0002"}));
}

TEST_F(AnalyticsTest, AnEventWithAValueSendsTheNumberAndRefusesATextThatIsNone)
{
    analytics.SendEvent("Coins", "count", "42");
    // The text must be a number as a whole; "4x2" is not cut down to 4. The event still goes out,
    // but without an amount, and the refused text appears in one error line. There are three
    // events rather than four because DebugCoins was recorded by the first call.
    analytics.SendEvent("Coins", "count", "4x2");
    const auto events = environment.Journal("analytics", "event");
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0]["value"], "DebugCoins");
    EXPECT_EQ(events[0]["amount"], 42.0);
    EXPECT_EQ(events[1]["value"], "Unique_DebugCoins");
    EXPECT_EQ(events[2]["value"], "DebugCoins");
    // The key itself must be missing. An amount of 0 would read as a real value.
    EXPECT_FALSE(events[2].contains("amount"));
    EXPECT_EQ(environment.CountLines("DebugCoins: count=42"), 1);
    ASSERT_EQ(environment.Errors().size(), 1u);
    EXPECT_NE(environment.Errors()[0].find("4x2"), std::string::npos);
}

TEST_F(AnalyticsTest, TheCountersAreWrittenBeforeTheirEventsAndStopAtTheLargestInt)
{
    // Raises its counter without sending anything, so the first event below is the play count. The
    // other two calls raise their counter and put the new value into the event name, which makes
    // each count a new name with its own copy.
    analytics.IncreaseAppStartCount();
    analytics.SendPlayCountEvent();
    analytics.SendPlayCountEvent();
    analytics.SendStartUpCountEvent();
    EXPECT_EQ(
        environment.Events("analytics"),
        (Names{"DebugInGame_PlayCount_1", "Unique_DebugInGame_PlayCount_1", "DebugInGame_PlayCount_2",
               "Unique_DebugInGame_PlayCount_2", "DebugOutGame_StartUpCount_1", "Unique_DebugOutGame_StartUpCount_1"}));

    auto& table = DBModel::I().Player.PlayerAnalytics;
    // Reads the row back from the database, so the counts below are the stored ones: two play
    // count calls leave 2, the single start-up call leaves 1.
    ASSERT_TRUE(table.Record2Cache());
    EXPECT_EQ(table.Value()->AppStartCount, 1);
    EXPECT_EQ(table.Value()->InGamePlayCount, 2);
    EXPECT_EQ(table.Value()->OutGameStartUpCount, 1);
    EXPECT_EQ(analytics.AppStartCount(), 1);

    // Puts the cached counter at the upper limit. One more increase has to leave it there, since
    // adding 1 to the largest int would overflow.
    table.Value()->AppStartCount = std::numeric_limits<int>::max();
    analytics.IncreaseAppStartCount();
    EXPECT_EQ(analytics.AppStartCount(), std::numeric_limits<int>::max());
}

TEST_F(AnalyticsTest, ClearsReachAttributionForListedStagesAndMultiplesOfTheInterval)
{
    // StageTypeId 1 lists stages for the normal clear event and 2 for the special one. Stage 3 is
    // thus listed for normal and stage 4 for special; stage 7 is listed too but is not among the
    // stages sent below.
    ServiceEnvironment::SetRows(DBModel::I().Game.TenjinEvent, std::vector<data::game::TenjinEventDTO>{
                                                                   {.Id = 1, .StageTypeId = 1, .OrderId = 3},
                                                                   {.Id = 2, .StageTypeId = 2, .OrderId = 4},
                                                                   {.Id = 3, .StageTypeId = 2, .OrderId = 7},
                                                               });
    struct Case
    {
        float Interval;
        bool Missing;
        Names Normal;
        Names Special;
    };
    // A stage is reported when it is listed or is a multiple of the interval. With 10, stages 10
    // and 20 join the listed one. An interval of 0 or a missing parameter leaves the list alone to
    // decide. With 2, special stage 4 is both listed and a multiple, yet it is reported once.
    const std::vector<Case> cases = {
        {10,
         false,
         {"Stage_Clear_3", "Stage_Clear_10", "Stage_Clear_20"},
         {"Stage_Adv_Clear_4", "Stage_Adv_Clear_10", "Stage_Adv_Clear_20"}},
        {0, false, {"Stage_Clear_3"}, {"Stage_Adv_Clear_4"}},
        {0, true, {"Stage_Clear_3"}, {"Stage_Adv_Clear_4"}},
        {2,
         false,
         {"Stage_Clear_3", "Stage_Clear_4", "Stage_Clear_10", "Stage_Clear_20"},
         {"Stage_Adv_Clear_4", "Stage_Adv_Clear_10", "Stage_Adv_Clear_20"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "interval " << c.Interval << (c.Missing ? " missing" : ""));
        // Both parameters are set or removed anew for each case, so the interval of 2 is not
        // affected by the removal in the case before it.
        for (const char* key : {"interval_tenjin_clear_event", "interval_tenjin_adv_clear_event"})
        {
            if (c.Missing)
            {
                ServiceEnvironment::RemoveParameter(key);
            }
            else
            {
                ServiceEnvironment::SetParameter(key, c.Interval);
            }
        }
        // The journal keeps growing across the cases, so its size is noted first and only the
        // later entries are compared. The special clears are cut out the same way, starting where
        // the normal ones ended.
        const size_t before = environment.Events("attribution").size();
        for (int stage : {3, 4, 10, 20})
        {
            analytics.SendTenjinClearEvent(stage);
        }
        const Names all = environment.Events("attribution");
        EXPECT_EQ(Names(all.begin() + static_cast<long>(before), all.end()), c.Normal);

        for (int stage : {3, 4, 10, 20})
        {
            analytics.SendTenjinClearAdvEvent(stage);
        }
        const Names after = environment.Events("attribution");
        EXPECT_EQ(Names(after.begin() + static_cast<long>(all.size()), after.end()), c.Special);
    }
    // Attribution events have no once-only copies and never reach analytics.
    EXPECT_TRUE(environment.Events("analytics").empty());
}

TEST_F(AnalyticsTest, TheStartForwardsEveryAdImpressionToAnalyticsAndAttribution)
{
    analytics.InitAnalyticsSDK();
    EXPECT_EQ(environment.Journal("analytics", "start").size(), 1u);

    // Shows one interstitial through the ads interface itself, without a call to the analytics
    // service. The single revenue entry on both sides therefore comes from the forwarding that
    // InitAnalyticsSDK set up.
    platform::sdk::Ads& ads = *environment.Sdk().Ads;
    ads.Start("", {});
    ads.Load(platform::sdk::AdFormat::Interstitial, "inter");
    ads.Poll();
    ads.Show(platform::sdk::AdFormat::Interstitial, "inter");
    ads.Poll();
    const auto toAnalytics = environment.Journal("analytics", "adRevenue");
    const auto toAttribution = environment.Journal("attribution", "adRevenue");
    ASSERT_EQ(toAnalytics.size(), 1u);
    ASSERT_EQ(toAttribution.size(), 1u);
    EXPECT_EQ(toAnalytics[0]["unit"], "inter");
    EXPECT_EQ(toAttribution[0]["format"], "interstitial");
}

TEST_F(AnalyticsTest, WaitingForTheRemoteConfigurationEndsAtItsUpdateOrAfterTwoSeconds)
{
    auto scripted = std::make_unique<ScriptedAnalytics>();
    // The reference is taken before the pointer is moved. Moving a unique_ptr leaves the object
    // where it is, so the reference stays valid for as long as the environment keeps this
    // analytics object.
    ScriptedAnalytics& remote = *scripted;
    environment.Sdk().Analytics = std::move(scripted);
    // Has to come after the exchange, because the listener is registered with the analytics object
    // that is installed at this moment.
    analytics.InitAnalyticsSDK();
    ASSERT_TRUE(remote.Listener);

    // Nothing arrives: the wait gives up after two seconds.
    const auto ended = environment.Launch(analytics.RemoteConfigsReady());
    // Two seconds are 120 steps at sixty a second. The wait must still be open after 110 and be
    // over after 130, which leaves some room on either side of the limit.
    testing_support::Step(110);
    EXPECT_FALSE(*ended);
    testing_support::Step(20);
    EXPECT_TRUE(*ended);
    EXPECT_EQ(environment.CountLines("remoteConfig取得でのタイムアウト"), 1);
}

TEST_F(AnalyticsTest, AnUpdateOfTheRemoteConfigurationEndsTheWaitWithoutATimeOut)
{
    auto scripted = std::make_unique<ScriptedAnalytics>();
    ScriptedAnalytics& remote = *scripted;
    environment.Sdk().Analytics = std::move(scripted);
    analytics.InitAnalyticsSDK();

    const auto ended = environment.Launch(analytics.RemoteConfigsReady());
    testing_support::Step(10);
    EXPECT_FALSE(*ended);
    remote.Listener();
    testing_support::Step(2);
    EXPECT_TRUE(*ended);
    // Runs well past the two seconds, so a time limit still counting after the update would have
    // written its line by now.
    testing_support::Step(180);
    EXPECT_EQ(environment.CountLines("RemoteConfigsの値が変更された"), 1);
    EXPECT_EQ(environment.CountLines("タイムアウト"), 0);
}

TEST_F(AnalyticsTest, RemoteValuesAndTheTestGroupFollowTheAnalyticsService)
{
    auto scripted = std::make_unique<ScriptedAnalytics>();
    ScriptedAnalytics& remote = *scripted;
    environment.Sdk().Analytics = std::move(scripted);

    // While the remote side is not ready, the caller's fallback comes back and the key is logged.
    // Once Ready is set, the same call returns the remote value.
    EXPECT_EQ(analytics.GetRemoteConfigValue("masterEnv", "stg"), "stg");
    EXPECT_EQ(environment.CountLines("リモートのkey:masterEnvが準備されていません"), 1);
    remote.Ready = true;
    EXPECT_EQ(analytics.GetRemoteConfigValue("masterEnv", "stg"), "testB");
    EXPECT_EQ(environment.CountLines("リモートのvalue:testB"), 1);

    EXPECT_EQ(analytics.GetABTestingMasterEnv("testB"), "testB");
    // A group id of "group_ctrl_2" turns "testB" into "testBCtrl"; without a group the name stays
    // as it is. Slot 1 receives the plain name and slot 2 the one that depends on the group.
    remote.Group = "group_ctrl_2";
    EXPECT_EQ(analytics.GetABTestingMasterEnv("testB"), "testBCtrl");
    analytics.SetMasterEnvCustomDimension01("testB");
    analytics.SetMasterEnvCustomDimension02("testB");
    EXPECT_EQ(remote.Dimensions, (std::vector<std::pair<int, std::string>>{{1, "testB"}, {2, "testBCtrl"}}));
    EXPECT_EQ(environment.CountLines("SetCustomDimension02:testBCtrl"), 1);
}

TEST_F(AnalyticsTest, TheUnstartedCrashReportServiceGivesUpItsRemoteConfigurationAfterTenSeconds)
{
    services::FirebaseService& firebase = services::FirebaseService::I();
    firebase.InitFirebaseSDK();
    const auto ended = environment.Launch(firebase.RemoteConfigsReady());
    // Ten seconds are 600 steps, so the wait is checked at 590 and again at 610.
    testing_support::Step(590);
    EXPECT_FALSE(*ended);
    testing_support::Step(20);
    EXPECT_TRUE(*ended);
    // True after a time-out as well: it says that the waiting is over, not that a configuration
    // arrived.
    EXPECT_TRUE(firebase.IsLoadRemoteConfig());
    EXPECT_EQ(environment.CountLines("RemoteConfig取得でのタイムアウト"), 1);
    EXPECT_EQ(firebase.GetRemoteConfigValue("masterEnv"), "");
}
