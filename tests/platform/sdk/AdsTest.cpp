/*
 * Drives the desktop ad and review services and pins down their timing rule: a request returns at
 * once, and its outcome reaches the callbacks in a later Poll. The services get a Journal in a
 * temporary folder, and the callbacks append strings to a vector. Comparing the whole vector makes
 * a missing, extra or misplaced result fail alike.
 */
#include "platform/sdk/Ads.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Fixtures.h"
#include "platform/sdk/Review.h"

using namespace platform::sdk;
using platform_tests::TempFolder;

namespace
{

// The lambdas keep a reference to the caller's vector, so it must live as long as the callbacks
// can run. Two formats sharing one vector also record their order relative to each other.
AdCallbacks Recording(std::vector<std::string>& calls)
{
    AdCallbacks callbacks;
    callbacks.Loaded = [&](const std::string& unit) { calls.push_back("loaded " + unit); };
    callbacks.LoadFailed = [&](const std::string& unit, const std::string&) { calls.push_back("loadFailed " + unit); };
    callbacks.Shown = [&](const std::string& unit) { calls.push_back("shown " + unit); };
    callbacks.ShowFailed = [&](const std::string& unit, const std::string&) { calls.push_back("showFailed " + unit); };
    callbacks.Rewarded = [&](const std::string& unit) { calls.push_back("rewarded " + unit); };
    callbacks.Closed = [&](const std::string& unit) { calls.push_back("closed " + unit); };
    return callbacks;
}

} // namespace

TEST(DesktopAds, ResultsArriveInPollInTheOrderOfARealShow)
{
    TempFolder folder;
    DesktopAds ads(std::make_shared<Journal>(folder.Path()));
    std::vector<std::string> calls;
    bool initialised = false;
    ads.Start("", [&] { initialised = true; });
    ads.SetCallbacks(AdFormat::Rewarded, Recording(calls));
    ads.SetCallbacks(AdFormat::Interstitial, Recording(calls));
    std::vector<AdImpression> impressions;
    ads.SetImpressionListener([&](const AdImpression& impression) { impressions.push_back(impression); });

    ads.Load(AdFormat::Rewarded, "video");
    ads.Load(AdFormat::Interstitial, "inter");
    EXPECT_FALSE(initialised);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(ads.IsReady(AdFormat::Rewarded, "video"));
    ads.Poll();
    EXPECT_TRUE(initialised);
    EXPECT_TRUE(ads.IsReady(AdFormat::Rewarded, "video"));

    ads.Show(AdFormat::Rewarded, "video");
    ads.Show(AdFormat::Interstitial, "inter");
    // Show uses up the loaded ad at once, before Poll reports anything.
    EXPECT_FALSE(ads.IsReady(AdFormat::Rewarded, "video"));
    ads.Poll();
    // The vector still starts with the two loads of the first Poll. One show finishes before the
    // next begins, and the reward comes before the close.
    EXPECT_EQ(calls, (std::vector<std::string>{"loaded video", "loaded inter", "shown video", "rewarded video",
                                               "closed video", "shown inter", "closed inter"}));
    ASSERT_EQ(impressions.size(), 2u);
    EXPECT_EQ(impressions[0].Format, "rewarded");

    calls.clear();
    // The loaded video is spent and no other was loaded, so this show fails.
    ads.Show(AdFormat::Rewarded, "video");
    ads.SetFill(false);
    ads.Load(AdFormat::Interstitial, "inter");
    ads.Poll();
    EXPECT_EQ(calls, (std::vector<std::string>{"showFailed video", "loadFailed inter"}));
}

TEST(DesktopAds, ACallbackMayReplaceTheCallbacksWhileItRuns)
{
    TempFolder folder;
    DesktopAds ads(std::make_shared<Journal>(folder.Path()));
    std::vector<std::string> calls;
    AdCallbacks first;
    // The wrapper's pattern: a closed ad loads the next one, here under new callbacks.
    first.Closed = [&](const std::string& unit)
    {
        // Replaces the callbacks while one of them runs. The lambda uses its captures afterwards,
        // so the service must keep it alive until it returns.
        ads.SetCallbacks(AdFormat::Interstitial, Recording(calls));
        ads.Load(AdFormat::Interstitial, unit);
        calls.emplace_back("closed once");
    };
    ads.SetCallbacks(AdFormat::Interstitial, first);
    ads.Load(AdFormat::Interstitial, "inter");
    ads.Poll();
    ads.Show(AdFormat::Interstitial, "inter");
    ads.Poll();
    // A load requested inside a Poll waits for the next one. The first load and show left no entry
    // because only Closed was set.
    EXPECT_EQ(calls, (std::vector<std::string>{"closed once"}));
    ads.Poll();
    EXPECT_EQ(calls, (std::vector<std::string>{"closed once", "loaded inter"}));
}

TEST(DesktopReview, BothStepsCompleteInPoll)
{
    TempFolder folder;
    DesktopReview review(std::make_shared<Journal>(folder.Path()));
    std::vector<std::string> steps;
    review.RequestFlow([&](bool ready) { steps.emplace_back(ready ? "ready" : "error"); });
    EXPECT_TRUE(steps.empty());
    review.Poll();
    review.LaunchFlow([&] { steps.emplace_back("done"); });
    review.Poll();
    EXPECT_EQ(steps, (std::vector<std::string>{"ready", "done"}));
}
