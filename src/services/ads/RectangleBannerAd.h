// The rectangle-banner ad unit.
#pragma once

#include <string>
#include <string_view>

#include "services/ads/LKAbstractAd.h"

namespace services
{

class MAXRectangleBannerAd final : public LKAbstractAd
{
public:
    ~MAXRectangleBannerAd() override { DisposeAd(); }

    // Creates the banner at `position` (0 top, 1 bottom, 2 centre).
    void LoadAd(std::string_view adUnitId, int position);
    // WillShow runs, then the banner shows; always true.
    bool Show() override;
    void Hide() override;
    void DisposeAd() override {}

    std::string LogTag() const { return "[MAXRectangleBannerAd][" + AdUnitId + "] "; }
};

} // namespace services
