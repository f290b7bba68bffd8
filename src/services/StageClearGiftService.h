// Which skin the stage-clear gift bar leads to next: the first skin of the master `stage_clear_gift_skin`
// order that the player has not unlocked yet.
#pragma once

#include <optional>
#include <vector>

#include "data/tables/game/StageClearGiftSkinDAO.h"
#include "framework/Singleton.h"

namespace services
{

class StageClearGiftService : public framework::Singleton<StageClearGiftService>
{
public:
    // After each master load.
    void RefreshCache();
    // Empty when every gift skin is unlocked: the bar then stops growing.
    std::optional<int> FindNextSkinGiftId(const std::vector<int>& unlockedSkinIds) const;

private:
    // By GiftSkinNumber; equal numbers keep table order.
    std::vector<data::game::StageClearGiftSkinDTO> _stageClearGiftSkinDTOs;
};

} // namespace services
