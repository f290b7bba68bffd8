// One move of one piece in the undo history: the piece, the container it left and the one it entered.
#pragma once

#include "puzzle/model/Guid.h"

namespace puzzle
{

class PieceMoveCache
{
public:
    PieceMoveCache(Guid pieceUniqId, Guid pieceContainerFromUniqId, Guid pieceContainerToUniqId)
        : _pieceUniqId(pieceUniqId)
        , _pieceContainerFromUniqId(pieceContainerFromUniqId)
        , _pieceContainerToUniqId(pieceContainerToUniqId)
    {
    }

    const Guid& PieceUniqId() const { return _pieceUniqId; }
    const Guid& PieceContainerFromUniqId() const { return _pieceContainerFromUniqId; }
    const Guid& PieceContainerToUniqId() const { return _pieceContainerToUniqId; }

private:
    Guid _pieceUniqId;
    Guid _pieceContainerFromUniqId;
    Guid _pieceContainerToUniqId;
};

} // namespace puzzle
