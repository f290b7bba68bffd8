// Small serialisable containers: a key-value pair, and a list of pairs read as a dictionary.
#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <vector>

namespace framework
{

template <class TKey, class TValue>
struct KeyAndValue
{
    TKey Key{};
    TValue Value{};
};

template <class TKey, class TValue, class Type = KeyAndValue<TKey, TValue>>
class TableBase
{
public:
    std::vector<Type> list;

    // Built once from `list`; a repeated key is an error, as adding it to a dictionary twice is.
    const std::map<TKey, TValue>& GetTable()
    {
        if (!table)
        {
            std::map<TKey, TValue> made;
            for (const Type& row : list)
            {
                if (!made.emplace(row.Key, row.Value).second)
                {
                    throw std::invalid_argument("an item with the same key has already been added");
                }
            }
            table = std::move(made);
        }
        return *table;
    }
    const std::vector<Type>& GetList() const { return list; }

private:
    std::optional<std::map<TKey, TValue>> table;
};

} // namespace framework
