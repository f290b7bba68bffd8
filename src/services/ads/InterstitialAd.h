// The full-screen (interstitial) ad unit. A failed load is tried again after a growing delay; a closed ad
// loads the next one at once.
#pragma once

#include "services/ads/FullScreenAd.h"

namespace services
{

class MAXInterstitialAd final : public FullScreenAd
{
public:
    MAXInterstitialAd();
    ~MAXInterstitialAd() override { DisposeAd(); }

    // False when no ad is loaded; else WillShow runs and the ad is counted for analytics, then shown.
    bool Show() override;
    void Hide() override { DisposeAd(); }
    void DisposeAd() override {}

private:
    void OnHiddenEvent() override;
    void OnDisplayFailedEvent(const std::string& error) override;
};

} // namespace services
