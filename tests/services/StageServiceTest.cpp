/*
 * Checks how a stage number becomes a stage, for normal and special stages, and how the board,
 * rack positions, materials and clear word are fetched. A number first gives an order row; the
 * stage of that row is used if it exists, otherwise one is drawn with the number as seed. The draw
 * takes stages past a threshold and avoids those in a queue of recent choices. Choosing a stage
 * does not queue it: the caller does that with `SetStageQueue`, as `ChooseNormal` shows.
 * `NowStageDTO` pins the current stage across retries until `ResetNowStage`.
 */
#include "services/StageService.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "data/models/DBModel.h"
#include "services/ServiceFixtures.h"

using data::DBModel;
using data::game::StageDTO;
using data::game::StageOrderDTO;
using data::game::StageSpecialDTO;
using data::game::StageSpecialOrderDTO;
using service_tests::ServiceEnvironment;
using services::StageService;

namespace
{

struct StageTest : testing::Test
{
    void SetUp() override
    {
        environment.Start();
        // Stages 1-100 prepared in order; the draw mixes in those after 20 and avoids the last four.
        std::vector<StageDTO> stages;
        // The values follow from the number so that a check can work them out: stage 50 has
        // content 1050, stage 10 shows no ads but asks for the special stage, and stage 9 has
        // position 0, which no position row uses.
        std::vector<StageOrderDTO> orders;
        for (int i = 1; i <= 100; ++i)
        {
            stages.push_back({.Id = i, .StageId = i, .ContentId = 1000 + i, .PositionId = i % 3});
            orders.push_back({.Id = i,
                              .StageId = i,
                              .IsShowAds = i % 2,
                              .EnableHideGimmick = 0,
                              .IsAskSpecialStageOnClear = i % 5 == 0 ? 1 : 0});
        }
        ServiceEnvironment::SetRows(DBModel::I().Game.Stage, stages);
        ServiceEnvironment::SetRows(DBModel::I().Game.StageOrder, orders);
        std::vector<StageSpecialDTO> specials;
        std::vector<StageSpecialOrderDTO> specialOrders;
        for (int i = 1; i <= 10; ++i)
        {
            // Special stages reuse the ids 1 to 10 of normal ones, so only the content, 2000 and
            // up, tells the two kinds apart.
            specials.push_back({.Id = i, .StageId = i, .ContentId = 2000 + i, .PositionId = 1});
            specialOrders.push_back({.Id = i, .StageId = i});
        }
        ServiceEnvironment::SetRows(DBModel::I().Game.StageSpecial, specials);
        ServiceEnvironment::SetRows(DBModel::I().Game.StageSpecialOrder, specialOrders);
        ServiceEnvironment::SetParameter("random_release_mix_stage_order", 20);
        // A count of 3 keeps four stages, and the special count of 1 keeps two: the queue is cut
        // down to the count and the latest choice comes on top.
        ServiceEnvironment::SetParameter("random_stage_queue_count", 3);
        ServiceEnvironment::SetParameter("random_release_mix_stage_special_order", 5);
        ServiceEnvironment::SetParameter("random_stage_special_queue_count", 1);
        environment.ClearLines();
    }

    // What the in-game flow does when a normal stage starts.
    int ChooseNormal(int stageNum)
    {
        const StageOrderDTO order = stages.GetStageOrderDTOByPlayerStageNum(stageNum);
        // Only a new choice is queued. On a retry the stage is still pinned, so it is neither
        // drawn again nor queued a second time.
        if (!stages.NowStageDTO)
        {
            stages.NowStageDTO = stages.GetUnlockStageDTOByOrder(order);
            stages.SetStageQueue(*stages.NowStageDTO);
        }
        return stages.NowStageDTO->StageId;
    }

    ServiceEnvironment environment;
    StageService& stages = StageService::I();
};

} // namespace

TEST_F(StageTest, APreparedStageNumberGivesItsOwnStageWithoutADraw)
{
    const auto stage = stages.GetUnlockStageDTOByOrder(stages.GetStageOrderDTOByPlayerStageNum(50));
    ASSERT_TRUE(stage);
    EXPECT_EQ(stage->StageId, 50);
    EXPECT_EQ(stage->ContentId, 1050);
    // Looking a stage up leaves the queue alone.
    EXPECT_FALSE(stages.IsStageQueueContains(*stage));
}

