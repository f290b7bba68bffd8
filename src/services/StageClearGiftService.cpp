/*
 * Keeps the gift skins in a sorted copy of the master table, so a lookup is one walk that stops at
 * the first skin the player lacks. RefreshCache has to run before FindNextSkinGiftId; until then
 * the list is empty and the answer is nullopt.
 */
#include "services/StageClearGiftService.h"

#include <algorithm>
#include <set>

#include "data/models/DBModel.h"

namespace services
{

void StageClearGiftService::RefreshCache()
{
    std::vector<data::game::StageClearGiftSkinDTO> gifts = data::DBModel::I().Game.StageClearGiftSkin.Values();
    // The sort has to be stable, or rows sharing a GiftSkinNumber could swap places between
    // refreshes.
    std::stable_sort(gifts.begin(), gifts.end(),
                     [](const auto& a, const auto& b) { return a.GiftSkinNumber < b.GiftSkinNumber; });
    _stageClearGiftSkinDTOs = std::move(gifts);
}

std::optional<int> StageClearGiftService::FindNextSkinGiftId(const std::vector<int>& unlockedSkinIds) const
{
    // Duplicates in the argument collapse here, and unlocked ids that are no gift skin simply
    // never match.
    const std::set<int> unlocked(unlockedSkinIds.begin(), unlockedSkinIds.end());
    for (const data::game::StageClearGiftSkinDTO& gift : _stageClearGiftSkinDTOs)
    {
        if (!unlocked.contains(gift.SkinId))
        {
            return gift.SkinId;
        }
    }
    return std::nullopt;
}

} // namespace services
