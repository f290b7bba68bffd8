// The board under a player who taps, undoes, resets and adds the extra container as fast as frames allow:
// once motion ends every piece rests where the model says, a complete container shows its effect, and no
// piece is lost or doubled. A seeded loop over the shipped stage templates; the seed is printed so that a
// failing run can be replayed with TESSARY_SEED.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>

#include "puzzle/PuzzleFixture.h"
#include "support/BoardState.h"

using puzzle_testing::Board;

namespace
{

class RapidPlay : public puzzle_testing::PuzzleTest
{
protected:
    static std::vector<content::RackLayout> ShippedLayouts()
    {
        std::ifstream file(std::filesystem::path(TESSARY_SOURCE_DIR) / "assets/layouts.tsv");
        return content::ParseRackLayouts(std::string(std::istreambuf_iterator<char>(file), {}));
    }

    static unsigned Seed()
    {
        if (const char* given = std::getenv("TESSARY_SEED"))
        {
            return static_cast<unsigned>(std::strtoul(given, nullptr, 10));
        }
        // A fixed seed, so that every run of the suite plays the same; TESSARY_SEED tries others.
        return 20261230;
    }

    // A full deal of `kinds` kinds over the first containers, the last two left empty.
    static std::vector<std::vector<int>> Deal(const content::RackLayout& layout, std::mt19937& random)
    {
        int containers = 0;
        for (int n : layout.Rows)
        {
            containers += n;
        }
        const int kinds = std::max(1, containers - 2);
        std::vector<int> pieces;
        for (int kind = 1; kind <= kinds; ++kind)
        {
            pieces.insert(pieces.end(), static_cast<size_t>(layout.Capacity), kind);
        }
        std::shuffle(pieces.begin(), pieces.end(), random);
        std::vector<std::vector<int>> rows(static_cast<size_t>(kinds));
        for (size_t i = 0; i < pieces.size(); ++i)
        {
            rows[i / static_cast<size_t>(layout.Capacity)].push_back(pieces[i]);
        }
        return rows;
    }
};

TEST_F(RapidPlay, AtRestTheViewsShowTheModelHoweverFastThePlayerActs)
{
    const unsigned seed = Seed();
    std::printf("seed %u (set TESSARY_SEED to replay)\n", seed);
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    const std::vector<content::RackLayout> layouts = ShippedLayouts();
    ASSERT_FALSE(layouts.empty());

    for (int round = 0; round < 10; ++round)
    {
        const content::RackLayout& layout = layouts[random() % layouts.size()];
        SCOPED_TRACE("round " + std::to_string(round) + ", layout " + layout.Name);
        Board board = Make(layout, Deal(layout, random));
        board.Model().CurrentAddContainerItemRemainCount.SetValue(10);
        const int frames = 400;
        for (int step = 0; step < frames && !board.Presenter->IsGameClear(); ++step)
        {
            const int action = static_cast<int>(random() % 100);
            puzzle::TessaryModel& model = board.Model();
            if (action < 80)
            {
                board.Tap(static_cast<int>(random() % model.PieceContainers.size()));
            }
            else if (action < 88 && model.CacheOrderCount() > 0)
            {
                board.Presenter->RevertPieces();
            }
            else if (action < 92 && model.CacheOrderCount() > 0)
            {
                model.CurrentResetCount += 1;
                board.Presenter->ResetPuzzle();
            }
            else if (action < 96 && !model.IsReachedMaxAddContainer())
            {
                board.Presenter->AddContainer();
            }
            ASSERT_TRUE(testing_support::EveryPieceOnce(board.Model())) << "after step " << step;
            Frames(static_cast<int>(random() % 4));
        }
        if (board.Model().IsPicking)
        {
            board.Presenter->OnTouchPieceContainer(board.Model().FromContainer.get());
        }
        Settle();
        ASSERT_TRUE(testing_support::EveryPieceOnce(board.Model()));
        ASSERT_TRUE(puzzle_testing::RestsWhereTheModelSays(board));

        const nlohmann::json state = testing_support::BoardState();
        ASSERT_TRUE(state.is_object());
        EXPECT_FALSE(state["moving"].get<bool>());
        for (const nlohmann::json& container : state["containers"])
        {
            EXPECT_EQ(container["shown"], container["pieces"]) << state.dump();
        }
        for (const auto& container : board.Model().PieceContainers)
        {
            if (puzzle::PieceContainerView* view = container->View())
            {
                EXPECT_EQ(view->ClearEffectsShown(), view->LooksComplete())
                    << "container " << container->ContainerIndex() << ": " << state.dump();
            }
        }

        engine::World::I().Destroy(board.Presenter->Object());
        engine::World::I().Destroy(board.Stage->Object());
        for (const auto& piece : board.Model().Pieces)
        {
            if (puzzle::PieceView* view = piece->View())
            {
                engine::World::I().Destroy(view->Object());
            }
        }
        Frames(1);
    }
}

} // namespace