TEST_F(StageTest, PastThePreparedRowsTheDrawDependsOnlyOnTheSeedAndTheQueue)
{
    // These four fill the queue, which leaves 21 to 96 as candidates, 76 stages. The loop below
    // never queues what it draws, so each number meets the same pool.
    for (int recent : {97, 98, 99, 100})
    {
        stages.SetStageQueue(*stages.GetUnlockStageDTO(recent));
    }
    std::set<int> drawn;
    for (int stageNum = 101; stageNum < 400; ++stageNum)
    {
        const auto first = stages.GetUnlockStageDTOByOrder(stages.GetStageOrderDTOByPlayerStageNum(stageNum));
        // A number past the rows serves as the seed itself, so drawing directly with it must give
        // the same stage.
        const auto again = stages.RandomUnlockStageDTO(stageNum);
        ASSERT_TRUE(first && again);
        EXPECT_EQ(first->StageId, again->StageId) << stageNum;
        EXPECT_GT(first->StageId, 20) << stageNum;
        EXPECT_LT(first->StageId, 97) << stageNum;
        drawn.insert(first->StageId);
    }
    // Every candidate is reachable, not a few of them.
    EXPECT_GT(drawn.size(), 60u);
    EXPECT_TRUE(environment.Errors().empty()) << environment.AllErrors();
}

TEST_F(StageTest, APreparedNumberWhoseStageIsMissingIsDrawnLikeOnePastTheRows)
{
    std::vector<StageDTO> rows = stages.Stages();
    // Index 59 holds stage 60. Its order row stays, so the number still counts as prepared but
    // leads to no stage.
    rows.erase(rows.begin() + 59);
    ServiceEnvironment::SetRows(DBModel::I().Game.Stage, rows);
    const auto stage = stages.GetUnlockStageDTOByOrder(stages.GetStageOrderDTOByPlayerStageNum(60));
    ASSERT_TRUE(stage);
    EXPECT_EQ(stage->StageId, stages.RandomUnlockStageDTO(60)->StageId);
    EXPECT_NE(stage->StageId, 60);
}

TEST_F(StageTest, TheQueueKeepsTheLastChosenStagesAndFollowsALoweredCount)
{
    for (int id : {31, 32, 33, 34})
    {
        stages.SetStageQueue(*stages.GetUnlockStageDTO(id));
    }
    for (int id : {31, 32, 33, 34})
    {
        EXPECT_TRUE(stages.IsStageQueueContains(*stages.GetUnlockStageDTO(id))) << id;
    }
    // A fifth stage pushes out the oldest, 31, and leaves the other four.
    stages.SetStageQueue(*stages.GetUnlockStageDTO(35));
    EXPECT_FALSE(stages.IsStageQueueContains(*stages.GetUnlockStageDTO(31)));
    for (int id : {32, 33, 34, 35})
    {
        EXPECT_TRUE(stages.IsStageQueueContains(*stages.GetUnlockStageDTO(id))) << id;
    }

    // A count of 0 (also a missing parameter) keeps only the last chosen stage.
    ServiceEnvironment::SetParameter("random_stage_queue_count", 0);
    // The new count takes effect when the next stage is queued. That one call has to drop four old
    // entries, not just one, to get down to stage 36.
    stages.SetStageQueue(*stages.GetUnlockStageDTO(36));
    for (int id : {32, 33, 34, 35})
    {
        EXPECT_FALSE(stages.IsStageQueueContains(*stages.GetUnlockStageDTO(id))) << id;
    }
    EXPECT_TRUE(stages.IsStageQueueContains(*stages.GetUnlockStageDTO(36)));
}

TEST_F(StageTest, ANumberPastThePreparedRowsGetsAMadeUpOrderRowWithAdsOn)
{
    const StageOrderDTO made = stages.GetStageOrderDTOByPlayerStageNum(500);
    EXPECT_EQ(made.StageId, 500);
    EXPECT_EQ(made.IsShowAds, 1);
    EXPECT_EQ(made.EnableHideGimmick, 0);
    EXPECT_EQ(made.IsAskSpecialStageOnClear, 0);
    // The made-up row is only handed out and never added to the table, which still has its 100
    // rows.
    EXPECT_EQ(stages.StageOrders().size(), 100u);

    const StageOrderDTO prepared = stages.GetStageOrderDTOByPlayerStageNum(10);
    // A prepared number returns its real row, with its own flags instead of the made-up ones: 10
    // is even, so no ads, and divisible by 5, so it asks for the special stage.
    EXPECT_EQ(prepared.Id, 10);
    EXPECT_EQ(prepared.IsShowAds, 0);
    EXPECT_EQ(prepared.IsAskSpecialStageOnClear, 1);
}

