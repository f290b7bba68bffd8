// Checks of a board model that every play test shares: each piece in exactly one place, and, once motion
// has ended, each piece view resting in the slot the model gives it.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include <glm/glm.hpp>

#include "puzzle/model/TessaryModel.h"
#include "puzzle/views/PieceContainerView.h"
#include "puzzle/views/PieceView.h"

namespace testing_support
{

// Every piece is in exactly one container, or held, and no container holds more than it takes.
inline ::testing::AssertionResult EveryPieceOnce(const puzzle::TessaryModel& model)
{
    std::map<const puzzle::IPieceModel*, int> seen;
    for (const auto& container : model.PieceContainers)
    {
        for (const auto& piece : *container->ContainPieces())
        {
            ++seen[piece.get()];
        }
        if (container->Count() > container->MaxPieceCount())
        {
            return ::testing::AssertionFailure() << "container " << container->ContainerIndex() << " holds "
                                                 << container->Count() << " of " << container->MaxPieceCount();
        }
    }
    if (model.PickingPiece)
    {
        ++seen[model.PickingPiece.get()];
    }
    for (const auto& piece : model.Pieces)
    {
        if (seen[piece.get()] != 1)
        {
            return ::testing::AssertionFailure()
                   << "a piece of kind " << piece->TypeId() << " is in " << seen[piece.get()] << " places";
        }
    }
    return ::testing::AssertionSuccess();
}

// Each container's views are its model's pieces, in order, each at rest in its slot.
inline ::testing::AssertionResult RestsWhereTheModelSays(const puzzle::TessaryModel& model)
{
    for (const auto& container : model.PieceContainers)
    {
        puzzle::PieceContainerView* view = container->View();
        const puzzle::PieceCollection* pieces = container->ContainPieces();
        if (!view || !pieces)
        {
            continue;
        }
        if (static_cast<int>(view->ContainPieces().size()) != pieces->Count())
        {
            return ::testing::AssertionFailure()
                   << "container " << container->ContainerIndex() << " shows " << view->ContainPieces().size()
                   << " pieces, the model holds " << pieces->Count();
        }
        for (int i = 0; i < pieces->Count(); ++i)
        {
            puzzle::PieceView* piece = (*pieces)[i]->View();
            const puzzle::PiecePose pose = view->GetPiecePutPositionAndRotation(i, pieces->Count());
            if (!piece || piece->CurrentContainer() != view ||
                view->ContainPieces()[static_cast<size_t>(i)].Get() != piece)
            {
                return ::testing::AssertionFailure() << "container " << container->ContainerIndex() << " piece " << i
                                                     << " is not filed in its container's place";
            }
            const float away = glm::distance(piece->GetTransform().Position(), pose.Position);
            const float turn = 1 - std::abs(glm::dot(piece->GetTransform().Rotation(), pose.Rotation));
            if (away > 1e-3f || turn > 1e-5f || piece->IsMoving())
            {
                return ::testing::AssertionFailure()
                       << "container " << container->ContainerIndex() << " piece " << i << " is " << away
                       << " from its slot, turned by " << turn << (piece->IsMoving() ? ", still moving" : "");
            }
        }
    }
    return ::testing::AssertionSuccess();
}

} // namespace testing_support
