// A message for the clear popup.
#pragma once

#include <string>
#include <string_view>

#include "data/tables/BaseDTO.h"
#include "data/tables/MasterDAO.h"

namespace data::game
{

// Loads the messages of `stage_clear_word`, one text to a row; the table has no column bound here
// that would tie a message to a stage.
struct StageClearWordDTO : MasterVO
{
    int Id = 0;
    std::string StageClearWord;
};

class StageClearWordDAO : public MasterDAO<StageClearWordDTO>
{
public:
    std::string_view TableName() const override { return "stage_clear_word"; }

protected:
    void SetAllColumn() override { SetColumn("stage_clear_word", &StageClearWordDTO::StageClearWord); }
};

} // namespace data::game
