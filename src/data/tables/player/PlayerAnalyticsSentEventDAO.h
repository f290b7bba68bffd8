// The once-only analytics events already sent, one row per event name.
#pragma once

#include <string>
#include <string_view>

#include "data/tables/BaseDTO.h"
#include "data/tables/PlayerBaseDAO.h"

namespace data::player
{

struct PlayerAnalyticsSentEventDTO : PlayerBaseDTO
{
    int Id = 0;
    std::string EventName;
};

class PlayerAnalyticsSentEventDAO : public PlayerBaseDAO<PlayerAnalyticsSentEventDTO>
{
public:
    std::string_view TableName() const override { return "player_analytics_sent_event"; }

protected:
    void SetAllColumn() override { SetColumn("event_name", &PlayerAnalyticsSentEventDTO::EventName); }
};

} // namespace data::player
