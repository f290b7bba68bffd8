// Which stage the player plays next, and the master rows that describe it. Normal stages follow the
// prepared order of `stage_order`; past its rows, a stage is drawn from the released ones with a generator
// seeded by the stage number, avoiding the stages chosen most recently. Special stages follow the same
// scheme with their own tables. Reads the master caches at every call and writes nothing to the database.
//
// Everything here lives in memory only: after a restart the pinned stage is gone and the queues are empty.
#pragma once

#include <array>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/game/StageContentDAO.h"
#include "data/tables/game/StageDAO.h"
#include "data/tables/game/StageMaterialChangeSetDAO.h"
#include "data/tables/game/StageOrderDAO.h"
#include "data/tables/game/StagePositionDAO.h"
#include "data/tables/game/StagePositionRowDAO.h"
#include "data/tables/game/StageSpecialDAO.h"
#include "data/tables/game/StageSpecialOrderDAO.h"
#include "framework/Singleton.h"

namespace services
{

class StageService : public framework::Singleton<StageService>
{
public:
    // One container of a stage's board, from the bottom (Piece1) up: piece kinds, 0 for no piece.
    using ContainerContent = std::array<int, 8>;

    // The normal stage chosen for the current stage number, kept across retries and reloads of the stage.
    std::optional<data::game::StageDTO> NowStageDTO;
    // On the current stage.
    int GameOverCount = 0;
    int RetryCount = 0;
    // Normal clears beyond the prepared rows, and special clears without an order row.
    int OverPreparationCount = 0;
    int OverPreparationSpecialCount = 0;

    const std::vector<data::game::StageDTO>& Stages() const;
    const std::vector<data::game::StageOrderDTO>& StageOrders() const;
    const std::vector<data::game::StageContentDTO>& StageContents() const;
    const std::vector<data::game::StagePositionDTO>& StagePositions() const;
    const std::vector<data::game::StageSpecialDTO>& StageSpecials() const;
    const std::vector<data::game::StageSpecialOrderDTO>& StageSpecialOrders() const;

    // Past the prepared rows, a row made up for the number (not stored): ads on, nothing else.
    data::game::StageOrderDTO GetStageOrderDTOByPlayerStageNum(int currentStageNum) const;
    // The prepared stage of that order row, else one drawn at random with the stage number as seed. Empty
    // only when the `stage` table is.
    std::optional<data::game::StageDTO> GetUnlockStageDTOByOrder(const data::game::StageOrderDTO& orderEntity) const;
    std::optional<data::game::StageDTO> GetUnlockStageDTO(int stageId) const;
    // A released stage not in the recent queue; without a seed, seeded from the clock. When none is left
    // the queue is ignored, and then the release threshold too, each with an error line: the master data
    // lacks released stages. Empty only when the `stage` table is.
    std::optional<data::game::StageDTO> RandomUnlockStageDTO(std::optional<int> seed) const;
    // Keeps the last random_stage_queue_count + 1 chosen stages.
    void SetStageQueue(const data::game::StageDTO& stage);
    bool IsStageQueueContains(const data::game::StageDTO& stage) const;
    // Prepared after random_release_mix_stage_order, so that the early stages never come back.
    bool IsStageOrderIsUnlockRandom(const data::game::StageDTO& stage) const;

    std::optional<data::game::StageSpecialOrderDTO> FetchSpecialStageOrder(int stageOrder) const;
    std::optional<data::game::StageSpecialDTO> FetchSpecialStage(int stageId) const;
    std::optional<data::game::StageSpecialDTO> GetUnlockStageSpecialDTO(int stageId) const;
    // The special twin of RandomUnlockStageDTO, with its own queue and threshold.
    std::optional<data::game::StageSpecialDTO> RandomUnlockStageSpecialDTO(std::optional<int> seed) const;
    // Keeps the last random_stage_special_queue_count + 1 randomly chosen special stages.
    void SetStageSpecialQueue(const data::game::StageSpecialDTO& stage);
    bool IsStageSpecialQueueContains(const data::game::StageSpecialDTO& stage) const;
    bool IsStageSpecialOrderIsUnlockRandom(const data::game::StageSpecialDTO& stage) const;

    // Forgets the pinned stage and the counts of the current stage; the queues and the over-preparation
    // counts stay.
    void ResetNowStage();

    // One entry per `stage_content` row of the stage's content, in table order.
    std::vector<ContainerContent> FetchStageContents(const data::game::StageDTO& dto) const;
    std::vector<ContainerContent> FetchStageContents(const data::game::StageSpecialDTO& dto) const;
    std::optional<data::game::StagePositionDTO> FetchStagePosition(const data::game::StageDTO& dto) const;
    std::optional<data::game::StagePositionDTO> FetchStagePosition(const data::game::StageSpecialDTO& dto) const;
    std::optional<data::game::StagePositionDTO> FetchStagePosition(int positionId) const;
    std::vector<data::game::StagePositionRowDTO> FetchStagePositionRows(std::string_view positionName) const;
    std::vector<data::game::StageMaterialChangeSetDTO> FetchStageMaterialChangeSet(int materialChangeSetId) const;
    // Drawn with the shared random generator; empty when the table is.
    std::optional<std::string> FetchRandomStageClearWord() const;

private:
    std::vector<ContainerContent> FetchContents(int contentId) const;

    std::deque<int> _stageQueue;
    std::deque<int> _stageSpecialQueue;
};

} // namespace services
