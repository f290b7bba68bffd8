// The skins that the gift bar leads to, in number order.
#pragma once

#include <string>
#include <string_view>

#include "data/tables/BaseDTO.h"
#include "data/tables/MasterDAO.h"

namespace data::game
{

struct StageClearGiftSkinDTO : MasterVO
{
    int Id = 0;
    int GiftSkinNumber = 0;
    int SkinId = 0;
};

class StageClearGiftSkinDAO : public MasterDAO<StageClearGiftSkinDTO>
{
public:
    std::string_view TableName() const override { return "stage_clear_gift_skin"; }

protected:
    void SetAllColumn() override
    {
        SetColumn("gift_skin_number", &StageClearGiftSkinDTO::GiftSkinNumber);
        SetColumn("skin_id", &StageClearGiftSkinDTO::SkinId);
    }
};

} // namespace data::game
