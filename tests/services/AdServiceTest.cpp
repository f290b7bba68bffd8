// The ad service and its unit wrappers against the desktop mediation, whose results arrive in Poll and
// whose calls are read back from the journal; the player and the master data in a real database.
#include "services/AdService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/models/DBModel.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "framework/LKTimeUtil.h"
#include "platform/sdk/Ads.h"
#include "services/AnalyticsSentEventService.h"
#include "services/DebugService.h"
#include "services/PlayerService.h"
#include "services/ServiceFixtures.h"
#include "support/Step.h"

using platform::sdk::AdFormat;
using service_tests::ServiceEnvironment;
using services::AdService;
using Calls = std::vector<std::string>;

namespace
{

// googletest builds a new fixture for each test, so each one starts its own environment; the exact
// journal and log counts below rely on starting from nothing.
struct AdServiceTest : testing::Test
{
    void SetUp() override
    {
        environment.Start();
        services::AnalyticsSentEventService::I().Init();
    }

    // The cast is to a reference, so an ad SDK of another kind throws std::bad_cast here instead
    // of handing a null pointer to the test.
    platform::sdk::DesktopAds& Mediation() { return dynamic_cast<platform::sdk::DesktopAds&>(*environment.Sdk().Ads); }

    // Frames of 1/60 s, each after the outside services have delivered their results, as the app runs them.
    void Run(double seconds)
    {
        // Measured on the unscaled clock, so the time scale does not stretch a wait. The end is
        // checked before each frame, so a run can overshoot by up to one frame; the tests leave
        // margins for that, such as 1.9 s and then 0.3 s around a delay of 2 s.
        const double until = engine::Time::UnscaledNow() + seconds;
        while (engine::Time::UnscaledNow() < until)
        {
            environment.Sdk().Poll();
            testing_support::Step();
        }
    }

    // Counts the load requests of all units and formats together, retries included, so a test with
    // several loads compares against an earlier count.
    size_t Loads() const { return environment.Journal("ads", "load").size(); }
    bool Sent(std::string_view name) const
    {
        const std::vector<std::string> events = environment.Events("analytics");
        return std::find(events.begin(), events.end(), name) != events.end();
    }

    ServiceEnvironment environment;
};

} // namespace

TEST_F(AdServiceTest, FullScreenAndRewardedRequestsSucceedBeforeTheyReturnAndNeverFail)
{
    AdService& ads = AdService::I();
    Calls calls;
    // Each callback appends its own name, so comparing the vector checks the order as well as
    // which ones ran. No frame runs between a request and its comparison, which is what shows that
    // the callbacks fire before the call returns.
    auto note = [&](const char* what) { return [&calls, what] { calls.push_back(what); }; };

    ads.ShowRewardVideoAd(note("success"), note("failed"), note("willShow"));
    EXPECT_EQ(calls, (Calls{"willShow", "success"}));
    calls.clear();
    ads.ShowRewardVideoAd(note("success"), note("failed"), nullptr);
    EXPECT_EQ(calls, (Calls{"success"}));
    calls.clear();
    ads.ShowFullScreenAd(note("success"));
    EXPECT_EQ(calls, (Calls{"success"}));
    calls.clear();
    ads.ShowFullScreenAd(note("success"), note("failed"), note("willShow"));
    EXPECT_EQ(calls, (Calls{"willShow", "success"}));
    // Missing callbacks have to be accepted. These two calls also bring each kind of request to
    // three, the number of skip lines expected below.
    ads.ShowFullScreenAd(nullptr, nullptr, nullptr);
    ads.ShowRewardVideoAd(nullptr, nullptr, nullptr);

    EXPECT_EQ(environment.CountLines("TESSARY_CPI のため ShowFullScreenAd をスキップします"), 3);
    EXPECT_EQ(environment.CountLines("TESSARY_CPI のため ShowRewardVideoAd をスキップします"), 3);
    // Nothing went to the mediation, and the bottom banner stays alone.
    ads.ShowBannerBottom(note("bannerFailed"));
    Run(0.1);
    // The two entries are willShow and success of the last full-screen request; a call of
    // bannerFailed would make it three.
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_TRUE(environment.Journal("ads").empty());
    EXPECT_FALSE(ads.IsShowingInterstitial());
}

