/*
 * Answers stage questions by scanning the cached master tables at call time, so reloaded rows
 * count from the next call without a refresh here. For a normal stage, the order row from
 * GetStageOrderDTOByPlayerStageNum goes to GetUnlockStageDTOByOrder, which falls back to
 * RandomUnlockStageDTO and its Draw helper. Special stages share the Draw, IsReleased and Enqueue
 * helpers with their own tables and keys. Drawing only reads the recent queues: the caller must
 * report the chosen stage through SetStageQueue or SetStageSpecialQueue, or that stage stays
 * eligible.
 */
#include "services/StageService.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "data/models/DBModel.h"
#include "engine/Log.h"
#include "framework/SeededRandom.h"
#include "framework/SequenceExt.h"
#include "services/ParameterService.h"

namespace services
{
namespace
{

constexpr std::string_view ReleaseMixStageOrderKey = "random_release_mix_stage_order";
constexpr std::string_view ReleaseMixStageSpecialOrderKey = "random_release_mix_stage_special_order";
constexpr std::string_view StageQueueCountKey = "random_stage_queue_count";
constexpr std::string_view StageSpecialQueueCountKey = "random_stage_special_queue_count";

data::GameMasterModel& Game()
{
    return data::DBModel::I().Game;
}

// Returns a copy of the first match in table order, so later duplicates are never seen and the
// result does not depend on the table staying loaded.
template <class Row>
std::optional<Row> FirstWhere(const std::vector<Row>& rows, auto matches)
{
    for (const Row& row : rows)
    {
        if (matches(row))
        {
            return row;
        }
    }
    return std::nullopt;
}

// The order numbers of the prepared rows that come after the release threshold.
template <class OrderRow>
std::set<int> ReleasedOrders(const std::vector<OrderRow>& orders, std::string_view thresholdKey)
{
    const float threshold = ParameterService::I().GetParam(thresholdKey);
    std::set<int> released;
    for (const OrderRow& order : orders)
    {
        // The comparison is strict: with a threshold of 30, order 30 is left out and 31 is the
        // first one released.
        if (threshold < static_cast<float>(order.StageId))
        {
            released.insert(order.StageId);
        }
    }
    return released;
}

// A stage without an order row counts as not released, however high its number. With a threshold
// of 30, stage 40 passes only if the order table has a row 40.
template <class OrderRow>
bool IsReleased(int stageId, const std::vector<OrderRow>& orders, std::string_view thresholdKey)
{
    const std::optional<OrderRow> order =
        FirstWhere(orders, [stageId](const OrderRow& row) { return row.StageId == stageId; });
    return order && ParameterService::I().GetParam(thresholdKey) < static_cast<float>(order->StageId);
}

bool Contains(const std::deque<int>& queue, int stageId)
{
    return std::find(queue.begin(), queue.end(), stageId) != queue.end();
}

// The master data should always leave a released stage that was not played recently. When it does not, a
// stage is still given so that the game goes on: first a recent one, then one from before the threshold.
template <class Row>
std::optional<Row> Draw(const std::vector<Row>& rows, const std::set<int>& released, const std::deque<int>& queue,
                        std::optional<int> seed, std::string_view table)
{
    // Past this check the last fallback below finds at least one candidate, so the final index is
    // never taken from an empty list.
    if (rows.empty())
    {
        engine::Log::Error(fmt::format("{}: no stage to draw from; the table is empty", table));
        return std::nullopt;
    }
    // Pointers into rows avoid copying each candidate; they hold because rows does not change
    // during the call.
    std::vector<const Row*> candidates;
    auto collect = [&](auto passes)
    {
        for (const Row& row : rows)
        {
            if (passes(row))
            {
                candidates.push_back(&row);
            }
        }
        return !candidates.empty();
    };
    // A wider pass runs only when the one before left candidates empty, so the passes never mix.
    // With 31, 32 and 33 released and 31 and 33 queued, only 32 is offered; with all three queued,
    // the second pass offers all three again.
    if (!collect([&](const Row& row) { return released.contains(row.StageId) && !Contains(queue, row.StageId); }))
    {
        engine::Log::Error(
            fmt::format("{}: every released stage was played recently; the master data needs more of them", table));
        if (!collect([&](const Row& row) { return released.contains(row.StageId); }))
        {
            engine::Log::Error(
                fmt::format("{}: no stage comes after the release threshold; drawing from all of them", table));
            collect([](const Row&) { return true; });
        }
    }
    // The seed picks an index among the candidates, not a stage id. A seeded draw therefore
    // repeats only while the table, the threshold and the queue stay the same.
    framework::SeededRandom random = seed ? framework::SeededRandom(*seed) : framework::SeededRandom();
    return *candidates[static_cast<size_t>(random.Range(0, static_cast<int>(candidates.size())))];
}

// A queue count lowered by a master reload takes effect at the next choice.
void Enqueue(std::deque<int>& queue, int stageId, float count)
{
    // Trims before adding, so the queue may end one longer than count. With a count of 3 and 4
    // entries, the oldest goes and the new one makes 4 again; with a count of 0 only the newest
    // stays.
    while (!queue.empty() && static_cast<float>(queue.size()) > count)
    {
        queue.pop_front();
    }
    queue.push_back(stageId);
}

} // namespace

// This and the accessors below return references to the cached rows, so do not hold one across a
// master reload.
const std::vector<data::game::StageDTO>& StageService::Stages() const
{
    return Game().Stage.Values();
}

const std::vector<data::game::StageOrderDTO>& StageService::StageOrders() const
{
    return Game().StageOrder.Values();
}

const std::vector<data::game::StageContentDTO>& StageService::StageContents() const
{
    return Game().StageContent.Values();
}

const std::vector<data::game::StagePositionDTO>& StageService::StagePositions() const
{
    return Game().StagePosition.Values();
}

const std::vector<data::game::StageSpecialDTO>& StageService::StageSpecials() const
{
    return Game().StageSpecial.Values();
}

const std::vector<data::game::StageSpecialOrderDTO>& StageService::StageSpecialOrders() const
{
    return Game().StageSpecialOrder.Values();
}

data::game::StageOrderDTO StageService::GetStageOrderDTOByPlayerStageNum(int currentStageNum) const
{
    if (std::optional<data::game::StageOrderDTO> order =
            FirstWhere(StageOrders(), [currentStageNum](const auto& row) { return row.StageId == currentStageNum; }))
    {
        return *order;
    }
    // The made row carries the requested number in StageId, which GetUnlockStageDTOByOrder later
    // uses as the seed. Stage 250 without a row thus still leads to a seeded draw.
    data::game::StageOrderDTO made;
    made.StageId = currentStageNum;
    made.IsShowAds = 1;
    return made;
}

std::optional<data::game::StageDTO>
StageService::GetUnlockStageDTOByOrder(const data::game::StageOrderDTO& orderEntity) const
{
    const int stageNum = orderEntity.StageId;
    // A made-up row looks like a stored one, so the order table is asked again. Without this,
    // number 250 could pick a stage row 250 that no order row has prepared.
    const bool prepared =
        FirstWhere(StageOrders(), [stageNum](const auto& row) { return row.StageId == stageNum; }).has_value();
    if (prepared)
    {
        if (std::optional<data::game::StageDTO> stage = GetUnlockStageDTO(stageNum))
        {
            return stage;
        }
    }
    // Reached for a number without an order row, and also when the order row exists but its stage
    // is missing from the stage table.
    return RandomUnlockStageDTO(stageNum);
}

std::optional<data::game::StageDTO> StageService::GetUnlockStageDTO(int stageId) const
{
    return FirstWhere(Stages(), [stageId](const auto& row) { return row.StageId == stageId; });
}

std::optional<data::game::StageDTO> StageService::RandomUnlockStageDTO(std::optional<int> seed) const
{
    return Draw(Stages(), ReleasedOrders(StageOrders(), ReleaseMixStageOrderKey), _stageQueue, seed, "stage");
}

// Call it once per chosen stage: a repeated id is queued again and pushes an older stage out
// sooner.
void StageService::SetStageQueue(const data::game::StageDTO& stage)
{
    Enqueue(_stageQueue, stage.StageId, ParameterService::I().GetParam(StageQueueCountKey));
}

bool StageService::IsStageQueueContains(const data::game::StageDTO& stage) const
{
    return Contains(_stageQueue, stage.StageId);
}

bool StageService::IsStageOrderIsUnlockRandom(const data::game::StageDTO& stage) const
{
    return IsReleased(stage.StageId, StageOrders(), ReleaseMixStageOrderKey);
}

// The order number is matched against the StageId column, which doubles as the order number in the
// order tables.
std::optional<data::game::StageSpecialOrderDTO> StageService::FetchSpecialStageOrder(int stageOrder) const
{
    return FirstWhere(StageSpecialOrders(), [stageOrder](const auto& row) { return row.StageId == stageOrder; });
}

std::optional<data::game::StageSpecialDTO> StageService::FetchSpecialStage(int stageId) const
{
    return FirstWhere(StageSpecials(), [stageId](const auto& row) { return row.StageId == stageId; });
}

// Unlike GetUnlockStageDTOByOrder, this has no random fallback: on an empty result the caller has
// to turn to RandomUnlockStageSpecialDTO itself.
std::optional<data::game::StageSpecialDTO> StageService::GetUnlockStageSpecialDTO(int stageId) const
{
    return FetchSpecialStage(stageId);
}

std::optional<data::game::StageSpecialDTO> StageService::RandomUnlockStageSpecialDTO(std::optional<int> seed) const
{
    return Draw(StageSpecials(), ReleasedOrders(StageSpecialOrders(), ReleaseMixStageSpecialOrderKey),
                _stageSpecialQueue, seed, "stage_special");
}

void StageService::SetStageSpecialQueue(const data::game::StageSpecialDTO& stage)
{
    Enqueue(_stageSpecialQueue, stage.StageId, ParameterService::I().GetParam(StageSpecialQueueCountKey));
}

bool StageService::IsStageSpecialQueueContains(const data::game::StageSpecialDTO& stage) const
{
    return Contains(_stageSpecialQueue, stage.StageId);
}

bool StageService::IsStageSpecialOrderIsUnlockRandom(const data::game::StageSpecialDTO& stage) const
{
    return IsReleased(stage.StageId, StageSpecialOrders(), ReleaseMixStageSpecialOrderKey);
}

// The three go together, because clearing only the stage would carry its game overs and retries
// into the next one.
void StageService::ResetNowStage()
{
    NowStageDTO.reset();
    GameOverCount = 0;
    RetryCount = 0;
}

// Reads the whole table instead of stopping at the first match, because one content spans several
// rows. Three rows with the id give three containers; an unknown id gives an empty vector.
std::vector<StageService::ContainerContent> StageService::FetchContents(int contentId) const
{
    std::vector<ContainerContent> contents;
    for (const data::game::StageContentDTO& row : StageContents())
    {
        if (row.ContentId == contentId)
        {
            // The order of the pieces matters: Piece1 lands at index 0, the bottom of the
            // container.
            contents.push_back(
                {row.Piece1, row.Piece2, row.Piece3, row.Piece4, row.Piece5, row.Piece6, row.Piece7, row.Piece8});
        }
    }
    return contents;
}

std::vector<StageService::ContainerContent> StageService::FetchStageContents(const data::game::StageDTO& dto) const
{
    return FetchContents(dto.ContentId);
}

std::vector<StageService::ContainerContent>
StageService::FetchStageContents(const data::game::StageSpecialDTO& dto) const
{
    return FetchContents(dto.ContentId);
}

std::optional<data::game::StagePositionDTO> StageService::FetchStagePosition(const data::game::StageDTO& dto) const
{
    return FetchStagePosition(dto.PositionId);
}

std::optional<data::game::StagePositionDTO>
StageService::FetchStagePosition(const data::game::StageSpecialDTO& dto) const
{
    return FetchStagePosition(dto.PositionId);
}

std::optional<data::game::StagePositionDTO> StageService::FetchStagePosition(int positionId) const
{
    return FirstWhere(StagePositions(), [positionId](const auto& row) { return row.PositionId == positionId; });
}

// Rows are joined by name, not by id. The match is exact, including case, and a name without rows
// gives an empty vector.
std::vector<data::game::StagePositionRowDTO> StageService::FetchStagePositionRows(std::string_view positionName) const
{
    std::vector<data::game::StagePositionRowDTO> rows;
    for (const data::game::StagePositionRowDTO& row : Game().StagePositionRow.Values())
    {
        if (row.PositionName == positionName)
        {
            rows.push_back(row);
        }
    }
    return rows;
}

// A set may span several rows, so all matches are returned in table order; an unknown id gives an
// empty vector.
std::vector<data::game::StageMaterialChangeSetDTO>
StageService::FetchStageMaterialChangeSet(int materialChangeSetId) const
{
    std::vector<data::game::StageMaterialChangeSetDTO> rows;
    for (const data::game::StageMaterialChangeSetDTO& row : Game().StageMaterialChangeSet.Values())
    {
        if (row.MaterialChangeSetId == materialChangeSetId)
        {
            rows.push_back(row);
        }
    }
    return rows;
}

std::optional<std::string> StageService::FetchRandomStageClearWord() const
{
    const std::optional<data::game::StageClearWordDTO> row =
        framework::SequenceExt::RandomAt(Game().StageClearWord.Values());
    if (!row)
    {
        return std::nullopt;
    }
    return row->StageClearWord;
}

} // namespace services
