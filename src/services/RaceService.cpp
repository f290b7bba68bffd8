/*
 * Runs a race whose standing is computed on demand instead of being advanced by ticks. StartRace
 * stores the start time, the drawn opponents and their goal times; from then on only the player's
 * points and the viewed flag are written, and opponents' points, remaining time, rank and end of
 * race are derived from those rows, the cached master race and the clock. RefreshCache must have
 * run first, since StartRace and the race lookups read the cached master rows. Setters change the
 * live row through RaceRow and then persist it with WriteRaceRow.
 */
#include "services/RaceService.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "data/models/DBModel.h"
#include "engine/Log.h"
#include "framework/LKTimeUtil.h"
#include "framework/Saturating.h"
#include "framework/Utility.h"

namespace services
{
namespace
{

// Gives the live row, not a copy, so an assignment through the reference changes what later reads
// see at once; it reaches storage only with WriteRaceRow.
data::player::PlayerRaceDTO& RaceRow()
{
    data::player::PlayerRaceDTO* row = data::DBModel::I().Player.PlayerRace.Value();
    if (!row)
    {
        throw std::logic_error("player_race has no row: the database is not open");
    }
    return *row;
}

void WriteRaceRow()
{
    data::DBModel::I().Player.PlayerRace.SaveAll();
}

// The opponent's points at `now`: from its initial points at the start to the goal at its goal time, and no
// further than where it stands when the race ends.
int NpcPoints(const data::player::PlayerRaceParticipantDTO& npc, const data::game::RaceDTO& race, int64_t startedAt,
              int64_t now)
{
    const int64_t end = framework::SaturatedAdd(startedAt, RaceService::TermSeconds(race));
    // Clamping to the end freezes an opponent whose goal time lies beyond the race. With a term of
    // 3600 s, a goal time 7200 s after the start, 0 initial points and a goal of 100, it stops at
    // t = 0.5, which is 50 points, however late the call comes.
    const int64_t clamped = std::max(startedAt, std::min(now, end));
    const double t = framework::Utility::InverseLerpDouble(
        static_cast<double>(startedAt), static_cast<double>(npc.GoaledAt), static_cast<double>(clamped));
    // Rounding down keeps an opponent below the goal until it has fully reached it; rounding to
    // nearest would end the race early, as IsRaceEnded compares these values with GoalPoints.
    return static_cast<int>(
        std::floor(framework::Utility::LerpDouble(npc.InitialPoints, static_cast<double>(race.GoalPoints), t)));
}

} // namespace

int64_t RaceService::TermSeconds(const data::game::RaceDTO& race)
{
    const float seconds = race.TermHours * 60.0f * 60.0f;
    // A plain cast of a float outside the int64_t range is undefined behaviour, hence the
    // saturating conversion. A TermHours of 1.5 gives 5400.
    return framework::SaturatedTruncate<int64_t>(seconds);
}

void RaceService::RefreshCache()
{
    const data::GameMasterModel& game = data::DBModel::I().Game;
    std::map<int, data::game::RaceDTO> races;
    for (const data::game::RaceDTO& row : game.Race.Values())
    {
        // emplace leaves an existing key alone, which is what makes the first row win.
        if (!races.emplace(row.RaceId, row).second)
        {
            engine::Log::Error(fmt::format("race: race_id {} repeats in the row with id {}; the first row is used",
                                           row.RaceId, row.Id));
        }
    }
    // The map is filled aside and moved in whole, so races dropped from the master do not linger
    // from an earlier load.
    _raceDTOs = std::move(races);
    _raceNPCDTOs = game.RaceNpc.Values();
    _npcNameDTOs = game.NpcName.Values();
}

std::optional<data::game::RaceDTO> RaceService::GetNextRaceDTO() const
{
    const auto found = _raceDTOs.find(1);
    if (found == _raceDTOs.end())
    {
        return std::nullopt;
    }
    return found->second;
}

bool RaceService::StartRace(int raceId)
{
    // All three checks come before the first write, so a refused start leaves the previous race
    // and its opponents as they were. They also guarantee that both draws below return NPCCount
    // entries, which the indexing by i relies on.
    const auto found = _raceDTOs.find(raceId);
    if (found == _raceDTOs.end())
    {
        engine::Log::Error(fmt::format("マスタに raceId = {0} のレース情報が存在しません", raceId));
        return false;
    }
    if (_raceNPCDTOs.size() < NPCCount)
    {
        engine::Log::Error(
            fmt::format("race_npc の数が足りません。マスタの行数={0}, 必要な数={1}", _raceNPCDTOs.size(), NPCCount));
        return false;
    }
    if (_npcNameDTOs.size() < NPCCount)
    {
        engine::Log::Error(
            fmt::format("NPC の名前が足りません。NPC の名前の数={0}, 必要な数={1}", _npcNameDTOs.size(), NPCCount));
        return false;
    }
    const data::game::RaceDTO& race = found->second;
    const int64_t now = framework::LKTimeUtil::GetNow();

    data::player::PlayerRaceDTO& row = RaceRow();
    row.RaceId = raceId;
    row.CurrentRacePoints = 0;
    row.StartedAt = now;
    row.IsViewedResult = false;
    WriteRaceRow();

    const std::vector<data::game::RaceNpcDTO> npcs = ChoiceRandomNPCs(NPCCount);
    const std::vector<std::string> names = ChoiceRandomNames(NPCCount);

    data::player::PlayerRaceParticipantDAO& table = data::DBModel::I().Player.PlayerRaceParticipant;
    // Participant rows are reused from race to race; new ones are added only until there are
    // NPCCount of them, normally at the first race.
    while (table.Values().size() < NPCCount)
    {
        data::player::PlayerRaceParticipantDTO made;
        made.Id = table.CreateIndex();
        table.Add(made);
    }
    std::vector<data::player::PlayerRaceParticipantDTO>& participants = *table.Cache;
    for (size_t i = 0; i < participants.size(); ++i)
    {
        data::player::PlayerRaceParticipantDTO& participant = participants[i];
        // Surplus rows are kept but switched off, and GetCurrentRaceNPCs then leaves them out.
        if (i >= NPCCount)
        {
            participant.IsActive = false;
            continue;
        }
        participant.IsActive = true;
        participant.Name = names[i];
        participant.InitialPoints = npcs[i].InitialPoints;
        // GoalTimeRate is the share of the term that the opponent needs: with 2 hours and a rate
        // of 0.5 it reaches the goal 3600 s after the start. A rate above 1 puts the goal time
        // after the end, so that opponent never finishes.
        const float toGoal = race.TermHours * 60.0f * 60.0f * npcs[i].GoalTimeRate;
        participant.GoaledAt = framework::SaturatedAdd(now, framework::SaturatedTruncate<int64_t>(toGoal));
    }
    table.SaveAll();
    return true;
}

std::optional<data::game::RaceDTO> RaceService::GetCurrentRaceDTO() const
{
    // A stored race id that the cached master no longer has gives an empty result too, and the
    // callers treat that as no race.
    const auto found = _raceDTOs.find(RaceRow().RaceId);
    if (found == _raceDTOs.end())
    {
        return std::nullopt;
    }
    return found->second;
}

int RaceService::GetCurrentRacePoints() const
{
    return RaceRow().CurrentRacePoints;
}

void RaceService::SetCurrentRacePoint(int newValue)
{
    // Replaces the total instead of adding to it, with no upper limit at GoalPoints; a caller that
    // awards points must add them to GetCurrentRacePoints itself.
    RaceRow().CurrentRacePoints = newValue;
    WriteRaceRow();
}

bool RaceService::IsRaceInProgress() const
{
    // The first two tests are needed because IsRaceEnded also answers false without a race or
    // before the start, so its negation alone would report a race in progress in both cases.
    return GetCurrentRaceDTO() && framework::LKTimeUtil::GetNow() >= RaceRow().StartedAt && !IsRaceEnded();
}

bool RaceService::IsRaceEnded() const
{
    const std::optional<data::game::RaceDTO> race = GetCurrentRaceDTO();
    if (!race || framework::LKTimeUtil::GetNow() < RaceRow().StartedAt)
    {
        return false;
    }
    // The term and the player's own points are tested first, which spares computing the opponents'
    // points when either already settles it. Reaching GoalPoints exactly counts as finished.
    if (GetRaceRemainingSeconds() <= 0 || GetCurrentRacePoints() >= race->GoalPoints)
    {
        return true;
    }
    const std::vector<int> points = GetCurrentRaceNPCPoints();
    return std::any_of(points.begin(), points.end(), [&](int value) { return value >= race->GoalPoints; });
}

int64_t RaceService::GetRaceRemainingSeconds() const
{
    const std::optional<data::game::RaceDTO> race = GetCurrentRaceDTO();
    if (!race)
    {
        return 0;
    }
    const int64_t end = framework::SaturatedAdd(RaceRow().StartedAt, TermSeconds(*race));
    // Only the lower side is limited. If the clock is set back before the start, the result
    // exceeds the term: start 1000, term 3600 and now 400 give 4200.
    return std::max<int64_t>(0, framework::SaturatedSub(end, framework::LKTimeUtil::GetNow()));
}

std::vector<data::player::PlayerRaceParticipantDTO> RaceService::GetCurrentRaceNPCs() const
{
    std::vector<data::player::PlayerRaceParticipantDTO> active;
    for (const data::player::PlayerRaceParticipantDTO& row : data::DBModel::I().Player.PlayerRaceParticipant.Values())
    {
        if (row.IsActive)
        {
            active.push_back(row);
        }
    }
    return active;
}

std::vector<int> RaceService::GetCurrentRaceNPCPoints() const
{
    const std::optional<data::game::RaceDTO> race = GetCurrentRaceDTO();
    if (!race)
    {
        return {};
    }
    const int64_t startedAt = RaceRow().StartedAt;
    // The clock is read once for the whole list, so all opponents are compared at the same moment.
    const int64_t now = framework::LKTimeUtil::GetNow();
    std::vector<int> points;
    for (const data::player::PlayerRaceParticipantDTO& npc : GetCurrentRaceNPCs())
    {
        points.push_back(NpcPoints(npc, *race, startedAt, now));
    }
    return points;
}

int RaceService::GetCurrentPlayerRank() const
{
    const int player = GetCurrentRacePoints();
    const std::vector<int> points = GetCurrentRaceNPCPoints();
    // With opponents at 50, 30, 30 and 10 and the player at 30, only the 50 counts, so the rank is
    // 2.
    return 1 + static_cast<int>(std::count_if(points.begin(), points.end(), [&](int value) { return value > player; }));
}

bool RaceService::IsViewedResult() const
{
    return RaceRow().IsViewedResult;
}

void RaceService::MarkAsViewedResult()
{
    // Stays set until the next StartRace clears it.
    RaceRow().IsViewedResult = true;
    WriteRaceRow();
}

std::vector<data::game::RaceNpcDTO> RaceService::ChoiceRandomNPCs(int count) const
{
    // A copy is shuffled, so the cached master order is untouched.
    std::vector<data::game::RaceNpcDTO> shuffled = _raceNPCDTOs;
    framework::Utility::Shuffle(shuffled);
    // A negative count is raised to 0 before the cast, as it would otherwise become a huge size_t.
    // The min lets resize only shrink, so no blank opponents are appended.
    shuffled.resize(std::min(shuffled.size(), static_cast<size_t>(std::max(count, 0))));
    return shuffled;
}

std::vector<std::string> RaceService::ChoiceRandomNames(int count) const
{
    std::vector<data::game::NpcNameDTO> shuffled = _npcNameDTOs;
    framework::Utility::Shuffle(shuffled);
    std::vector<std::string> names;
    // Rows are drawn without repetition but names are not compared, so two master rows with the
    // same text can both be drawn.
    for (size_t i = 0; i < shuffled.size() && i < static_cast<size_t>(std::max(count, 0)); ++i)
    {
        names.push_back(shuffled[i].Name);
    }
    return names;
}

} // namespace services
