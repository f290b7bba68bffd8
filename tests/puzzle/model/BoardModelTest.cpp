// The board's plain models: completion, capacity, the hidden flag and the puzzle description's rows.
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "puzzle/model/PieceContainerModel.h"
#include "puzzle/model/PieceModel.h"
#include "puzzle/model/PuzzleDTO.h"
#include "puzzle/model/TessaryModel.h"

using namespace puzzle;

namespace
{
// Each piece gets a fresh Guid, so two pieces of the same kind remain distinct objects with
// distinct ids.
std::shared_ptr<IPieceModel> Piece(int kind)
{
    return std::make_shared<PieceModel>(Guid::NewGuid(), kind);
}

// Builds a container through Setup rather than piece by piece. The last entry of `kinds` ends up
// on top of the stack, so {3, 4, 5} has 5 as its top piece.
PieceContainerModel Filled(const std::vector<int>& kinds, int capacity, int clearCount)
{
    PieceContainerModel container(Guid::NewGuid(), 0, capacity);
    std::vector<std::shared_ptr<IPieceModel>> pieces;
    pieces.reserve(kinds.size());
    for (int kind : kinds)
    {
        pieces.push_back(Piece(kind));
    }
    container.Setup(nullptr, pieces, clearCount);
    return container;
}
} // namespace

TEST(BoardModel, AContainerIsCompleteWithExactlyTheCountOfOneKind)
{
    struct Case
    {
        std::vector<int> Kinds;
        bool Complete;
    };
    // With capacity 5 and a clear count of 4, five pieces of kind 2 fit but still aren't complete:
    // the count must match exactly, not merely be reached. The {2, 2, 3, 2} row has the right
    // count but mixed kinds.
    const Case cases[] = {
        {{2, 2, 2, 2}, true}, {{2, 2, 2}, false}, {{2, 2, 2, 2, 2}, false}, {{2, 2, 3, 2}, false}, {{}, false},
    };
    for (const Case& c : cases)
    {
        const PieceContainerModel container = Filled(c.Kinds, 5, 4);
        EXPECT_EQ(container.IsCleared(), c.Complete) << ::testing::PrintToString(c.Kinds);
    }
    // Hidden pieces count like the others.
    PieceContainerModel covered = Filled({2, 2, 2, 2}, 4, 4);
    for (int i = 0; i < 2; ++i)
    {
        // The cast is to a reference, so a piece of another implementation would throw
        // std::bad_cast instead of being skipped.
        dynamic_cast<PieceModel&>(*(*covered.ContainPieces())[i]).SetHiddenStatus(true, false);
    }
    EXPECT_TRUE(covered.IsCleared());
    // A count of zero never makes an empty container complete.
    EXPECT_FALSE(Filled({}, 4, 0).IsCleared());
}

TEST(BoardModel, TakingAndPuttingKeepToTheStackAndItsCapacity)
{
    std::vector<std::string> lines;
    // The listener holds `lines` by reference, so it has to be replaced before this test returns.
    engine::Log::SetListener([&](engine::LogChannel, std::string_view line) { lines.emplace_back(line); });
    PieceContainerModel container = Filled({3, 4, 5}, 4, 4);
    // Index 2 is the top of three pieces. Keeping the pointer lets the next check compare
    // identity, not just kind.
    const std::shared_ptr<IPieceModel> top = (*container.ContainPieces())[2];
    EXPECT_EQ(container.RemoveTop(), top);
    EXPECT_EQ(container.Count(), 2);

    // Two pieces remain here. Kind 6 makes three and kind 7 makes four, which is the capacity;
    // kind 8 is then refused with a log line, leaving 7 on top.
    container.PutPiece(Piece(6));
    EXPECT_FALSE(container.IsMax());
    container.PutPiece(Piece(7));
    EXPECT_TRUE(container.IsMax());
    container.PutPiece(Piece(8));
    EXPECT_EQ(container.Count(), 4);
    EXPECT_EQ(container.Top()->TypeId(), 7);
    EXPECT_EQ(lines.back(), "これ以上入りません max= 4");

    // Without Setup the container has an empty list, not a null one. RemoveTop returns null in
    // both cases, but logs a different message for each.
    PieceContainerModel empty(Guid::NewGuid(), 1, 4);
    EXPECT_EQ(empty.RemoveTop(), nullptr);
    EXPECT_EQ(lines.back(), "要素がないためピースを取得できませんでした");
    empty.SetContainPieces(nullptr);
    EXPECT_EQ(empty.RemoveTop(), nullptr);
    EXPECT_EQ(lines.back(), "リストがnullのためピースを取得できませんでした");

    // Overwriting with null reads back as a count of zero.
    container.OverwriteContainPieces(nullptr);
    EXPECT_EQ(container.Count(), 0);
    std::vector<std::shared_ptr<IPieceModel>> five = {Piece(1), Piece(1), Piece(1), Piece(1), Piece(1)};
    // Undo and reset write without a capacity check.
    container.OverwriteContainPieces(&five);
    // Five pieces now sit in a container of capacity 4, so code reading Count can't assume it
    // stays within the capacity.
    EXPECT_EQ(container.Count(), 5);
    engine::Log::SetListener({});
}

