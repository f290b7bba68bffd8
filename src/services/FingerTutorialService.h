// Which containers the finger tutorial points at, step by step, on the normal stages that have one (the
// master `finger_tutorial` and `finger_tutorial_step`). Special stages never have one.
#pragma once

#include <map>
#include <vector>

#include "data/tables/game/FingerTutorialDAO.h"
#include "data/tables/game/FingerTutorialStepDAO.h"
#include "framework/Singleton.h"

namespace services
{

class FingerTutorialService : public framework::Singleton<FingerTutorialService>
{
public:
    // After each master load. A stage listed twice keeps its first tutorial, with an error line.
    void RefreshCache();
    // The steps of the stage's tutorial in table order; none for a special stage, a stage without a
    // tutorial, or a tutorial without steps.
    std::vector<data::game::FingerTutorialStepDTO> GetSteps(int normalStageId, bool isSpecialStage) const;

private:
    std::map<int, data::game::FingerTutorialDTO> _fingerTutorialDTOs;
    std::map<int, std::vector<data::game::FingerTutorialStepDTO>> _fingerTutorialStepDTOs;
};

} // namespace services
