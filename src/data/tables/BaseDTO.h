// The roots of the row classes: master rows derive from MasterVO, player rows from PlayerBaseDTO. Both are
// empty; a row class is a plain record of public fields, the first an `int Id`.
#pragma once

namespace data
{

struct BaseDTO
{
};

struct MasterVO : BaseDTO
{
};

struct PlayerBaseDTO : BaseDTO
{
};

} // namespace data
