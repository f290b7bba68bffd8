/*
 * Shows the interstitial and keeps the next one coming: both closing and a failed display start a
 * new load. Show only requests the display; its outcome arrives later through the two event
 * handlers.
 */
#include "services/ads/InterstitialAd.h"

#include <fmt/format.h>

#include "engine/Log.h"
#include "framework/AdsType.h"
#include "platform/sdk/Ads.h"
#include "services/AnalyticsService.h"

namespace services
{

MAXInterstitialAd::MAXInterstitialAd()
    : FullScreenAd(platform::sdk::AdFormat::Interstitial, "MAXInterstitialAd")
{
}

bool MAXInterstitialAd::Show()
{
    // IsReady is true only with a mediation present, which is why Mediation() is used unchecked
    // below.
    if (!IsReady())
    {
        engine::Log::Info(LogTag() + "not ready");
        return false;
    }
    Invoke(WillShow);
    AnalyticsService::I().SendShowAds(framework::AdsType::Interstitial);
    Mediation()->Show(platform::sdk::AdFormat::Interstitial, AdUnitId);
    return true;
}

void MAXInterstitialAd::OnHiddenEvent()
{
    DisposeAd();
    // The next load starts before OnClosed runs, so listeners find it already requested.
    Load();
    Invoke(OnClosed);
}

void MAXInterstitialAd::OnDisplayFailedEvent(const std::string& error)
{
    engine::Log::Info(fmt::format("{}show failed ({})", LogTag(), error));
    Load();
    InvokeOnce(OnFailed);
}

} // namespace services
