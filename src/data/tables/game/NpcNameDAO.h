// An opponent's name.
#pragma once

#include <string>
#include <string_view>

#include "data/tables/BaseDTO.h"
#include "data/tables/MasterDAO.h"

namespace data::game
{

// Reads the pool of names in `npc_name`, where the DAO binds a single text column and leaves `Id`
// without a binding of its own.
struct NpcNameDTO : MasterVO
{
    int Id = 0;
    std::string Name;
};

class NpcNameDAO : public MasterDAO<NpcNameDTO>
{
public:
    std::string_view TableName() const override { return "npc_name"; }

protected:
    void SetAllColumn() override { SetColumn("name", &NpcNameDTO::Name); }
};

} // namespace data::game
