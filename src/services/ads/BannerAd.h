// The bottom-banner ad unit; switched off unless the parameter max_banner_ad_enabled is exactly 1, as read
// when the wrapper is made.
#pragma once

#include <string>
#include <string_view>

#include "services/ads/LKAbstractAd.h"

namespace services
{

class MAXBannerAd final : public LKAbstractAd
{
public:
    static constexpr std::string_view EnabledKey = "max_banner_ad_enabled";

    // Reads the switch: make it after the master data are loaded.
    MAXBannerAd();
    ~MAXBannerAd() override { DisposeAd(); }

    // Creates the banner at `position` (0 top, 1 bottom, 2 centre) while the switch is on.
    void LoadAd(std::string_view adUnitId, int position);
    // False while switched off; else WillShow runs and the banner shows.
    bool Show() override;
    void Hide() override;
    void DisposeAd() override {}

    std::string LogTag() const { return "[MAXBannerAd][" + AdUnitId + "] "; }

private:
    bool _isMasterEnabled;
};

} // namespace services
