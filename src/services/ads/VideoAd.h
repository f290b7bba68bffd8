// The rewarded-video ad unit. A failed load is tried again after a growing delay; a closed video loads the
// next one. OnVideoAdSucceeded runs when the reward is earned, OnVideoAdClosed when the video closes.
#pragma once

#include <string>
#include <string_view>

#include "services/ads/LKAbstractAd.h"

namespace services
{

class VideoAd final : public LKAbstractAd
{
public:
    ~VideoAd() override { DisposeAd(); }

    // Takes over the mediation's rewarded events and loads the unit.
    void LoadAd(std::string_view adUnitId);
    // False when no video is loaded; else WillShow runs and the video is counted for analytics, then shown.
    bool Show() override;
    void Hide() override {}
    void DisposeAd() override {}
    bool IsRewardReady() const;

    std::string LogTag() const { return "[VideoAd][" + AdUnitId + "] "; }

    // Load failures in a row.
    int retryAttempt = 0;

private:
    void Load();
    void OnLoadedEvent();
    void OnLoadFailedEvent(const std::string& error);
    void OnHiddenEvent();
    void OnDisplayFailedEvent(const std::string& error);
    void OnReceivedRewardEvent();
};

} // namespace services
