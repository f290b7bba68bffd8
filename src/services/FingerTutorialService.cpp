/*
 * Joins two master tables in memory. RefreshCache indexes the tutorials by stage id and groups the
 * steps by sequence id; GetSteps then goes from the stage to its tutorial, and by that row's
 * SequenceId to the steps. Until RefreshCache has run, both maps are empty and no stage has steps.
 */
#include "services/FingerTutorialService.h"

#include <fmt/format.h>

#include "data/models/DBModel.h"
#include "engine/Log.h"

namespace services
{

void FingerTutorialService::RefreshCache()
{
    const data::GameMasterModel& game = data::DBModel::I().Game;
    std::map<int, data::game::FingerTutorialDTO> tutorials;
    for (const data::game::FingerTutorialDTO& row : game.FingerTutorial.Values())
    {
        // emplace leaves an existing entry alone: if ids 1 and 2 both name stage 5, id 1 stays and
        // id 2 is reported.
        if (!tutorials.emplace(row.StageId, row).second)
        {
            engine::Log::Error(
                fmt::format("finger_tutorial: stage_id {} repeats in the row with id {}; the first row is used",
                            row.StageId, row.Id));
        }
    }
    std::map<int, std::vector<data::game::FingerTutorialStepDTO>> steps;
    for (const data::game::FingerTutorialStepDTO& row : game.FingerTutorialStep.Values())
    {
        steps[row.SequenceId].push_back(row);
    }
    // The members are replaced only after both tables have been read, so an exception on the way
    // leaves the previous cache whole.
    _fingerTutorialDTOs = std::move(tutorials);
    _fingerTutorialStepDTOs = std::move(steps);
}

std::vector<data::game::FingerTutorialStepDTO> FingerTutorialService::GetSteps(int normalStageId,
                                                                               bool isSpecialStage) const
{
    // Without this exit a special stage would get the steps of whichever normal stage has the id
    // passed in.
    if (isSpecialStage)
    {
        return {};
    }
    const auto tutorial = _fingerTutorialDTOs.find(normalStageId);
    if (tutorial == _fingerTutorialDTOs.end())
    {
        return {};
    }
    const auto steps = _fingerTutorialStepDTOs.find(tutorial->second.SequenceId);
    return steps == _fingerTutorialStepDTOs.end() ? std::vector<data::game::FingerTutorialStepDTO>{} : steps->second;
}

} // namespace services
