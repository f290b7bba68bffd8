// The kinds of ad the game shows; the name of a value is written into analytics events ("Ads:Interstitial").
#pragma once

#include <array>
#include <string_view>

namespace framework
{

enum class AdsType
{
    None = 0,
    Reward = 1,
    Interstitial = 2,
    Banner = 3,
    Rectangle = 4,
};

constexpr auto DefinedValues(AdsType)
{
    return std::array{AdsType::None, AdsType::Reward, AdsType::Interstitial, AdsType::Banner, AdsType::Rectangle};
}

// "" for a value outside the enumeration.
constexpr std::string_view EnumName(AdsType value)
{
    switch (value)
    {
    case AdsType::None:
        return "None";
    case AdsType::Reward:
        return "Reward";
    case AdsType::Interstitial:
        return "Interstitial";
    case AdsType::Banner:
        return "Banner";
    case AdsType::Rectangle:
        return "Rectangle";
    }
    return "";
}

} // namespace framework
