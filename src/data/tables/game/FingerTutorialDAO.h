// A normal stage that shows a finger tutorial, and its sequence.
#pragma once

#include <string>
#include <string_view>

#include "data/tables/BaseDTO.h"
#include "data/tables/MasterDAO.h"

namespace data::game
{

struct FingerTutorialDTO : MasterVO
{
    int Id = 0;
    int StageId = 0;
    int SequenceId = 0;
};

class FingerTutorialDAO : public MasterDAO<FingerTutorialDTO>
{
public:
    std::string_view TableName() const override { return "finger_tutorial"; }

protected:
    void SetAllColumn() override
    {
        SetColumn("stage_id", &FingerTutorialDTO::StageId);
        SetColumn("sequence_id", &FingerTutorialDTO::SequenceId);
    }
};

} // namespace data::game
