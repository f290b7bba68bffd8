// The base of the ad-unit wrappers: one unit of the ad mediation, its callbacks to the game and whether it
// is on screen.
//
// OnLoaded, OnFailedToLoad and OnFailed run once and are then cleared; the others stay until replaced. A
// callback may replace any callback, its own included, while it runs. Callbacks come from the mediation's
// events, which the platform delivers on the main thread between frames.
#pragma once

#include <functional>
#include <string>

#include "engine/async/Stream.h"
#include "engine/scene/Ref.h"

namespace platform::sdk
{
class Ads;
enum class BannerPosition;
} // namespace platform::sdk

namespace services
{

class LKAbstractAd : public engine::Lifetime
{
public:
    ~LKAbstractAd() override { _reload.Dispose(); }

    std::string AdUnitId;
    std::function<void()> OnLoaded;
    std::function<void()> OnFailedToLoad;
    std::function<void()> WillShow;
    std::function<void()> OnVideoAdSucceeded;
    std::function<void()> OnVideoAdClosed;
    std::function<void()> OnFailed;
    std::function<void()> OnClosed;
    bool IsValid = false;
    bool IsShow = false;

    // True when the unit was asked to show.
    virtual bool Show() = 0;
    virtual void Hide() = 0;
    virtual void DisposeAd() = 0;
    virtual void OnApplicationPause(bool /*pauseStatus*/) {}
    virtual bool IsMasterEnabled() const { return true; }

    // Seconds before a load is tried again after `retryAttempt` failures in a row: 2, 4, 8, 16, 32, then 64.
    static double RetryDelaySeconds(int retryAttempt);

protected:
    // The platform's mediation; null when the platform brings none.
    static platform::sdk::Ads* Mediation();
    // Runs a kept callback.
    static void Invoke(const std::function<void()>& callback);
    // Clears a one-shot callback, then runs what it held.
    static void InvokeOnce(std::function<void()>& callback);
    // Calls `load` once, `seconds` of real time from now, replacing a reload that is still waiting.
    void ReloadLater(double seconds, std::function<void()> load);
    void CancelReload() { _reload.Dispose(); }
    // The banner positions by number: 0 top, 1 bottom, 2 centre. Any other number is reported and taken as
    // the bottom.
    static platform::sdk::BannerPosition ToBannerPosition(int position);

private:
    engine::Subscription _reload;
};

} // namespace services
