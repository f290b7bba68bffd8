// A group of tables that the data model runs one step over, table by table in a fixed order.
#pragma once

namespace data
{

class BaseModel
{
public:
    virtual ~BaseModel() = default;
    virtual void Init() {}
    // Loads every table of the group into its cache; false when a read did not finish.
    virtual bool CacheFromDB() { return true; }
};

} // namespace data
