// The full-screen (interstitial) ad unit. A failed load is tried again after a growing delay; a closed ad
// loads the next one at once.
#pragma once

#include <string>
#include <string_view>

#include "services/ads/LKAbstractAd.h"

namespace services
{

class InterstitialAd final : public LKAbstractAd
{
public:
    ~InterstitialAd() override { DisposeAd(); }

    // Takes over the mediation's interstitial events and loads the unit.
    void LoadAd(std::string_view adUnitId);
    // False when no ad is loaded; else WillShow runs and the ad is counted for analytics, then shown.
    bool Show() override;
    void Hide() override { DisposeAd(); }
    void DisposeAd() override {}

    std::string LogTag() const { return "[InterstitialAd][" + AdUnitId + "] "; }

    // Load failures in a row.
    int retryAttempt = 0;

private:
    void Load();
    void OnLoadedEvent();
    void OnLoadFailedEvent(const std::string& error);
    void OnHiddenEvent();
    void OnDisplayFailedEvent(const std::string& error);
};

} // namespace services
