// One step of a finger-tutorial sequence; a sequence's steps run in table order.
#pragma once

#include <string>
#include <string_view>

#include "data/tables/BaseDTO.h"
#include "data/tables/MasterDAO.h"

namespace data::game
{

struct FingerTutorialStepDTO : MasterVO
{
    int Id = 0;
    int SequenceId = 0;
    int ContainerNumber = 0;
};

class FingerTutorialStepDAO : public MasterDAO<FingerTutorialStepDTO>
{
public:
    std::string_view TableName() const override { return "finger_tutorial_step"; }

protected:
    void SetAllColumn() override
    {
        SetColumn("sequence_id", &FingerTutorialStepDTO::SequenceId);
        SetColumn("container_number", &FingerTutorialStepDTO::ContainerNumber);
    }
};

} // namespace data::game