TEST_F(AdServiceTest, TheMediationStartsWithTheAppKeyAndGetsTheConsentStoredWhenItIsReady)
{
    // Row 1 differs from the keyword only in case and must not match, row 2 must win over row 3 as
    // the first match, and the Android column is the one read. The lookup of "max_sdk" below shows
    // that a mere prefix finds nothing.
    ServiceEnvironment::SetRows(data::DBModel::I().Game.SdkIds,
                                std::vector<data::game::SdkIdsDTO>{
                                    {.Id = 1, .Keyword = "MAX_SDK_KEY", .Ios = "", .Android = "wrong-case"},
                                    {.Id = 2, .Keyword = "max_sdk_key", .Ios = "ios-key", .Android = "app-key-4f1e"},
                                    {.Id = 3, .Keyword = "max_sdk_key", .Ios = "", .Android = "second-row"},
                                });
    AdService& ads = AdService::I();
    EXPECT_EQ(ads.GetSdkId("max_sdk_key"), "app-key-4f1e");
    EXPECT_EQ(ads.GetSdkId("max_sdk"), "");

    ads.LoadAdOnBoot();
    const auto start = environment.Journal("ads", "start");
    ASSERT_EQ(start.size(), 1u);
    EXPECT_EQ(start[0]["hasKey"], true);
    // The start has been requested, but its answer arrives in Poll, and no frame has run yet.
    EXPECT_FALSE(ads.IsMaxInitialized);

    // Switched off between the start and the mediation's answer: the answer carries the switch as it is then.
    services::PlayerService::I().SetShareMyData(false);
    // About three frames, enough for the mediation's answer to arrive. The consent is passed on at
    // that point, which is why the switch changed after LoadAdOnBoot still counts.
    Run(0.05);
    EXPECT_TRUE(ads.IsMaxInitialized);
    const auto consent = environment.Journal("ads", "userConsent");
    ASSERT_EQ(consent.size(), 1u);
    EXPECT_EQ(consent[0]["value"], false);
    EXPECT_EQ(environment.Journal("ads", "ageRestrictedUser")[0]["value"], false);
    EXPECT_EQ(environment.Journal("ads", "mediationDebugger").size(), 1u);

    services::PlayerService::I().SetShareMyData(true);
    Run(0.05);
    EXPECT_EQ(environment.Journal("ads", "userConsent").size(), 1u) << "a later change is not passed on";
    // The key appears in no log line and no journal line.
    EXPECT_EQ(environment.CountLines("app-key-4f1e"), 0);
    EXPECT_EQ(platform_tests::Slurp(environment.DataDir() / "journal.jsonl").find("app-key-4f1e"), std::string::npos);
}

TEST_F(AdServiceTest, WithoutAKeyRowTheMediationStartsWithAnEmptyKey)
{
    // With an empty table in the cache the lookup finds no row. The start must go ahead all the
    // same, and its answer must still mark the mediation as ready.
    data::DBModel::I().Game.SdkIds.Cache = std::make_shared<std::vector<data::game::SdkIdsDTO>>();
    AdService::I().LoadAdOnBoot();
    const auto start = environment.Journal("ads", "start");
    ASSERT_EQ(start.size(), 1u);
    EXPECT_EQ(start[0]["hasKey"], false);
    Run(0.05);
    EXPECT_TRUE(AdService::I().IsMaxInitialized);
}

TEST_F(AdServiceTest, OnlyExactlyOneSwitchesTheBottomBannerOn)
{
    // 1.0001 and 0.9999 lie just beside 1, so a switch that rounded the value or only asked
    // whether it is above zero would fail here.
    const std::pair<float, bool> cases[] = {{1, true}, {1.0001f, false}, {0, false}, {0.9999f, false}, {2, false}};
    for (const auto& [value, enabled] : cases)
    {
        SCOPED_TRACE(value);
        ServiceEnvironment::SetParameter("max_banner_ad_enabled", value);
        services::MAXBannerAd banner;
        int willShow = 0;
        banner.WillShow = [&] { ++willShow; };
        // Called for all five values, yet the journal holds a single createBanner at the end: a
        // switched-off banner is not even created.
        banner.LoadAd("banner-unit", 1);
        EXPECT_EQ(banner.Show(), enabled);
        EXPECT_EQ(willShow, enabled ? 1 : 0);
        EXPECT_EQ(banner.IsShow, enabled);
        // Also called on the banners that refused to show; the single hideBanner entry below shows
        // that those calls stop in the wrapper.
        banner.Hide();
        EXPECT_FALSE(banner.IsShow);
    }
    // Only the enabled one reached the mediation: created, shown, hidden.
    EXPECT_EQ(environment.Journal("ads", "createBanner").size(), 1u);
    EXPECT_EQ(environment.Journal("ads", "createBanner")[0]["position"], "bottom");
    EXPECT_EQ(environment.Journal("ads", "showBanner").size(), 1u);
    EXPECT_EQ(environment.Journal("ads", "hideBanner").size(), 1u);
}