TEST_F(StageTest, ARetryKeepsThePinnedStageAndTheQueueAndAResetForgetsOnlyTheStage)
{
    const int first = ChooseNormal(150);
    // Three different counters are set so that the reset further down shows which of them it
    // clears: retries and game overs go back to 0, while `OverPreparationCount` keeps its 7.
    stages.RetryCount = 2;
    stages.GameOverCount = 1;
    stages.OverPreparationCount = 7;
    // The retry: the same number, the stage still pinned.
    EXPECT_EQ(ChooseNormal(150), first);
    EXPECT_TRUE(stages.IsStageQueueContains(*stages.GetUnlockStageDTO(first)));

    stages.ResetNowStage();
    EXPECT_FALSE(stages.NowStageDTO);
    EXPECT_EQ(stages.RetryCount, 0);
    EXPECT_EQ(stages.GameOverCount, 0);
    EXPECT_EQ(stages.OverPreparationCount, 7);
    EXPECT_TRUE(stages.IsStageQueueContains(*stages.GetUnlockStageDTO(first)));
    // The next number avoids the stage just played.
    for (int stageNum = 151; stageNum < 154; ++stageNum)
    {
        EXPECT_NE(ChooseNormal(stageNum), first);
        stages.ResetNowStage();
    }
}

TEST_F(StageTest, OnlyStagesPreparedAfterTheThresholdAreMixedIn)
{
    std::vector<StageDTO> rows = stages.Stages();
    // Stage 150 has a stage row but no order row. It is not prepared and so never mixed in,
    // however high its number.
    rows.push_back({.Id = 101, .StageId = 150});
    ServiceEnvironment::SetRows(DBModel::I().Game.Stage, rows);
    struct Case
    {
        int StageId;
        bool Random;
    };
    // The threshold itself is excluded: with 20, stage 20 stays out and stage 21 is the first one
    // in.
    for (const Case& c : std::vector<Case>{{1, false}, {20, false}, {21, true}, {100, true}, {150, false}})
    {
        EXPECT_EQ(stages.IsStageOrderIsUnlockRandom(*stages.GetUnlockStageDTO(c.StageId)), c.Random) << c.StageId;
    }
    // Without the parameter every prepared stage is released.
    ServiceEnvironment::RemoveParameter("random_release_mix_stage_order");
    // A missing parameter acts like a threshold of 0, so stage 1 passes; stage 150 still fails for
    // want of an order row.
    EXPECT_TRUE(stages.IsStageOrderIsUnlockRandom(*stages.GetUnlockStageDTO(1)));
    EXPECT_FALSE(stages.IsStageOrderIsUnlockRandom(*stages.GetUnlockStageDTO(150)));
}

TEST_F(StageTest, AnExhaustedPoolFirstIgnoresTheQueueThenTheThreshold)
{
    // Only 98-100 are released, and all of them were just played.
    ServiceEnvironment::SetParameter("random_release_mix_stage_order", 97);
    for (int id : {98, 99, 100})
    {
        stages.SetStageQueue(*stages.GetUnlockStageDTO(id));
    }
    std::set<int> drawn;
    for (int seed = 0; seed < 50; ++seed)
    {
        const auto stage = stages.RandomUnlockStageDTO(seed);
        ASSERT_TRUE(stage);
        drawn.insert(stage->StageId);
    }
    EXPECT_EQ(drawn, (std::set<int>{98, 99, 100}));
    // Each draw finds its three candidates all queued, logs that once and draws from them anyway,
    // hence 50 errors for 50 seeds.
    EXPECT_EQ(environment.Errors().size(), 50u);

    // Nothing after the threshold: any stage.
    environment.ClearLines();
    ServiceEnvironment::SetParameter("random_release_mix_stage_order", 1000);
    drawn.clear();
    for (int seed = 0; seed < 200; ++seed)
    {
        // The numbers start at 1000, past the prepared rows, so each call really draws.
        drawn.insert(stages.GetUnlockStageDTOByOrder(stages.GetStageOrderDTOByPlayerStageNum(1000 + seed))->StageId);
    }
    EXPECT_GT(drawn.size(), 50u);
    EXPECT_LT(*drawn.begin(), 21);
    // Each of the 200 draws falls back twice, first without the queue and then without the
    // threshold, and logs an error for both.
    EXPECT_EQ(environment.Errors().size(), 400u);

    // No stages at all: nothing to give, said once.
    environment.ClearLines();
    ServiceEnvironment::SetRows(DBModel::I().Game.Stage, std::vector<StageDTO>{});
    // Number 5 still has its order row, but with the stage table empty neither the lookup nor the
    // draw finds a stage. The result is empty and must be checked before use.
    EXPECT_FALSE(stages.GetUnlockStageDTOByOrder(stages.GetStageOrderDTOByPlayerStageNum(5)));
    EXPECT_EQ(environment.Errors().size(), 1u);
}

