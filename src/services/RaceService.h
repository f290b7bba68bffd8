// The timed race against four simulated opponents: starting one, and the standing at any moment. The
// player earns points by clearing stages; each opponent climbs in a straight line from its initial points
// to the goal, which it reaches at its own goal time. The race ends when its term has run out or anyone
// has reached the goal. The current race is `player_race` (one row) and its opponents the active rows of
// `player_race_participant`.
//
// Times are game-clock seconds (LKTimeUtil::GetNow), read at every call, so a jump of the clock changes
// every answer at once. Use it after the data model has opened the database: without the `player_race`
// row every call throws std::logic_error.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/tables/game/NpcNameDAO.h"
#include "data/tables/game/RaceDAO.h"
#include "data/tables/game/RaceNpcDAO.h"
#include "data/tables/player/PlayerRaceParticipantDAO.h"
#include "framework/Singleton.h"

namespace services
{

class RaceService : public framework::Singleton<RaceService>
{
public:
    static constexpr int NPCCount = 4;

    // After each master load. A race id that repeats keeps its first row, with an error line.
    void RefreshCache();

    // Always race 1.
    std::optional<data::game::RaceDTO> GetNextRaceDTO() const;
    // Starts the race now with four opponents and four names drawn at random. Changes nothing and gives
    // false, with an error line, for a race id that the master lacks or when it has too few opponents or
    // names.
    bool StartRace(int raceId);
    // The race that `player_race` names; empty before the first race.
    std::optional<data::game::RaceDTO> GetCurrentRaceDTO() const;
    int GetCurrentRacePoints() const;
    void SetCurrentRacePoint(int newValue);
    // Neither in progress nor ended while the clock reads a time before the start.
    bool IsRaceInProgress() const;
    bool IsRaceEnded() const;
    // Never below 0; 0 without a race.
    int64_t GetRaceRemainingSeconds() const;
    // The opponents of the current race, in table order.
    std::vector<data::player::PlayerRaceParticipantDTO> GetCurrentRaceNPCs() const;
    // One value per opponent, as GetCurrentRaceNPCs orders them; empty without a race.
    std::vector<int> GetCurrentRaceNPCPoints() const;
    // 1 + the opponents strictly ahead: a tie goes to the player.
    int GetCurrentPlayerRank() const;
    bool IsViewedResult() const;
    void MarkAsViewedResult();
    // `count` distinct rows (or names) in random order; all of them when there are fewer.
    std::vector<data::game::RaceNpcDTO> ChoiceRandomNPCs(int count) const;
    std::vector<std::string> ChoiceRandomNames(int count) const;

    // The length of a race in whole seconds: TermHours x 3600 in 32-bit float, truncated.
    static int64_t TermSeconds(const data::game::RaceDTO& race);

private:
    std::map<int, data::game::RaceDTO> _raceDTOs;
    std::vector<data::game::RaceNpcDTO> _raceNPCDTOs;
    std::vector<data::game::NpcNameDTO> _npcNameDTOs;
};

} // namespace services