TEST_F(AdServiceTest, TheServicesBannerCallsWaitForTheMediationAndRespectTheDebugSwitch)
{
    ServiceEnvironment::SetParameter("max_banner_ad_enabled", 1);
    AdService& ads = AdService::I();
    ads.MAXBannerAdInstance.LoadAd("banner-unit", 1);
    ads.ShowMAXBannerBottom(nullptr);
    EXPECT_FALSE(ads.MAXBannerAdInstance.IsShow) << "not before the mediation is ready";
    ads.LoadAdOnBoot();
    Run(0.05);
    // With the mediation ready and the parameter at 1, only this switch can still hold the banner
    // back. The same call succeeds once it is off again, which pins the refusal on the switch.
    services::DebugService::SetIsDebugRemoveAdMode(true);
    ads.ShowMAXBannerBottom(nullptr);
    EXPECT_FALSE(ads.MAXBannerAdInstance.IsShow);
    services::DebugService::SetIsDebugRemoveAdMode(false);
    ads.ShowMAXBannerBottom(nullptr);
    EXPECT_TRUE(ads.MAXBannerAdInstance.IsShow);
    ads.HideBannerBottom();
    EXPECT_FALSE(ads.MAXBannerAdInstance.IsShow);
    ads.HideMAXBannerBannerBottom();
    EXPECT_EQ(environment.Journal("ads", "hideBanner").size(), 1u) << "a hidden banner is not hidden again";

    // The rectangle has its own wrapper but writes the same journal entries as the bottom banner:
    // its creation is entry 1, and its hiding raises the count from one to two although two hide
    // calls are made.
    ads.MAXRectangleBannerAdInstance.LoadAd("rectangle-unit", 2);
    ads.ShowRectangleBanner();
    EXPECT_TRUE(ads.MAXRectangleBannerAdInstance.IsShow);
    ads.HideRectangleBanner();
    ads.HideMaxRectangleBanner();
    EXPECT_FALSE(ads.MAXRectangleBannerAdInstance.IsShow);
    EXPECT_EQ(environment.Journal("ads", "hideBanner").size(), 2u);
    EXPECT_EQ(environment.Journal("ads", "createBanner")[1]["position"], "centre");
}

TEST_F(AdServiceTest, FailedLoadsAreRetriedAfterDoublingDelaysUpToAMinuteAndASuccessStartsOver)
{
    // The delay is 2 to the power of the attempt, with the exponent held at 6: attempt 1 gives 2,
    // attempt 6 gives 64, and attempt 40 still gives 64.
    EXPECT_EQ(services::LKAbstractAd::RetryDelaySeconds(1), 2);
    EXPECT_EQ(services::LKAbstractAd::RetryDelaySeconds(6), 64);
    EXPECT_EQ(services::LKAbstractAd::RetryDelaySeconds(40), 64);

    services::MAXInterstitialAd ad;
    int failedToLoad = 0;
    int loaded = 0;
    ad.OnFailedToLoad = [&] { ++failedToLoad; };
    ad.OnLoaded = [&] { ++loaded; };
    // Without fill a load is answered with a failure, and that answer comes in a later Poll. The
    // request itself is in the journal as soon as LoadAd returns, so the first count needs no
    // frame.
    Mediation().SetFill(false);
    ad.LoadAd("inter-unit");
    EXPECT_EQ(Loads(), 1u);

    // Each reload comes its delay after the failure before it: 2, then 4, then 8 seconds.
    const std::pair<double, size_t> schedule[] = {{1.9, 1}, {0.3, 2}, {3.7, 2}, {0.3, 3}, {7.7, 3}, {0.3, 4}};
    // The steps end at about 1.9, 2.2, 5.9, 6.2, 13.9 and 14.2 seconds, so each pair brackets one
    // reload, due near 2, 6 and 14 seconds: not yet there before it, there just after.
    for (const auto& [seconds, loads] : schedule)
    {
        Run(seconds);
        EXPECT_EQ(Loads(), loads) << "at " << engine::Time::UnscaledNow();
    }
    // The fourth load has failed as well; the fifth waits 16 seconds.
    EXPECT_EQ(ad.retryAttempt, 4);
    EXPECT_EQ(failedToLoad, 1) << "a one-shot callback";

    Mediation().SetFill(true);
    Run(16.2);
    EXPECT_EQ(Loads(), 5u);
    // The successful load sets the count back. Without that the next failure would be the fifth in
    // a row and wait 32 seconds instead of 2.
    EXPECT_EQ(ad.retryAttempt, 0);
    EXPECT_EQ(loaded, 1);

    // The ad is shown and closed; the next load fails, and its reload comes after 2 seconds again.
    int closed = 0;
    ad.OnClosed = [&] { ++closed; };
    // Switched off before the show: the ad already loaded can still be shown, and only the load
    // that follows its closing fails.
    Mediation().SetFill(false);
    ASSERT_TRUE(ad.Show());
    Run(1.9);
    EXPECT_EQ(closed, 1);
    // The sixth load comes with the closing, early in this run. Its failure starts a wait of 2
    // seconds, which 1.9 does not reach and the next 0.3 does.
    EXPECT_EQ(Loads(), 6u);
    Run(0.3);
    EXPECT_EQ(Loads(), 7u);
    EXPECT_TRUE(Sent("DebugAds:Interstitial"));
}

