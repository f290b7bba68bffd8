// One ad shown, as the mediation reports it; analytics and attribution are told of each for ad revenue.
#pragma once

#include <string>

namespace platform::sdk
{

struct AdImpression
{
    // "interstitial", "rewarded", "banner", "rectangle".
    std::string Format;
    std::string UnitId;
    // The network that filled it.
    std::string Network;
    std::string Placement;
    // What the impression earned, in Currency.
    double Revenue = 0;
    std::string Currency = "USD";
};

} // namespace platform::sdk
