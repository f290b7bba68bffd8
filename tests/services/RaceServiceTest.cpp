/*
 * Checks RaceService, which runs a timed race between the player and four computer opponents.
 * StartRace draws the opponents and their names from the master tables and saves them with the
 * start time. After that, the opponents' points, the remaining time and the end of the race are
 * worked out from the device clock when asked for, so the tests assign a new time and ask again.
 * Master rows are replaced in the shared DBModel, and RefreshCache must follow before the service
 * relies on them.
 */
#include "services/RaceService.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/models/DBModel.h"
#include "framework/DateTime.h"
#include "framework/LKTimeUtil.h"
#include "services/DebugService.h"
#include "services/ServiceFixtures.h"

using data::DBModel;
using data::game::NpcNameDTO;
using data::game::RaceDTO;
using data::game::RaceNpcDTO;
using service_tests::ServiceEnvironment;
using services::RaceService;

namespace
{

constexpr int64_t Start = 1'700'000'000;

struct RaceTest : testing::Test
{
    void SetUp() override
    {
        environment.Start();
        // The lambda reads now at each call, so assigning to it moves the clock. It holds this,
        // which is why TearDown has to install another clock before the fixture is gone.
        framework::LKTimeUtil::SetDeviceClock([this] { return framework::DateTime::FromUnixSeconds(now); });
        // Race 1 is the ordinary one: 24 hours to reach 100 points. Race 2 is short, race 3 has a
        // term too long for int64_t in seconds, and race 4 has its goal at 0.
        ServiceEnvironment::SetRows(
            DBModel::I().Game.Race,
            std::vector<RaceDTO>{
                {.Id = 1, .RaceId = 1, .TermHours = 24, .GoalPoints = 100, .NormalStageClearPoints = 10},
                {.Id = 2, .RaceId = 2, .TermHours = 1, .GoalPoints = 50},
                {.Id = 3, .RaceId = 3, .TermHours = 1e30f, .GoalPoints = 100},
                {.Id = 4, .RaceId = 4, .TermHours = 1, .GoalPoints = 0},
            });
        SetOpponents({{10, 0.5f}, {10, 0.5f}, {10, 0.5f}, {10, 0.5f}});
        ServiceEnvironment::SetRows(DBModel::I().Game.NpcName, std::vector<NpcNameDTO>{{.Id = 1, .Name = "Aki"},
                                                                                       {.Id = 2, .Name = "Bo"},
                                                                                       {.Id = 3, .Name = "Cai"},
                                                                                       {.Id = 4, .Name = "Dee"},
                                                                                       {.Id = 5, .Name = "Eun"},
                                                                                       {.Id = 6, .Name = "Fen"}});
        // SetOpponents refreshed the service before the names were replaced, so a second refresh
        // is needed.
        races.RefreshCache();
        environment.ClearLines();
    }
    void TearDown() override
    {
        framework::LKTimeUtil::SetDeviceClock([] { return framework::DateTime::LocalNow(); });
    }

    // Rate is the share of the term after which the opponent reaches the goal: 0.5 of 24 hours is
    // 43200 seconds. Above 1 the goal lies past the end.
    struct Opponent
    {
        int Initial;
        float Rate;
    };
    void SetOpponents(const std::vector<Opponent>& opponents)
    {
        std::vector<RaceNpcDTO> rows;
        for (const Opponent& opponent : opponents)
        {
            const int id = static_cast<int>(rows.size()) + 1;
            rows.push_back(
                {.Id = id, .RaceNpcNumber = id, .InitialPoints = opponent.Initial, .GoalTimeRate = opponent.Rate});
        }
        ServiceEnvironment::SetRows(DBModel::I().Game.RaceNpc, rows);
        races.RefreshCache();
    }
    // Sets each opponent's standing directly: it stays at these points.
    void PinOpponents(const std::vector<int>& points)
    {
        // Works on the cached rows of a started race and needs at least as many of them as there
        // are points, since the index is not checked.
        auto& participants = *DBModel::I().Player.PlayerRaceParticipant.Cache;
        for (size_t i = 0; i < points.size(); ++i)
        {
            participants[i].InitialPoints = points[i];
            // With the goal time equal to the start there is no climb left, so the initial points
            // are also the current ones.
            participants[i].GoaledAt = DBModel::I().Player.PlayerRace.Value()->StartedAt;
        }
    }

    ServiceEnvironment environment;
    RaceService& races = RaceService::I();
    int64_t now = Start;
};

} // namespace