TEST_F(AdServiceTest, AnInterstitialThatFailsToShowReloadsAndTellsOnce)
{
    services::MAXInterstitialAd ad;
    int failed = 0;
    int willShow = 0;
    ad.OnFailed = [&] { ++failed; };
    ad.WillShow = [&] { ++willShow; };
    Mediation().SetFill(false);
    ad.LoadAd("inter-unit");
    // Lets the failed answer to the first load arrive before the load count is taken as the base
    // for the comparisons below.
    Run(0.05);
    EXPECT_FALSE(ad.Show()) << "nothing is loaded";
    EXPECT_EQ(willShow, 0);

    // The mediation reports a failed show of this unit (as when its ad expired on the way).
    const size_t loads = Loads();
    // Goes to the mediation directly, because the wrapper's own Show refuses while nothing is
    // loaded. The wrapper still hears of the failure, since it follows the events of its unit.
    Mediation().Show(AdFormat::Interstitial, "inter-unit");
    Run(0.05);
    EXPECT_EQ(failed, 1);
    // The retry of the failed first load is not due for 2 seconds, so this extra load can only
    // come from the failed show.
    EXPECT_EQ(Loads(), loads + 1) << "loaded again at once";
    Mediation().Show(AdFormat::Interstitial, "inter-unit");
    Run(0.05);
    EXPECT_EQ(failed, 1) << "a one-shot callback";
    // Another unit's events are not this wrapper's.
    Mediation().Show(AdFormat::Interstitial, "other-unit");
    Run(0.05);
    // Two failed shows of this unit gave two loads; the failed show of the other unit adds none.
    EXPECT_EQ(Loads(), loads + 2);
    EXPECT_FALSE(Sent("DebugAds:Interstitial"));
}

TEST_F(AdServiceTest, ARewardedVideoGrantsOnTheRewardAndLoadsTheNextOneWhenClosed)
{
    AdService& ads = AdService::I();
    Calls calls;
    auto note = [&](const char* what) { return [&calls, what] { calls.push_back(what); }; };
    // Refused before the mediation has started, and without running a callback: calls is not
    // cleared afterwards, so a stray entry would break the sequences compared below.
    EXPECT_FALSE(ads.ShowMAXVideoAd(note("willShow"), note("success"), note("failed"), note("closed")));
    EXPECT_FALSE(ads.IsRewardReady());
    ads.LoadAdOnBoot();
    ads.MAXVideoAdInstace.LoadAd("video-unit");
    EXPECT_FALSE(ads.IsRewardReady());
    Run(0.05);
    ASSERT_TRUE(ads.IsRewardReady());

    // No fill from here on: the preload after this video will fail.
    Mediation().SetFill(false);
    ASSERT_TRUE(ads.ShowMAXVideoAd(note("willShow"), note("success"), note("failed"), note("closed")));
    // Only willShow runs inside the call; the reward and the closing are delivered by Poll during
    // the next run, in that order.
    EXPECT_EQ(calls, (Calls{"willShow"}));
    EXPECT_TRUE(ads.MAXVideoAdInstace.IsShow);
    EXPECT_TRUE(Sent("DebugAds:Reward"));
    const size_t loads = Loads();
    Run(0.05);
    EXPECT_EQ(calls, (Calls{"willShow", "success", "closed"}));
    EXPECT_FALSE(ads.MAXVideoAdInstace.IsShow);
    EXPECT_EQ(Loads(), loads + 1) << "the next video is loaded";

    // The next video failing to load is not a failure of the request that has just succeeded.
    Run(2.2);
    EXPECT_FALSE(ads.IsRewardReady());
    // The preload failed once, and its retry 2 seconds later failed as well, so the next retry
    // waits 4 seconds.
    EXPECT_EQ(ads.MAXVideoAdInstace.retryAttempt, 2);
    EXPECT_EQ(calls, (Calls{"willShow", "success", "closed"}));
    EXPECT_FALSE(ads.ShowMAXVideoAd(note("willShow"), note("success"), note("failed"), note("closed")));
    // Long enough for that third attempt, which fails too. The callbacks of the refused request
    // just above must stay silent as well, so calls keeps its three entries.
    Run(4.2);
    EXPECT_EQ(calls, (Calls{"willShow", "success", "closed"}));
}