TEST_F(StageTest, SpecialStagesFollowTheirOwnRowsQueueAndThreshold)
{
    ASSERT_TRUE(stages.FetchSpecialStageOrder(3));
    EXPECT_EQ(stages.FetchSpecialStage(stages.FetchSpecialStageOrder(3)->StageId)->ContentId, 2003);
    EXPECT_EQ(stages.GetUnlockStageSpecialDTO(4)->ContentId, 2004);
    // Unlike a normal number, a special number past the rows gets no made-up order row; the caller
    // has to handle the empty result and draw by itself.
    EXPECT_FALSE(stages.FetchSpecialStageOrder(11));
    EXPECT_FALSE(stages.FetchSpecialStage(11));
    EXPECT_FALSE(stages.IsStageSpecialOrderIsUnlockRandom(*stages.FetchSpecialStage(5)));
    EXPECT_TRUE(stages.IsStageSpecialOrderIsUnlockRandom(*stages.FetchSpecialStage(6)));

    // Order numbers past the rows draw from 6-10, avoiding the last two drawn; the normal queue is untouched.
    std::vector<int> chosen;
    for (int order = 11; order < 40; ++order)
    {
        // Five stages are released and at most two are queued, so at least three candidates remain
        // and no fallback is needed; the empty error list at the end confirms it.
        const auto special = stages.RandomUnlockStageSpecialDTO(order);
        ASSERT_TRUE(special);
        EXPECT_GE(special->StageId, 6);
        // The second condition keeps the index in range in the first two rounds, when fewer than
        // two stages have been chosen.
        for (size_t back = 1; back <= 2 && back <= chosen.size(); ++back)
        {
            EXPECT_NE(special->StageId, chosen[chosen.size() - back]) << order;
        }
        // The repeat must come before the stage is queued, because afterwards the same seed could
        // no longer return it.
        EXPECT_EQ(special->StageId, stages.RandomUnlockStageSpecialDTO(order)->StageId);
        stages.SetStageSpecialQueue(*special);
        chosen.push_back(special->StageId);
    }
    // The normal stage with the same id is looked up, which shows that the two queues do not share
    // their entries.
    EXPECT_FALSE(stages.IsStageQueueContains(*stages.GetUnlockStageDTO(chosen.back())));
    EXPECT_TRUE(stages.IsStageSpecialQueueContains(*stages.FetchSpecialStage(chosen.back())));
    EXPECT_TRUE(environment.Errors().empty()) << environment.AllErrors();
}

