// An identifier per outside SDK and platform; only the Android column is read.
#pragma once

#include <string>
#include <string_view>

#include "data/tables/BaseDTO.h"
#include "data/tables/MasterDAO.h"

namespace data::game
{

struct SdkIdsDTO : MasterVO
{
    int Id = 0;
    std::string Keyword;
    std::string Ios;
    std::string Android;
};

class SdkIdsDAO : public MasterDAO<SdkIdsDTO>
{
public:
    std::string_view TableName() const override { return "sdk_ids"; }

protected:
    void SetAllColumn() override
    {
        SetColumn("keyword", &SdkIdsDTO::Keyword);
        SetColumn("ios", &SdkIdsDTO::Ios);
        SetColumn("android", &SdkIdsDTO::Android);
    }
};

} // namespace data::game
