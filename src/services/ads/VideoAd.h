// The rewarded-video ad unit. A failed load is tried again after a growing delay; a closed video loads the
// next one. OnVideoAdSucceeded runs when the reward is earned, OnVideoAdClosed when the video closes.
#pragma once

#include "services/ads/FullScreenAd.h"

namespace services
{

class MAXVideoAd final : public FullScreenAd
{
public:
    MAXVideoAd();
    ~MAXVideoAd() override { DisposeAd(); }

    // False when no video is loaded; else WillShow runs and the video is counted for analytics, then shown.
    bool Show() override;
    void Hide() override {}
    void DisposeAd() override {}
    bool IsRewardReady() const { return IsReady(); }

private:
    void OnHiddenEvent() override;
    void OnDisplayFailedEvent(const std::string& error) override;
    void OnReceivedRewardEvent() override;
};

} // namespace services