TEST_F(RaceTest, AnOpponentClimbsInAStraightLineToTheGoalAtItsGoalTime)
{
    ASSERT_TRUE(races.StartRace(1));
    ASSERT_EQ(races.GetCurrentRaceNPCs().size(), 4u);
    for (const auto& npc : races.GetCurrentRaceNPCs())
    {
        EXPECT_EQ(npc.GoaledAt, Start + 43200);
        EXPECT_EQ(npc.InitialPoints, 10);
    }
    struct Moment
    {
        int64_t After;
        int Points;
        bool Ended;
    };
    // Points are 10 + 90 * elapsed / 43200, rounded down: 21600 gives 55, and 43199 gives 99.998,
    // so 99. Rounding up would end the race a second early.
    for (const Moment& m : std::vector<Moment>{
             {0, 10, false}, {21600, 55, false}, {43199, 99, false}, {43200, 100, true}, {90000, 100, true}})
    {
        now = Start + m.After;
        EXPECT_EQ(races.GetCurrentRaceNPCPoints(), std::vector<int>(4, m.Points)) << m.After;
        EXPECT_EQ(races.IsRaceEnded(), m.Ended) << m.After;
        EXPECT_EQ(races.IsRaceInProgress(), !m.Ended) << m.After;
    }
    now = Start + 21600;
    EXPECT_EQ(races.GetRaceRemainingSeconds(), 86400 - 21600);
}

TEST_F(RaceTest, AnOpponentWhoseGoalTimeIsPastTheEndStopsWhereItStandsAndTheTermEndsTheRace)
{
    // Rate 2 puts the goal at 7200 seconds, but the term is 3600. The climb stops with the term,
    // at 50 * 3600 / 7200 = 25 points.
    SetOpponents({{0, 2}, {0, 2}, {0, 2}, {0, 2}});
    ASSERT_TRUE(races.StartRace(2));
    now = Start + 3599;
    EXPECT_FALSE(races.IsRaceEnded());
    EXPECT_EQ(races.GetRaceRemainingSeconds(), 1);
    for (int64_t after : {3600, 7200, 100000})
    {
        now = Start + after;
        EXPECT_EQ(races.GetCurrentRaceNPCPoints(), std::vector<int>(4, 25)) << after;
        EXPECT_TRUE(races.IsRaceEnded());
        EXPECT_EQ(races.GetRaceRemainingSeconds(), 0);
    }
}

TEST_F(RaceTest, TheRankCountsOnlyOpponentsStrictlyAhead)
{
    ASSERT_TRUE(races.StartRace(1));
    races.SetCurrentRacePoint(40);
    struct Case
    {
        std::vector<int> Opponents;
        int Rank;
    };
    // The rank is 1 plus the number of opponents with more points than the player's 40. Ties do
    // not count: in the second case only 41 is ahead, which gives 2.
    for (const Case& c : std::vector<Case>{{{40, 12, 3, 40}, 1},
                                           {{41, 12, 3, 40}, 2},
                                           {{41, 99, 3, 40}, 3},
                                           {{41, 99, 45, 60}, 5},
                                           {{0, 0, 0, 0}, 1}})
    {
        PinOpponents(c.Opponents);
        EXPECT_EQ(races.GetCurrentRaceNPCPoints(), c.Opponents);
        EXPECT_EQ(races.GetCurrentPlayerRank(), c.Rank) << ::testing::PrintToString(c.Opponents);
    }
}

TEST_F(RaceTest, AnyoneAtTheGoalEndsTheRace)
{
    ASSERT_TRUE(races.StartRace(1));
    now = Start + 60;
    PinOpponents({10, 20, 30, 40});
    EXPECT_FALSE(races.IsRaceEnded());
    races.SetCurrentRacePoint(100);
    EXPECT_TRUE(races.IsRaceEnded());
    EXPECT_FALSE(races.IsRaceInProgress());
    // Puts the player below the goal again, so that only the opponent at 100 can end the race.
    races.SetCurrentRacePoint(99);
    PinOpponents({10, 20, 100, 40});
    EXPECT_TRUE(races.IsRaceEnded());
}

TEST_F(RaceTest, BeforeTheFirstRaceThereIsNothingToShow)
{
    EXPECT_FALSE(races.GetCurrentRaceDTO());
    EXPECT_EQ(races.GetRaceRemainingSeconds(), 0);
    EXPECT_FALSE(races.IsRaceInProgress());
    EXPECT_FALSE(races.IsRaceEnded());
    EXPECT_TRUE(races.GetCurrentRaceNPCPoints().empty());
    EXPECT_EQ(races.GetCurrentPlayerRank(), 1);
    ASSERT_TRUE(races.GetNextRaceDTO());
    EXPECT_EQ(races.GetNextRaceDTO()->NormalStageClearPoints, 10);
}

