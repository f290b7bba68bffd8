#include "services/ads/LKAbstractAd.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/Log.h"
#include "framework/LKApplication.h"
#include "platform/sdk/Ads.h"

namespace services
{

double LKAbstractAd::RetryDelaySeconds(int retryAttempt)
{
    return std::pow(2.0, std::clamp(retryAttempt, 0, 6));
}

platform::sdk::Ads* LKAbstractAd::Mediation()
{
    return framework::LKApplication::Sdk().Ads.get();
}

void LKAbstractAd::Invoke(const std::function<void()>& callback)
{
    // A copy, so that the callback may replace itself while it runs.
    if (auto call = callback)
    {
        call();
    }
}

void LKAbstractAd::InvokeOnce(std::function<void()>& callback)
{
    auto call = std::move(callback);
    callback = nullptr;
    if (call)
    {
        call();
    }
}

platform::sdk::BannerPosition LKAbstractAd::ToBannerPosition(int position)
{
    switch (position)
    {
    case 0:
        return platform::sdk::BannerPosition::Top;
    case 1:
        return platform::sdk::BannerPosition::Bottom;
    case 2:
        return platform::sdk::BannerPosition::Centre;
    default:
        engine::Log::Error(fmt::format("[Ads] banner position {} is unknown; the bottom is used", position));
        return platform::sdk::BannerPosition::Bottom;
    }
}

void LKAbstractAd::ReloadLater(double seconds, std::function<void()> load)
{
    // Held here rather than bound to the wrapper, so that a unit that keeps failing does not pile up one
    // binding per attempt.
    _reload.Dispose();
    _reload = engine::Streams::Timer(seconds, true)
                  .Subscribe([load = std::move(load)](const engine::Unit&) { engine::Guarded("ad reload", load); });
}

} // namespace services
