// A skin and the names of its pictures.
#pragma once

#include <string>
#include <string_view>

#include "data/tables/BaseDTO.h"
#include "data/tables/MasterDAO.h"

namespace data::game
{

// Loads the `skin` table, giving for each skin its number, three picture names and a visibility
// flag. The pictures are held as names only; nothing is loaded here.
struct SkinDTO : MasterVO
{
    int Id = 0;
    // The skin's own number, a separate column from `Id`; `skin_piece` and `player_skin` also have
    // a `skin_id`.
    int SkinId = 0;
    std::string ListThumbName;
    std::string GiftImageName;
    std::string SideButtonImageName;
    int IsVisible = 0;
};

class SkinDAO : public MasterDAO<SkinDTO>
{
public:
    std::string_view TableName() const override { return "skin"; }

protected:
    void SetAllColumn() override
    {
        SetColumn("skin_id", &SkinDTO::SkinId);
        SetColumn("list_thumb_name", &SkinDTO::ListThumbName);
        SetColumn("gift_image_name", &SkinDTO::GiftImageName);
        SetColumn("side_button_image_name", &SkinDTO::SideButtonImageName);
        SetColumn("is_visible", &SkinDTO::IsVisible);
    }
};

} // namespace data::game