TEST(BoardModel, TheHiddenFlagChangesOnlyWhenItDiffers)
{
    PieceModel piece(Guid::NewGuid(), 4);
    int changes = 0;
    // Counts notifications only. The final total of 1 shows that neither subscribing nor setting
    // the hidden flag raises one, and that repeating skin 3 is silent.
    piece.SkinId().Changes().Subscribe([&](int) { ++changes; });
    piece.SetHiddenStatus(false, true);
    EXPECT_FALSE(piece.IsHidden());
    piece.SetHiddenStatus(true, false);
    EXPECT_TRUE(piece.IsHidden());
    piece.UpdateSkin(3);
    piece.UpdateSkin(3);
    EXPECT_EQ(piece.SkinId().Value(), 3);
    EXPECT_EQ(changes, 1);
}

TEST(PuzzleDescription, KeepsItsRowsAndTurnsLayoutRowsIntoTransforms)
{
    // Only four fields are set; the expected rotation (10, 0, 0) relies on the others defaulting
    // to zero.
    data::game::StagePositionRowDTO lean;
    lean.PositionX = 1;
    lean.PositionY = 4.5f;
    lean.PositionZ = -2;
    lean.RotationX = 10;
    const PuzzleDTO dto(3, {{0, 4, 0, 4}, {1}}, 12, true, false, 4, nullptr, nullptr, {lean}, {});
    EXPECT_EQ(dto.StageCache()[0], (std::vector<int>{0, 4, 0, 4}));
    ASSERT_EQ(dto.StagePositionRowTransformDTOs().size(), 1u);
    EXPECT_EQ(dto.StagePositionRowTransformDTOs()[0].Position, glm::vec3(1, 4.5f, -2));
    EXPECT_EQ(dto.StagePositionRowTransformDTOs()[0].Rotation, glm::vec3(10, 0, 0));
    EXPECT_FALSE(dto.IsCR());
    EXPECT_FALSE(dto.EnableWarningSameColor());
    EXPECT_EQ(dto.StagePositionDTO(), nullptr);

    const PuzzleDTO bare(1, {}, 1, false, false, 4, nullptr, nullptr, {}, {});
    EXPECT_TRUE(bare.StagePositionRowTransformDTOs().empty());
}

TEST(MoveHistory, FetchingTakesTheNewestTouchAndAlwaysLowersTheOrder)
{
    // The empty vectors are spelled out because make_shared forwards its arguments and can't
    // deduce a type from bare braces.
    const auto dto = std::make_shared<PuzzleDTO>(1, std::vector<std::vector<int>>{}, 1, false, false, 4, nullptr,
                                                 nullptr, std::vector<data::game::StagePositionRowDTO>{},
                                                 std::vector<data::game::StageMaterialChangeSetDTO>{});
    std::const_pointer_cast<PuzzleDTO>(dto)->SetIsCR(true);
    TessaryModel model(dto, {}, {});
    const Guid a = Guid::NewGuid();
    const Guid b = Guid::NewGuid();
    const Guid from = Guid::NewGuid();
    const Guid to = Guid::NewGuid();
    // The order starts at 0, so the first move is stored under order 1 and the next two share
    // order 2.
    model.InCrementCacheOrder();
    model.AddPieceCache({a, from, to});
    model.InCrementCacheOrder();
    model.AddPieceCache({a, to, from});
    model.AddPieceCache({b, to, from});
    EXPECT_EQ(model.CacheOrderCount(), 3);

    const std::vector<PieceMoveCache> newest = model.FetchLastPieceMoveCaches();
    // Stops the test before the indexing below if the group has the wrong size. Within a group the
    // latest entry comes first, so b precedes a.
    ASSERT_EQ(newest.size(), 2u);
    EXPECT_EQ(newest[0].PieceUniqId(), b);
    EXPECT_EQ(newest[1].PieceUniqId(), a);
    EXPECT_EQ(model.CurrentCacheOrder(), 1);
    // This fetch returns the single move of order 1 and lowers the order to 0. The next finds
    // nothing, yet still lowers it to -1.
    EXPECT_EQ(model.FetchLastPieceMoveCaches().size(), 1u);
    EXPECT_TRUE(model.FetchLastPieceMoveCaches().empty());
    EXPECT_EQ(model.CurrentCacheOrder(), -1);
}

TEST(Ids, AreFreshAndPrintInTheUsualForm)
{
    const Guid a = Guid::NewGuid();
    const Guid b = Guid::NewGuid();
    EXPECT_NE(a, b);
    EXPECT_FALSE(a.IsEmpty());
    const std::string text = a.ToString();
    // Guards the indexing below. The 36 characters are 32 hex digits and four hyphens; index 14
    // opens the third group and holds the UUID version digit.
    ASSERT_EQ(text.size(), 36u);
    EXPECT_EQ(text[8], '-');
    EXPECT_EQ(text[14], '4');
}
