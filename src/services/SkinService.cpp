/*
 * Answers questions about skins from two sources: a cached, filtered copy of the master catalogue
 * and the player's live rows. RefreshCache fills the catalogue, which GetSkinDTO, GetAllSkins and
 * the picture loaders share, so an invisible skin is missing from all of them. Ownership queries
 * look only at the player's rows and never consult the catalogue, so they can return ids that
 * GetSkinDTO does not know. CreatePlayerSkin is the only method here that writes.
 */
#include "services/SkinService.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/models/DBModel.h"
#include "engine/Log.h"
#include "framework/Global.h"

namespace services
{
namespace
{

data::player::PlayerSkinDAO& PlayerSkins()
{
    return data::DBModel::I().Player.PlayerSkin;
}

// Returns a pointer into the table's own rows, so use it at once and do not keep it across a
// change to the table.
const data::player::PlayerSkinDTO* FindPlayerSkin(int skinId)
{
    for (const data::player::PlayerSkinDTO& row : PlayerSkins().Values())
    {
        if (row.SkinId == skinId)
        {
            return &row;
        }
    }
    return nullptr;
}

} // namespace

void SkinService::RefreshCache()
{
    const data::GameMasterModel& game = data::DBModel::I().Game;
    std::vector<data::game::SkinDTO> visible;
    // Invisible rows go out before duplicates are looked for, so a hidden row neither takes the
    // place of a visible one with the same id nor causes an error line.
    std::copy_if(game.Skin.Values().begin(), game.Skin.Values().end(), std::back_inserter(visible),
                 [](const data::game::SkinDTO& row) { return row.IsVisible != 0; });
    // The sort must be stable: rows with equal ids keep their master order, and so the row that
    // emplace keeps below is the first one in the table.
    std::stable_sort(visible.begin(), visible.end(),
                     [](const data::game::SkinDTO& a, const data::game::SkinDTO& b) { return a.SkinId < b.SkinId; });
    std::map<int, data::game::SkinDTO> skins;
    for (const data::game::SkinDTO& row : visible)
    {
        if (!skins.emplace(row.SkinId, row).second)
        {
            engine::Log::Error(fmt::format(
                "skin: visible skin_id {} repeats in the row with id {}; the first row is used", row.SkinId, row.Id));
        }
    }
    std::map<int, std::map<int, data::game::SkinPieceDTO>> pieces;
    for (const data::game::SkinPieceDTO& row : game.SkinPiece.Values())
    {
        // Indexing creates the inner map at a skin's first piece. Pieces of invisible skins are
        // stored as well, so GetSkinPiece can answer for a skin that GetSkinDTO leaves out.
        if (!pieces[row.SkinId].emplace(row.PieceId, row).second)
        {
            engine::Log::Error(
                fmt::format("skin_piece: skin_id {} with piece_id {} repeats in the row with id {}; the first row "
                            "is used",
                            row.SkinId, row.PieceId, row.Id));
        }
    }
    _skinDTOs = std::move(skins);
    _skinPieceDTOs = std::move(pieces);
}

std::optional<data::game::SkinDTO> SkinService::GetSkinDTO(int skinId) const
{
    const auto found = _skinDTOs.find(skinId);
    if (found == _skinDTOs.end())
    {
        return std::nullopt;
    }
    return found->second;
}

std::vector<data::game::SkinDTO> SkinService::GetAllSkins() const
{
    std::vector<data::game::SkinDTO> skins;
    // The map iterates in key order, which gives the ascending ids without a sort.
    for (const auto& [id, skin] : _skinDTOs)
    {
        skins.push_back(skin);
    }
    return skins;
}

void SkinService::CreatePlayerSkin(int skinId, bool isAcquired)
{
    data::player::PlayerSkinDAO& table = PlayerSkins();
    if (table.Cache)
    {
        for (data::player::PlayerSkinDTO& row : *table.Cache)
        {
            if (row.SkinId != skinId)
            {
                continue;
            }
            // The flag only moves from false to true. For a skin already owned, a call with
            // isAcquired false changes nothing and writes nothing.
            if (isAcquired && !row.IsAcquired)
            {
                row.IsAcquired = true;
                table.Save(row);
            }
            // Leaving at the first match, changed or not, keeps a repeated call from adding a
            // second row for the skin.
            return;
        }
    }
    data::player::PlayerSkinDTO row;
    row.Id = table.CreateIndex();
    row.SkinId = skinId;
    row.IsAcquired = isAcquired;
    table.Add(row);
    table.SaveAll();
}

std::optional<data::game::SkinPieceDTO> SkinService::GetSkinPiece(int skinId, int pieceId) const
{
    // Before the first load a missing piece is expected, so this case stays quiet; after it, a
    // missing pair means a gap in the master and is logged.
    if (!_skinPieceDTOs)
    {
        return std::nullopt;
    }
    if (const auto skin = _skinPieceDTOs->find(skinId); skin != _skinPieceDTOs->end())
    {
        if (const auto piece = skin->second.find(pieceId); piece != skin->second.end())
        {
            return piece->second;
        }
    }
    engine::Log::Error(fmt::format("指定した skinId={0}, pieceId={1} のスキン情報がありませんでした", skinId, pieceId));
    return std::nullopt;
}

bool SkinService::IsUnlocked(int id) const
{
    // The row's existence is the whole test: after CreatePlayerSkin(7, false) for a new skin,
    // IsUnlocked(7) is true and IsAcquired(7) is false.
    return FindPlayerSkin(id) != nullptr;
}

bool SkinService::IsAcquired(int id) const
{
    const data::player::PlayerSkinDTO* row = FindPlayerSkin(id);
    return row && row->IsAcquired;
}

std::vector<int> SkinService::GetAllUnlockedSkinIds() const
{
    std::vector<int> ids;
    for (const data::player::PlayerSkinDTO& row : PlayerSkins().Values())
    {
        ids.push_back(row.SkinId);
    }
    return ids;
}

int SkinService::CountUnlockedSkins() const
{
    // Counts rows, acquired or not, and so matches the length of GetAllUnlockedSkinIds.
    return static_cast<int>(PlayerSkins().Values().size());
}

std::vector<int> SkinService::GetAllAcquiredSkinIds() const
{
    std::vector<int> ids;
    for (const data::player::PlayerSkinDTO& row : PlayerSkins().Values())
    {
        if (row.IsAcquired)
        {
            ids.push_back(row.SkinId);
        }
    }
    return ids;
}

int SkinService::CountAcquiredSkins() const
{
    return static_cast<int>(GetAllAcquiredSkinIds().size());
}

// The pointer to member selects which file-name column to read, so the three public loaders share
// one lookup and one path rule.
engine::Sprite SkinService::LoadPicture(int skinId, std::string data::game::SkinDTO::*name) const
{
    const auto found = _skinDTOs.find(skinId);
    if (found == _skinDTOs.end())
    {
        return {};
    }
    return engine::Sprite::Load(std::string(framework::ResourcesData::SkinThumbPath) + "/" + found->second.*name);
}

engine::Sprite SkinService::LoadListThumbnail(int skinId) const
{
    return LoadPicture(skinId, &data::game::SkinDTO::ListThumbName);
}

engine::Sprite SkinService::LoadGiftImage(int skinId) const
{
    return LoadPicture(skinId, &data::game::SkinDTO::GiftImageName);
}

engine::Sprite SkinService::LoadSideButtonImage(int skinId) const
{
    return LoadPicture(skinId, &data::game::SkinDTO::SideButtonImageName);
}

} // namespace services
