/*
 * Drives one full-screen ad unit through loading and retrying. LoadAd registers the event handlers
 * and starts the first load; from then on a failed load schedules the next one itself. What
 * happens after closing or a failed display is left to the derived class through the virtual
 * handlers.
 */
#include "services/ads/FullScreenAd.h"

#include <fmt/format.h>

#include "engine/Log.h"
#include "platform/sdk/Ads.h"

namespace services
{

FullScreenAd::FullScreenAd(platform::sdk::AdFormat format, std::string_view kind)
    : _format(format)
    , _kind(kind)
{
}

std::string FullScreenAd::LogTag() const
{
    return "[" + _kind + "][" + AdUnitId + "] ";
}

void FullScreenAd::LoadAd(std::string_view adUnitId)
{
    AdUnitId = adUnitId;
    DisposeAd();
    if (platform::sdk::Ads* ads = Mediation())
    {
        // The events of other units (there are none yet) are not this wrapper's.
        auto mine = [this](const std::string& unit) { return unit == AdUnitId; };
        // The handlers capture this, so the wrapper has to stay alive while they are registered.
        // They copy mine, which is local to this block, and it reads AdUnitId when the event
        // arrives, so the current unit counts.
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
        ads->SetCallbacks(_format, std::move(callbacks));
    }
    Load();
}

void FullScreenAd::Load()
{
    // Cancelling first keeps a waiting retry from starting a second load after this one.
    CancelReload();
    if (platform::sdk::Ads* ads = Mediation())
    {
        ads->Load(_format, AdUnitId);
    }
}

bool FullScreenAd::IsReady() const
{
    const platform::sdk::Ads* ads = Mediation();
    return ads && ads->IsReady(_format, AdUnitId);
}

void FullScreenAd::OnLoadedEvent()
{
    // A success ends the run of failures, so the next failure starts again at the delay for
    // attempt 1.
    retryAttempt = 0;
    InvokeOnce(OnLoaded);
}

void FullScreenAd::OnLoadFailedEvent(const std::string& error)
{
    ++retryAttempt;
    const double delay = RetryDelaySeconds(retryAttempt);
    engine::Log::Info(fmt::format("{}load failed ({}); again in {} s", LogTag(), error, delay));
    // The retry is scheduled before the listener runs. If the listener calls LoadAd, its Load
    // cancels this retry; the other way round both loads would go out.
    ReloadLater(delay, [this] { Load(); });
    InvokeOnce(OnFailedToLoad);
}

} // namespace services
