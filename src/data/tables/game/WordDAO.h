// The screen texts by keyword.
#pragma once

#include <string>
#include <string_view>

#include "data/tables/BaseDTO.h"
#include "data/tables/MasterDAO.h"

namespace data::game
{

// Loads the `word` table as pairs of keyword and text, so that screens can refer to a text by its
// keyword instead of by a row number.
struct WordDTO : MasterVO
{
    int Id = 0;
    std::string Keyword;
    std::string Text;
};

class WordDAO : public MasterDAO<WordDTO>
{
public:
    std::string_view TableName() const override { return "word"; }

protected:
    void SetAllColumn() override
    {
        SetColumn("keyword", &WordDTO::Keyword);
        SetColumn("text", &WordDTO::Text);
    }
};

} // namespace data::game
