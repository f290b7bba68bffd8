// What a reward was given for; the name of a value is written into analytics events ("Reward:Skip").
#pragma once

#include <array>
#include <string_view>

namespace framework
{

enum class RewardType
{
    None = 0,
    Skip = 1,
    ClearCoin = 2,
    PopupSkin = 3,
    GachaSkin = 4,
    PopupItem = 5,
    GachaItem = 6,
    TreasureKey = 7,
};

constexpr auto DefinedValues(RewardType)
{
    return std::array{RewardType::None,      RewardType::Skip,      RewardType::ClearCoin, RewardType::PopupSkin,
                      RewardType::GachaSkin, RewardType::PopupItem, RewardType::GachaItem, RewardType::TreasureKey};
}

// "" for a value outside the enumeration.
constexpr std::string_view EnumName(RewardType value)
{
    switch (value)
    {
    case RewardType::None:
        return "None";
    case RewardType::Skip:
        return "Skip";
    case RewardType::ClearCoin:
        return "ClearCoin";
    case RewardType::PopupSkin:
        return "PopupSkin";
    case RewardType::GachaSkin:
        return "GachaSkin";
    case RewardType::PopupItem:
        return "PopupItem";
    case RewardType::GachaItem:
        return "GachaItem";
    case RewardType::TreasureKey:
        return "TreasureKey";
    }
    return "";
}

} // namespace framework