TEST_F(RaceTest, AClockSetBeforeTheStartLeavesTheRaceNeitherRunningNorEnded)
{
    ASSERT_TRUE(races.StartRace(1));
    now = Start - 100;
    EXPECT_FALSE(races.IsRaceInProgress());
    EXPECT_FALSE(races.IsRaceEnded());
    // Elapsed time below zero must not pull the opponents under their initial 10 points.
    EXPECT_EQ(races.GetCurrentRaceNPCPoints(), std::vector<int>(4, 10));

    // The debug offset moves every answer with it.
    now = Start;
    // The offset equals the 24 hour term, so the race is over at once. Switching it off brings the
    // race back, which shows that asking for the end does not store it.
    services::DebugService::SetManualDateTime(true, 86400);
    EXPECT_TRUE(races.IsRaceEnded());
    EXPECT_EQ(races.GetRaceRemainingSeconds(), 0);
    services::DebugService::SetManualDateTime(false, 86400);
    EXPECT_TRUE(races.IsRaceInProgress());
}

TEST_F(RaceTest, ANewRaceResetsThePlayerAndDrawsFourDistinctOpponentsAndNames)
{
    // Opponent n starts with n points and has rate 0.1 * n, so the initial points tell who was
    // drawn. One with 3 points must reach the goal after 86400 * 0.3 = 25920 seconds.
    SetOpponents({{1, 0.1f}, {2, 0.2f}, {3, 0.3f}, {4, 0.4f}, {5, 0.5f}, {6, 0.6f}});
    ASSERT_TRUE(races.StartRace(1));
    races.SetCurrentRacePoint(30);
    races.MarkAsViewedResult();
    // Rows from an earlier, longer table stay but drop out of the race.
    DBModel::I().Player.PlayerRaceParticipant.Add({.Id = 5, .Name = "Old", .IsActive = true});

    std::set<std::string> allNames;
    // With uniform, independent draws a given name is left out of a round with chance 1/3, so
    // after 20 rounds the chance that one of the six never appeared is about 2 in a billion.
    for (int round = 0; round < 20; ++round)
    {
        now += 1000;
        ASSERT_TRUE(races.StartRace(1));
        EXPECT_EQ(races.GetCurrentRacePoints(), 0);
        EXPECT_FALSE(races.IsViewedResult());
        const auto npcs = races.GetCurrentRaceNPCs();
        ASSERT_EQ(npcs.size(), 4u);
        std::set<std::string> names;
        std::set<int> initials;
        for (const auto& npc : npcs)
        {
            names.insert(npc.Name);
            initials.insert(npc.InitialPoints);
            // The goal time belongs to the same opponent as the initial points.
            EXPECT_EQ(npc.GoaledAt, now + static_cast<int64_t>(86400.0f * (0.1f * npc.InitialPoints)));
        }
        EXPECT_EQ(names.size(), 4u);
        EXPECT_EQ(initials.size(), 4u);
        allNames.insert(names.begin(), names.end());
    }
    EXPECT_EQ(allNames.size(), 6u);
    // Every start reuses the same four rows instead of adding new ones, so with the older fifth
    // row the table stays at five.
    EXPECT_EQ(DBModel::I().Player.PlayerRaceParticipant.Values().size(), 5u);
    EXPECT_FALSE(DBModel::I().Player.PlayerRaceParticipant.Values()[4].IsActive);

    // All of it is in the database.
    const auto active = races.GetCurrentRaceNPCs();
    // The copy in active was taken first. Reloading then replaces the cached rows, so the next
    // answers come from the database.
    ASSERT_TRUE(DBModel::I().Player.PlayerRace.Record2Cache());
    ASSERT_TRUE(DBModel::I().Player.PlayerRaceParticipant.Record2Cache());
    EXPECT_EQ(DBModel::I().Player.PlayerRace.Value()->StartedAt, now);
    EXPECT_EQ(DBModel::I().Player.PlayerRace.Value()->RaceId, 1);
    const auto stored = races.GetCurrentRaceNPCs();
    ASSERT_EQ(stored.size(), 4u);
    for (size_t i = 0; i < stored.size(); ++i)
    {
        EXPECT_EQ(stored[i].Name, active[i].Name);
        EXPECT_EQ(stored[i].GoaledAt, active[i].GoaledAt);
    }
}

