#include "services/ads/VideoAd.h"

#include <fmt/format.h>

#include "framework/AdsType.h"
#include "framework/LKDebug.h"
#include "platform/sdk/Ads.h"
#include "services/AnalyticsService.h"

namespace services
{

using platform::sdk::AdFormat;

void VideoAd::LoadAd(std::string_view adUnitId)
{
    AdUnitId = adUnitId;
    DisposeAd();
    if (platform::sdk::Ads* ads = Mediation())
    {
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
        // Displayed and clicked ask nothing of the game. The revenue of an impression reaches analytics
        // through the mediation's impression listener, which is analytics' own.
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
        callbacks.Rewarded = [this, mine](const std::string& unit)
        {
            if (mine(unit))
            {
                OnReceivedRewardEvent();
            }
        };
        ads->SetCallbacks(AdFormat::Rewarded, std::move(callbacks));
    }
    Load();
}

void VideoAd::Load()
{
    CancelReload();
    if (platform::sdk::Ads* ads = Mediation())
    {
        ads->Load(AdFormat::Rewarded, AdUnitId);
    }
}

bool VideoAd::IsRewardReady() const
{
    const platform::sdk::Ads* ads = Mediation();
    return ads && ads->IsReady(AdFormat::Rewarded, AdUnitId);
}

bool VideoAd::Show()
{
    if (!IsRewardReady())
    {
        framework::LKDebug::AdLog(LogTag() + "not ready");
        return false;
    }
    Invoke(WillShow);
    AnalyticsService::I().SendShowAds(framework::AdsType::Reward);
    Mediation()->Show(AdFormat::Rewarded, AdUnitId);
    IsShow = true;
    return true;
}

void VideoAd::OnLoadedEvent()
{
    retryAttempt = 0;
    InvokeOnce(OnLoaded);
}

void VideoAd::OnLoadFailedEvent(const std::string& error)
{
    ++retryAttempt;
    const double delay = RetryDelaySeconds(retryAttempt);
    framework::LKDebug::AdLog(fmt::format("{}load failed ({}); again in {} s", LogTag(), error, delay));
    ReloadLater(delay, [this] { Load(); });
    InvokeOnce(OnFailedToLoad);
}

void VideoAd::OnHiddenEvent()
{
    IsShow = false;
    Invoke(OnVideoAdClosed);
    Load();
}

void VideoAd::OnDisplayFailedEvent(const std::string& error)
{
    framework::LKDebug::AdLog(fmt::format("{}show failed ({})", LogTag(), error));
    // Nothing is on screen after a failed show.
    IsShow = false;
    Load();
    InvokeOnce(OnFailed);
}

void VideoAd::OnReceivedRewardEvent()
{
    Invoke(OnVideoAdSucceeded);
}

} // namespace services
