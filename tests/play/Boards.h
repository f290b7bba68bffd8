// The board of the stage on show, read from its model: what the play tests plan their taps from.
#pragma once

#include <vector>

#include "engine/scene/World.h"
#include "puzzle/model/TessaryModel.h"
#include "puzzle/presenter/TessaryPresenter.h"

namespace play_tests
{

// Piece kinds of each container, from the bottom up.
using Board = std::vector<std::vector<int>>;

inline puzzle::TessaryPresenter* Tessary()
{
    return engine::World::I().FindObjectOfType<puzzle::TessaryPresenter>();
}

inline Board ReadBoard()
{
    Board board;
    for (const auto& container : Tessary()->Model()->PieceContainers)
    {
        std::vector<int>& kinds = board.emplace_back();
        if (const puzzle::PieceCollection* pieces = container->ContainPieces())
        {
            for (const auto& piece : *pieces)
            {
                kinds.push_back(piece->TypeId());
            }
        }
    }
    return board;
}

} // namespace play_tests
