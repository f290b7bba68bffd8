// The design-event names whose once-only copy has already gone out on this installation, kept in the
// player table `player_analytics_sent_event` so that the rule holds across restarts.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "framework/Singleton.h"

namespace services
{

class AnalyticsSentEventService : public framework::Singleton<AnalyticsSentEventService>
{
public:
    // Reads the recorded names from the table's cache; once per start, after the database is open and
    // before the first event.
    void Init();
    bool HasSent(std::string_view eventName) const;
    void Add(const std::string& eventName);
    // Records the names not yet recorded, in order and each once, with one write for all of them; nothing
    // is written when every name was already there, nor while no database is open (the names then hold for
    // the run).
    void Add(const std::vector<std::string>& eventNames);

private:
    std::set<std::string, std::less<>> _sentEventsCache;
};

} // namespace services
