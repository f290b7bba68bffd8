// The skin catalogue and the player's skins. The master `skin` lists the catalogue (only visible skins
// are offered) and `skin_piece` names each piece kind's look in each skin. A `player_skin` row means the
// skin is unlocked; its IsAcquired flag means the player owns it and may select it. The selected skin is
// PlayerService::PlayerSkinId.
//
// The catalogue is cached by RefreshCache after each master load; the player's rows are read live.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "data/tables/game/SkinDAO.h"
#include "data/tables/game/SkinPieceDAO.h"
#include "engine/ui/Image.h"
#include "framework/Singleton.h"

namespace services
{

class SkinService : public framework::Singleton<SkinService>
{
public:
    // A visible skin id or a (skin, piece) pair that repeats keeps its first row, with an error line.
    void RefreshCache();

    // Empty for a skin that is missing or invisible.
    std::optional<data::game::SkinDTO> GetSkinDTO(int skinId) const;
    // The visible skins by ascending id.
    std::vector<data::game::SkinDTO> GetAllSkins() const;
    // Unlocks the skin, and owns it when `isAcquired`; written at once. A skin is never un-owned here.
    void CreatePlayerSkin(int skinId, bool isAcquired);
    // Empty before the first RefreshCache, and, with an error line, for a pair that the master lacks.
    std::optional<data::game::SkinPieceDTO> GetSkinPiece(int skinId, int pieceId) const;
    bool IsUnlocked(int id) const;
    bool IsAcquired(int id) const;
    // In row order.
    std::vector<int> GetAllUnlockedSkinIds() const;
    int CountUnlockedSkins() const;
    std::vector<int> GetAllAcquiredSkinIds() const;
    int CountAcquiredSkins() const;
    // Pictures under "Sprites/Skin"; an empty sprite for a skin that is missing or invisible.
    engine::Sprite LoadListThumbnail(int skinId) const;
    engine::Sprite LoadGiftImage(int skinId) const;
    engine::Sprite LoadSideButtonImage(int skinId) const;

private:
    engine::Sprite LoadPicture(int skinId, std::string data::game::SkinDTO::*name) const;

    std::map<int, data::game::SkinDTO> _skinDTOs;
    std::optional<std::map<int, std::map<int, data::game::SkinPieceDTO>>> _skinPieceDTOs;
};

} // namespace services
