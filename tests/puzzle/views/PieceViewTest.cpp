// A piece view's skin, its flight times and the ends of its moves: a missing skin falls back to the default
// skin's piece and then to the plain one, and a move that a snap or a lift replaces never reports a landing.
#include <gtest/gtest.h>

#include "puzzle/PuzzleFixture.h"
#include "puzzle/views/PieceSkinView.h"

using puzzle::PieceView;
using puzzle_testing::Board;
using puzzle_testing::Layout;

namespace
{
class PieceViewTest : public puzzle_testing::PuzzleTest
{
protected:
    static PieceView& NewPiece()
    {
        const engine::Template* root = engine::Resources::FindTemplate(framework::Const::PieceOriginalPath);
        return *engine::Resources::Instantiate(*root, nullptr).GetComponent<PieceView>();
    }

    bool Logged(const std::string& text) const
    {
        return std::any_of(Errors.begin(), Errors.end(),
                           [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }
};
} // namespace

TEST_F(PieceViewTest, AMissingSkinShowsTheDefaultSkinsPieceOrElseThePlainOne)
{
    // A default skin of the test's own, told apart by its name.
    engine::Resources::RegisterTemplate("BuildIn/Prefabs/Pieces/Skin 07/Piece 03",
                                        [](engine::SceneObject* parent) -> engine::SceneObject&
                                        {
                                            engine::SceneObject& made = parent->CreateChild("Default Piece");
                                            made.AddComponent<puzzle::PieceSkinView>();
                                            return made;
                                        });
    struct Case
    {
        float DefaultSkin;
        int Skin;
        std::string Shown;
    };
    const Case cases[] = {
        {7, 98, "Default Piece"},
        // The default skin lacks the piece too, or is the missing skin itself.
        {97, 98, "Plain Piece"},
        {97, 97, "Plain Piece"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE("default " + std::to_string(c.DefaultSkin) + ", skin " + std::to_string(c.Skin));
        SetParameters({{{}, 100, "default_skin_id", c.DefaultSkin}});
        Errors.clear();
        PieceView& piece = NewPiece();
        piece.Setup(c.Skin, 3);
        ASSERT_TRUE(piece.Skin());
        EXPECT_EQ(piece.Skin()->Object().Name(), c.Shown);
        EXPECT_TRUE(Logged("指定したパス: BuildIn/Prefabs/Pieces/Skin " + std::to_string(c.Skin) +
                           "/Piece 03 のオブジェクトがありませんでした"));
        // A later change of skin keeps working on whatever was shown.
        piece.UpdateSkin(1);
        ASSERT_TRUE(piece.Skin());
        EXPECT_EQ(piece.Skin()->Object().Name(), "Piece 03");
        engine::World::I().Destroy(piece.Object());
        Frames(1);
    }

    Errors.clear();
    NewPiece().UpdateSkin(1);
    ASSERT_EQ(Errors.size(), 1u);
    EXPECT_NE(Errors[0].find("UpdateSkin の前に Setup してください"), std::string::npos);
}

TEST_F(PieceViewTest, FlightTimeFollowsTheSpeedMode)
{
    struct Case
    {
        puzzle::MovePieceSpeedType Mode;
        float Speed;
        glm::vec3 To;
        float Seconds;
    };
    const Case cases[] = {
        {puzzle::MovePieceSpeedType::Duration, 25, {0, 0, 3}, 0.15f},
        {puzzle::MovePieceSpeedType::Duration, 25, {0, 0.005f, 0}, 0},
        {puzzle::MovePieceSpeedType::Speed, 25, {1, 0, 0}, 0.04f},
        {puzzle::MovePieceSpeedType::Speed, 25, {0, 0, 0}, 0},
        // No speed at all would never arrive: the flight takes no time instead.
        {puzzle::MovePieceSpeedType::Speed, 0, {1, 0, 0}, 0},
        {static_cast<puzzle::MovePieceSpeedType>(5), 25, {1, 0, 0}, 0},
    };
    for (const Case& c : cases)
    {
        puzzle::ParameterData tuning;
        tuning.MovePieceSpeedType = c.Mode;
        tuning.MovePieceSpeed = c.Speed;
        SetTuning(tuning);
        EXPECT_FLOAT_EQ(PieceView::CalculateMoveDuration({0, 0, 0}, c.To), c.Seconds)
            << static_cast<int>(c.Mode) << " at " << c.Speed;
    }
}

TEST_F(PieceViewTest, AMoveThatIsReplacedReportsNoLanding)
{
    puzzle::ParameterData tuning;
    tuning.ManualFingerSticky = false;
    SetTuning(tuning);
    Board board = Make(Layout("3", 4), {{1, 2}, {2}, {}});
    std::vector<PieceView*> landed;
    for (int i = 0; i < 3; ++i)
    {
        board.View(i).OnFinishMoveToContainer().Subscribe(*board.Presenter,
                                                          [&](PieceView* piece) { landed.push_back(piece); });
    }
    PieceView& piece = *board.View(0).ContainPieces().back();

    // While it rises, a realignment leaves it alone.
    piece.PickFromContainer(&board.View(0), true);
    Frames(2);
    piece.AlignIfPossible({9, 9, 9}, glm::quat(1, 0, 0, 0), 0.1f, 1);
    Settle();
    EXPECT_LT(glm::distance(piece.GetTransform().Position(), board.View(0).PieceSelectedPoint()), 1e-4f);

    // Snapped back while it flies: it rests there and the flight never lands.
    piece.PutToContainer(&board.View(0), &board.View(2), 0);
    Frames(5);
    const puzzle::PiecePose home = board.View(0).GetPiecePutPositionAndRotation(1, 2);
    piece.SetPositionAndRotation(home.Position, home.Rotation, &board.View(0));
    Settle();
    EXPECT_TRUE(landed.empty());
    EXPECT_LT(glm::distance(piece.GetTransform().Position(), home.Position), 1e-4f);
    EXPECT_EQ(board.View(0).IndexOf(piece), 1);

    // A put back into its own container drops straight into the slot and lands there.
    piece.PickFromContainer(&board.View(0), true);
    Settle();
    piece.PutToContainer(&board.View(0), &board.View(0), 1);
    // The drop alone: a tenth of a second, six frames, and one for the completion.
    Frames(8);
    ASSERT_EQ(landed.size(), 1u);
    EXPECT_EQ(landed[0], &piece);
    Settle();
    EXPECT_LT(glm::distance(piece.GetTransform().Position(), home.Position), 1e-4f);
}
