// The unlocked skins, one row each: a row's existence means unlocked.
#pragma once

#include <string>
#include <string_view>

#include "data/tables/BaseDTO.h"
#include "data/tables/PlayerBaseDAO.h"

namespace data::player
{

struct PlayerSkinDTO : PlayerBaseDTO
{
    int Id = 0;
    // A skin of the master `skin` table.
    int SkinId = 0;
    // The skin has been claimed.
    bool IsAcquired = false;
};

class PlayerSkinDAO : public PlayerBaseDAO<PlayerSkinDTO>
{
public:
    std::string_view TableName() const override { return "player_skin"; }

protected:
    void SetAllColumn() override
    {
        SetColumn("skin_id", &PlayerSkinDTO::SkinId);
        SetColumn("is_acquired", &PlayerSkinDTO::IsAcquired);
    }
};

} // namespace data::player
