/*
 * Forwards creating, showing and hiding to the mediation under the stored AdUnitId, so LoadAd has
 * to run before Show or Hide can name the banner. Without a mediation the calls change only this
 * object's state and run WillShow.
 */
#include "services/ads/RectangleBannerAd.h"

#include "platform/sdk/Ads.h"

namespace services
{

void MAXRectangleBannerAd::LoadAd(std::string_view adUnitId, int position)
{
    AdUnitId = adUnitId;
    if (platform::sdk::Ads* ads = Mediation())
    {
        ads->CreateBanner(platform::sdk::AdFormat::RectangleBanner, AdUnitId, ToBannerPosition(position));
    }
}

bool MAXRectangleBannerAd::Show()
{
    Invoke(WillShow);
    if (platform::sdk::Ads* ads = Mediation())
    {
        ads->ShowBanner(AdUnitId);
    }
    IsShow = true;
    return true;
}

void MAXRectangleBannerAd::Hide()
{
    if (!IsShow)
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