TEST_F(AdServiceTest, TheFullScreenGateWaitsAfterTheStartAndTheLastAdThenDraws)
{
    ServiceEnvironment::SetParameter("fullscreen_ad_show_game_start_time", 180);
    ServiceEnvironment::SetParameter("fullscreen_ad_interval", 120);
    // At rate 1 each draw passes, so the table of cases tests the two waits alone.
    ServiceEnvironment::SetParameter("fullscreen_ad_rate", 1);
    // A reference into the row the service reads, so assigning a time through it takes effect at
    // the next question.
    data::player::PlayerInfoDTO& player = *data::DBModel::I().Player.PlayerInfo.Value();
    // Read once for all cases. The ages stay at least 10 seconds away from the limits of 180 and
    // 120, so a second passing during the loop does not change an answer.
    const int64_t now = framework::LKTimeUtil::GetNow();
    AdService& ads = AdService::I();

    // Ages are in seconds, and both waits must be over: {200, 130} clears 180 and 120, {200, 60}
    // is too soon after the last ad, and {100, 130} is too soon after the start.
    struct Case
    {
        int64_t StartedAgo;
        int64_t WatchedAgo;
        bool Allowed;
    };
    // 0 stands for never.
    const Case cases[] = {{0, 0, true},     {100, 0, false}, {200, 0, true},   {200, 60, false},
                          {200, 130, true}, {0, 60, false},  {100, 130, false}};
    for (const Case& test : cases)
    {
        // Never has to be stored as 0 itself; subtracting an age of 0 would give the present
        // moment, which means just now.
        player.GameStartedAt = test.StartedAgo ? now - test.StartedAgo : 0;
        player.LastFullScreenAdWatchedAt = test.WatchedAgo ? now - test.WatchedAgo : 0;
        EXPECT_EQ(ads.CanShowFullScreenAd(), test.Allowed) << test.StartedAgo << " " << test.WatchedAgo;
    }

    // The draw is 1 to 99 out of 100: rate 1 always passes, 0 never, 0.5 for draws up to 50.
    player.GameStartedAt = 0;
    player.LastFullScreenAdWatchedAt = 0;
    // The second number is the rate times 100, the highest draw that still passes: 0.01 lets only
    // a draw of 1 through, and the 100 of rate 1 lies above the largest draw.
    const std::pair<float, int> rates[] = {{1, 100}, {0, 0}, {0.5f, 50}, {0.01f, 1}};
    for (const auto& [rate, highestPassingDraw] : rates)
    {
        ServiceEnvironment::SetParameter("fullscreen_ad_rate", rate);
        int passed = 0;
        for (int i = 0; i < 300; ++i)
        {
            // Looks ahead at the draw: the generator's state is saved, one number is taken, and
            // the state is put back, so the service draws that same number. This holds only while
            // the range here matches the service's and its draw is the first it takes. The
            // service's own draw then moves the generator on for the next round.
            const engine::Random::State state = engine::Random::GetState();
            const int draw = engine::Random::Range(1, 100);
            engine::Random::SetState(state);
            const bool allowed = ads.CanShowFullScreenAd();
            EXPECT_EQ(allowed, draw <= highestPassingDraw) << "rate " << rate << " draw " << draw;
            passed += allowed ? 1 : 0;
        }
        if (rate == 0.5f)
        {
            // 50 of the 99 possible draws pass, so about 152 of 300 are expected. The wide bounds
            // leave room for chance but catch a generator that keeps repeating one number.
            EXPECT_GT(passed, 100);
            EXPECT_LT(passed, 200);
        }
    }
}