TEST_F(RaceTest, ARaceThatCannotStartChangesNothing)
{
    ASSERT_TRUE(races.StartRace(2));
    races.SetCurrentRacePoint(12);
    const auto before = races.GetCurrentRaceNPCs();
    struct Case
    {
        std::string Name;
        int RaceId;
        int Opponents;
        int Names;
        std::string Error;
    };
    // Each case lacks one thing and has enough of the others, so exactly one known error is
    // expected.
    const std::vector<Case> cases = {
        {"unknown race", 9, 4, 4, "マスタに raceId = 9 のレース情報が存在しません"},
        {"three opponents", 1, 3, 6, "race_npc の数が足りません。マスタの行数=3, 必要な数=4"},
        {"three names", 1, 4, 3, "NPC の名前が足りません。NPC の名前の数=3, 必要な数=4"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Name);
        SetOpponents(std::vector<Opponent>(static_cast<size_t>(c.Opponents), Opponent{1, 0.5f}));
        std::vector<NpcNameDTO> names;
        for (int i = 1; i <= c.Names; ++i)
        {
            names.push_back({.Id = i, .Name = "N" + std::to_string(i)});
        }
        ServiceEnvironment::SetRows(DBModel::I().Game.NpcName, names);
        races.RefreshCache();
        environment.ClearLines();
        // Moves the clock so that a start time written by a refused start would show up as
        // different from Start.
        now += 10;
        EXPECT_FALSE(races.StartRace(c.RaceId));
        ASSERT_EQ(environment.Errors().size(), 1u);
        EXPECT_NE(environment.Errors()[0].find(c.Error), std::string::npos) << environment.Errors()[0];
        EXPECT_EQ(races.GetCurrentRaceDTO()->RaceId, 2);
        EXPECT_EQ(races.GetCurrentRacePoints(), 12);
        EXPECT_EQ(DBModel::I().Player.PlayerRace.Value()->StartedAt, Start);
        EXPECT_EQ(races.GetCurrentRaceNPCs().size(), before.size());
        EXPECT_EQ(races.GetCurrentRaceNPCs()[0].Name, before[0].Name);
    }
}

TEST_F(RaceTest, ARepeatedRaceIdKeepsItsFirstRow)
{
    ServiceEnvironment::SetRows(DBModel::I().Game.Race,
                                std::vector<RaceDTO>{{.Id = 1, .RaceId = 1, .TermHours = 24, .GoalPoints = 100},
                                                     {.Id = 2, .RaceId = 1, .TermHours = 2, .GoalPoints = 5}});
    races.RefreshCache();
    ASSERT_EQ(environment.Errors().size(), 1u);
    EXPECT_EQ(races.GetNextRaceDTO()->GoalPoints, 100);
}

TEST_F(RaceTest, ExtremeMasterValuesSaturateInsteadOfOverflowing)
{
    // A term far beyond the clock's range: the race simply never runs out.
    ASSERT_TRUE(races.StartRace(3));
    EXPECT_EQ(RaceService::TermSeconds(*races.GetCurrentRaceDTO()), std::numeric_limits<int64_t>::max());
    // The end time, Start plus the term, is capped at the maximum and the clock is then
    // subtracted, so the remainder falls short of the term by Start.
    EXPECT_EQ(races.GetRaceRemainingSeconds(), std::numeric_limits<int64_t>::max() - Start);
    for (const auto& npc : races.GetCurrentRaceNPCs())
    {
        EXPECT_EQ(npc.GoaledAt, std::numeric_limits<int64_t>::max());
    }
    now = Start + 1'000'000;
    EXPECT_EQ(races.GetCurrentRaceNPCPoints(), std::vector<int>(4, 10));
    EXPECT_TRUE(races.IsRaceInProgress());

    // A goal of 0 points: reached at the start.
    ASSERT_TRUE(races.StartRace(4));
    EXPECT_TRUE(races.IsRaceEnded());
    EXPECT_EQ(races.GetCurrentRaceNPCPoints(), std::vector<int>(4, 10));
    now += 900;
    // The opponents move down from 10 to 0 over half the term, 1800 seconds: 10 - 10 * 900 / 1800
    // = 5.
    EXPECT_EQ(races.GetCurrentRaceNPCPoints(), std::vector<int>(4, 5));
    now += 900;
    EXPECT_EQ(races.GetCurrentRaceNPCPoints(), std::vector<int>(4, 0));
}
