/*
 * Takes one loaded video through show, reward and close; both a close and a failed show clear
 * IsShow and ask for the next load.
 */
#include "services/ads/VideoAd.h"

#include <fmt/format.h>

#include "engine/Log.h"
#include "framework/AdsType.h"
#include "platform/sdk/Ads.h"
#include "services/AnalyticsService.h"

namespace services
{

MAXVideoAd::MAXVideoAd()
    : FullScreenAd(platform::sdk::AdFormat::Rewarded, "MAXVideoAd")
{
}

bool MAXVideoAd::Show()
{
    if (!IsRewardReady())
    {
        engine::Log::Info(LogTag() + "not ready");
        return false;
    }
    Invoke(WillShow);
    AnalyticsService::I().SendShowAds(framework::AdsType::Reward);
    Mediation()->Show(platform::sdk::AdFormat::Rewarded, AdUnitId);
    IsShow = true;
    return true;
}

void MAXVideoAd::OnHiddenEvent()
{
    // Cleared before the callback, so OnVideoAdClosed already sees the unit as off screen.
    IsShow = false;
    Invoke(OnVideoAdClosed);
    Load();
}

void MAXVideoAd::OnDisplayFailedEvent(const std::string& error)
{
    engine::Log::Info(fmt::format("{}show failed ({})", LogTag(), error));
    // Nothing is on screen after a failed show.
    IsShow = false;
    Load();
    // One-shot: a second failed show is silent unless OnFailed was set again.
    InvokeOnce(OnFailed);
}

void MAXVideoAd::OnReceivedRewardEvent()
{
    Invoke(OnVideoAdSucceeded);
}

} // namespace services