TEST_F(StageTest, TheBoardLayoutAndLooksOfAStageComeFromItsRowsInTableOrder)
{
    std::vector<data::game::StageContentDTO> contents;
    for (int i = 0; i < 9; ++i)
    {
        // Content 1007 gets rows 0, 2, 4, 6, 7, 8; others are interleaved.
        const int content = (i % 2 == 0 || i > 6) ? 1007 : 1008;
        // The first and last pieces carry the row index, so a board row shows where it came from
        // and that its eight pieces are in order: index 7 gives 7, then 2 to 7, then 107.
        contents.push_back({.Id = i + 1,
                            .ContentId = content,
                            .Piece1 = i,
                            .Piece2 = 2,
                            .Piece3 = 3,
                            .Piece4 = 4,
                            .Piece5 = 5,
                            .Piece6 = 6,
                            .Piece7 = 7,
                            .Piece8 = 100 + i});
    }
    ServiceEnvironment::SetRows(DBModel::I().Game.StageContent, contents);
    const auto board = stages.FetchStageContents(*stages.GetUnlockStageDTO(7));
    ASSERT_EQ(board.size(), 6u);
    const std::vector<int> firsts = {0, 2, 4, 6, 7, 8};
    for (size_t i = 0; i < board.size(); ++i)
    {
        EXPECT_EQ(board[i], (StageService::ContainerContent{firsts[i], 2, 3, 4, 5, 6, 7, 100 + firsts[i]}));
    }
    // Stage 9 points to content 1009 and special stage 1 to 2001. Neither has rows, and the result
    // is an empty board, not an error value.
    EXPECT_TRUE(stages.FetchStageContents(*stages.GetUnlockStageDTO(9)).empty());
    EXPECT_TRUE(stages.FetchStageContents(*stages.FetchSpecialStage(1)).empty());

    // Position 1 is there twice under different names, and the first row wins. Stage 7 reaches it
    // because 7 % 3 is 1, and the special stages all use it.
    ServiceEnvironment::SetRows(DBModel::I().Game.StagePosition,
                                std::vector<data::game::StagePositionDTO>{
                                    {.Id = 1, .PositionId = 1, .PositionName = "Rack3", .MaterialChangeSetId = 4},
                                    {.Id = 2, .PositionId = 1, .PositionName = "Later", .MaterialChangeSetId = 5},
                                    {.Id = 3, .PositionId = 2, .PositionName = "Rack4", .MaterialChangeSetId = 0},
                                });
    ServiceEnvironment::SetRows(DBModel::I().Game.StagePositionRow,
                                std::vector<data::game::StagePositionRowDTO>{
                                    {.Id = 1, .PositionName = "Rack3", .PositionX = 1},
                                    {.Id = 2, .PositionName = "rack3", .PositionX = 2},
                                    {.Id = 3, .PositionName = "Rack4", .PositionX = 3},
                                    {.Id = 4, .PositionName = "Rack3", .PositionX = 4},
                                });
    ServiceEnvironment::SetRows(DBModel::I().Game.StageMaterialChangeSet,
                                std::vector<data::game::StageMaterialChangeSetDTO>{
                                    {.Id = 1, .MaterialChangeSetId = 4, .MaterialKey = "Rack"},
                                    {.Id = 2, .MaterialChangeSetId = 5, .MaterialKey = "Floor"},
                                    {.Id = 3, .MaterialChangeSetId = 4, .MaterialKey = "Wall"},
                                });
    const auto position = stages.FetchStagePosition(*stages.GetUnlockStageDTO(7));
    ASSERT_TRUE(position);
    EXPECT_EQ(position->PositionName, "Rack3");
    EXPECT_EQ(stages.FetchStagePosition(*stages.FetchSpecialStage(1))->PositionName, "Rack3");
    EXPECT_FALSE(stages.FetchStagePosition(*stages.GetUnlockStageDTO(9)));
    // The plain number is a position id here, not a stage number; no row has position 9.
    EXPECT_FALSE(stages.FetchStagePosition(9));

    const auto rows = stages.FetchStagePositionRows(position->PositionName);
    // The name is compared with its case, so the "rack3" row with position 2 is left out and the
    // rows with 1 and 4 remain, in table order.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].PositionX, 1);
    EXPECT_EQ(rows[1].PositionX, 4);
    const auto materials = stages.FetchStageMaterialChangeSet(position->MaterialChangeSetId);
    // The row of set 5 lies between the two rows of set 4 and is skipped without upsetting their
    // order.
    ASSERT_EQ(materials.size(), 2u);
    EXPECT_EQ(materials[0].MaterialKey, "Rack");
    EXPECT_EQ(materials[1].MaterialKey, "Wall");
    EXPECT_TRUE(stages.FetchStageMaterialChangeSet(0).empty());
}

TEST_F(StageTest, TheClearWordIsOneOfTheTableOrNothingForAnEmptyTable)
{
    ServiceEnvironment::SetRows(DBModel::I().Game.StageClearWord, std::vector<data::game::StageClearWordDTO>{});
    EXPECT_FALSE(stages.FetchRandomStageClearWord());

    ServiceEnvironment::SetRows(DBModel::I().Game.StageClearWord,
                                std::vector<data::game::StageClearWordDTO>{{.Id = 1, .StageClearWord = "Great!"},
                                                                           {.Id = 2, .StageClearWord = "Superb!"}});
    std::set<std::string> words;
    for (int i = 0; i < 100; ++i)
    {
        // An empty result would put an empty string into the set and fail the comparison below.
        // With an even draw, the chance that 100 tries miss one of the two words is negligible.
        words.insert(stages.FetchRandomStageClearWord().value_or(""));
    }
    EXPECT_EQ(words, (std::set<std::string>{"Great!", "Superb!"}));
}
