// What the two full-screen units (interstitial and rewarded video) share: taking over the mediation's events
// of their format, loading, and trying a failed load again after a growing delay.
#pragma once

#include <string>
#include <string_view>

#include "services/ads/LKAbstractAd.h"

namespace platform::sdk
{
enum class AdFormat;
} // namespace platform::sdk

namespace services
{

class FullScreenAd : public LKAbstractAd
{
public:
    // Takes over the mediation's events of this format (only this unit's are acted on) and loads the unit.
    void LoadAd(std::string_view adUnitId);
    // True when the mediation holds a loaded ad of this unit.
    bool IsReady() const;

    std::string LogTag() const;

    // Load failures in a row.
    int retryAttempt = 0;

protected:
    // `kind` names the unit in log lines ("MAXInterstitialAd").
    FullScreenAd(platform::sdk::AdFormat format, std::string_view kind);

    void Load();
    virtual void OnHiddenEvent() = 0;
    virtual void OnDisplayFailedEvent(const std::string& error) = 0;
    virtual void OnReceivedRewardEvent() {}

private:
    void OnLoadedEvent();
    void OnLoadFailedEvent(const std::string& error);

    platform::sdk::AdFormat _format;
    std::string _kind;
};

} // namespace services
