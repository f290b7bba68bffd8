/*
 * Keeps the sent names in an in-memory set beside the player table, so that HasSent is answered
 * from the set alone. Init replaces the set with the table's rows, and Add then extends set and
 * table together.
 */
#include "services/AnalyticsSentEventService.h"

#include "data/models/DBModel.h"

namespace services
{

void AnalyticsSentEventService::Init()
{
    _sentEventsCache.clear();
    for (const data::player::PlayerAnalyticsSentEventDTO& row :
         data::DBModel::I().Player.PlayerAnalyticsSentEvent.Values())
    {
        _sentEventsCache.insert(row.EventName);
    }
}

bool AnalyticsSentEventService::HasSent(std::string_view eventName) const
{
    // The set's std::less<> comparator lets a string_view be looked up without building a
    // std::string.
    return _sentEventsCache.find(eventName) != _sentEventsCache.end();
}

void AnalyticsSentEventService::Add(const std::string& eventName)
{
    Add(std::vector<std::string>{eventName});
}

void AnalyticsSentEventService::Add(const std::vector<std::string>& eventNames)
{
    data::player::PlayerAnalyticsSentEventDAO& table = data::DBModel::I().Player.PlayerAnalyticsSentEvent;
    std::vector<data::player::PlayerAnalyticsSentEventDTO> added;
    for (const std::string& name : eventNames)
    {
        // insert yields false for a name already in the set, whether recorded earlier or repeated
        // in this call: {A, B, A} on an empty set adds two rows.
        if (!_sentEventsCache.insert(name).second)
        {
            continue;
        }
        data::player::PlayerAnalyticsSentEventDTO row;
        row.Id = table.CreateIndex();
        row.EventName = name;
        table.Add(row);
        added.push_back(std::move(row));
    }
    // The creative scene plays without a database: there the names are remembered for the run only.
    if (!added.empty() && data::DBModel::I().IsInitialize())
    {
        table.Save(added);
    }
}

} // namespace services
