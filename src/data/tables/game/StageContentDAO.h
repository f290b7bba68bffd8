// One container of a board: piece kinds from the bottom, 0 for empty.
#pragma once

#include <string>
#include <string_view>

#include "data/tables/BaseDTO.h"
#include "data/tables/MasterDAO.h"

namespace data::game
{

// Loads board contents from `stage_content`, with a container's stack flattened into eight
// numbered columns. A board is the group of rows that share a `ContentId`.
struct StageContentDTO : MasterVO
{
    int Id = 0;
    int ContentId = 0;
    // The bottom slot; `Piece8` is the top one. Values 3, 3, 5 followed by five zeros describe a
    // container of three pieces with kind 5 uppermost.
    int Piece1 = 0;
    int Piece2 = 0;
    int Piece3 = 0;
    int Piece4 = 0;
    int Piece5 = 0;
    int Piece6 = 0;
    int Piece7 = 0;
    int Piece8 = 0;
};

class StageContentDAO : public MasterDAO<StageContentDTO>
{
public:
    std::string_view TableName() const override { return "stage_content"; }

protected:
    void SetAllColumn() override
    {
        SetColumn("content_id", &StageContentDTO::ContentId);
        // Column and field numbers must agree: all eight are ints, so a swapped pair would still
        // compile and silently reorder the stack.
        SetColumn("piece_1", &StageContentDTO::Piece1);
        SetColumn("piece_2", &StageContentDTO::Piece2);
        SetColumn("piece_3", &StageContentDTO::Piece3);
        SetColumn("piece_4", &StageContentDTO::Piece4);
        SetColumn("piece_5", &StageContentDTO::Piece5);
        SetColumn("piece_6", &StageContentDTO::Piece6);
        SetColumn("piece_7", &StageContentDTO::Piece7);
        SetColumn("piece_8", &StageContentDTO::Piece8);
    }
};

} // namespace data::game
