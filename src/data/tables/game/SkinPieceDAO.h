// The look of one piece kind in a skin.
#pragma once

#include <string>
#include <string_view>

#include "data/tables/BaseDTO.h"
#include "data/tables/MasterDAO.h"

namespace data::game
{

// Maps `skin_piece` rows, in which a skin number and a piece number together say what the `Name`
// applies to. A skin therefore spans several rows, one for each piece kind.
struct SkinPieceDTO : MasterVO
{
    int Id = 0;
    int SkinId = 0;
    int PieceId = 0;
    std::string Name;
};

class SkinPieceDAO : public MasterDAO<SkinPieceDTO>
{
public:
    std::string_view TableName() const override { return "skin_piece"; }

protected:
    void SetAllColumn() override
    {
        SetColumn("skin_id", &SkinPieceDTO::SkinId);
        SetColumn("piece_id", &SkinPieceDTO::PieceId);
        SetColumn("name", &SkinPieceDTO::Name);
    }
};

} // namespace data::game
