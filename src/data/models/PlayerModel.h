// The player tables, made on the device and kept for the life of the installation.
#pragma once

#include <vector>

#include "data/models/BaseModel.h"
#include "data/tables/player/PlayerAnalyticsDAO.h"
#include "data/tables/player/PlayerAnalyticsSentEventDAO.h"
#include "data/tables/player/PlayerInfoDAO.h"
#include "data/tables/player/PlayerRaceDAO.h"
#include "data/tables/player/PlayerRaceParticipantDAO.h"
#include "data/tables/player/PlayerSkinDAO.h"

namespace data
{

class PlayerModel : public BaseModel
{
public:
    player::PlayerInfoDAO PlayerInfo;
    player::PlayerAnalyticsDAO PlayerAnalytics;
    player::PlayerAnalyticsSentEventDAO PlayerAnalyticsSentEvent;
    player::PlayerSkinDAO PlayerSkin;
    player::PlayerRaceDAO PlayerRace;
    player::PlayerRaceParticipantDAO PlayerRaceParticipant;

    // Creates or migrates each table and gives a single-row table its row.
    void Init() override
    {
        for (PlayerTable* table : Tables())
        {
            table->Init();
        }
    }
    bool CacheFromDB() override
    {
        bool whole = true;
        for (PlayerTable* table : Tables())
        {
            whole = table->Record2Cache() && whole;
        }
        return whole;
    }

    // The tables in their creation and load order.
    std::vector<PlayerTable*> Tables()
    {
        return {&PlayerInfo, &PlayerAnalytics, &PlayerAnalyticsSentEvent,
                &PlayerSkin, &PlayerRace,      &PlayerRaceParticipant};
    }
};

} // namespace data
