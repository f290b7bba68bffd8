/*
 * Passes banner calls on to the mediation while the master switch, fixed at construction, is on.
 * LoadAd has to come before Show and Hide, since it stores the unit id they use.
 */
#include "services/ads/BannerAd.h"

#include "platform/sdk/Ads.h"
#include "services/ParameterService.h"

namespace services
{

MAXBannerAd::MAXBannerAd()
    : _isMasterEnabled(ParameterService::I().GetParam(EnabledKey) == 1.0f)
{
}

void MAXBannerAd::LoadAd(std::string_view adUnitId, int position)
{
    if (!_isMasterEnabled)
    {
        return;
    }
    AdUnitId = adUnitId;
    if (platform::sdk::Ads* ads = Mediation())
    {
        ads->CreateBanner(platform::sdk::AdFormat::Banner, AdUnitId, ToBannerPosition(position));
    }
}

bool MAXBannerAd::Show()
{
    if (!_isMasterEnabled)
    {
        return false;
    }
    // WillShow runs before the mediation is asked, and also when there is no mediation; the result
    // reports the switch, not a visible banner.
    Invoke(WillShow);
    if (platform::sdk::Ads* ads = Mediation())
    {
        ads->ShowBanner(AdUnitId);
    }
    IsShow = true;
    return true;
}

void MAXBannerAd::Hide()
{
    if (!_isMasterEnabled || !IsShow)
    {
        return;
    }
    if (platform::sdk::Ads* ads = Mediation())
    {
        ads->HideBanner(AdUnitId);
    }
    IsShow = false;
}

} // namespace services
