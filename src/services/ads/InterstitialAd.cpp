#include "services/ads/InterstitialAd.h"

#include <fmt/format.h>

#include "framework/AdsType.h"
#include "framework/LKDebug.h"
#include "platform/sdk/Ads.h"
#include "services/AnalyticsService.h"

namespace services
{

using platform::sdk::AdFormat;

void InterstitialAd::LoadAd(std::string_view adUnitId)
{
    AdUnitId = adUnitId;
    DisposeAd();
    if (platform::sdk::Ads* ads = Mediation())
    {
        // The events of other units (there are none yet) are not this wrapper's.
        auto mine = [this](const std::string& unit) { return unit == AdUnitId; };
        platform::sdk::AdCallbacks callbacks;
        callbacks.Loaded = [this, mine](const std::string& unit)
        {
            if (mine(unit))
            {
                OnLoadedEvent();
            }
        };
        callbacks.LoadFailed = [this, mine](const std::string& unit, const std::string& error)
        {
            if (mine(unit))
            {
                OnLoadFailedEvent(error);
            }
        };
        // Displayed and clicked ask nothing of the game.
        callbacks.Shown = [](const std::string&) {};
        callbacks.Clicked = [](const std::string&) {};
        callbacks.Closed = [this, mine](const std::string& unit)
        {
            if (mine(unit))
            {
                OnHiddenEvent();
            }
        };
        callbacks.ShowFailed = [this, mine](const std::string& unit, const std::string& error)
        {
            if (mine(unit))
            {
                OnDisplayFailedEvent(error);
            }
        };
        ads->SetCallbacks(AdFormat::Interstitial, std::move(callbacks));
    }
    Load();
}

void InterstitialAd::Load()
{
    CancelReload();
    if (platform::sdk::Ads* ads = Mediation())
    {
        ads->Load(AdFormat::Interstitial, AdUnitId);
    }
}

bool InterstitialAd::Show()
{
    platform::sdk::Ads* ads = Mediation();
    if (!ads || !ads->IsReady(AdFormat::Interstitial, AdUnitId))
    {
        framework::LKDebug::AdLog(LogTag() + "not ready");
        return false;
    }
    Invoke(WillShow);
    AnalyticsService::I().SendShowAds(framework::AdsType::Interstitial);
    ads->Show(AdFormat::Interstitial, AdUnitId);
    return true;
}

void InterstitialAd::OnLoadedEvent()
{
    retryAttempt = 0;
    InvokeOnce(OnLoaded);
}

void InterstitialAd::OnLoadFailedEvent(const std::string& error)
{
    ++retryAttempt;
    const double delay = RetryDelaySeconds(retryAttempt);
    framework::LKDebug::AdLog(fmt::format("{}load failed ({}); again in {} s", LogTag(), error, delay));
    ReloadLater(delay, [this] { Load(); });
    InvokeOnce(OnFailedToLoad);
}

void InterstitialAd::OnHiddenEvent()
{
    DisposeAd();
    Load();
    Invoke(OnClosed);
}

void InterstitialAd::OnDisplayFailedEvent(const std::string& error)
{
    framework::LKDebug::AdLog(fmt::format("{}show failed ({})", LogTag(), error));
    Load();
    InvokeOnce(OnFailed);
}

} // namespace services
