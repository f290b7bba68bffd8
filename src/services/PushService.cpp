/*
 * Turns master push rows into local notifications and keeps the player's notification flags.
 * SetSubscribe passes the choice to PlayerService and registers the channel; SetLocalPush later
 * checks EnableNoti on the player row and schedules under that same channel id. A platform without
 * a notification service is a normal case: scheduling and cancelling then do nothing, while the
 * flags still work. No state is held here, so each call looks up the service and the player row
 * again.
 */
#include "services/PushService.h"

#include <limits>

#include <fmt/format.h>

#include "data/models/DBModel.h"
#include "engine/Log.h"
#include "framework/LKApplication.h"
#include "platform/sdk/Notifications.h"
#include "services/PlayerService.h"

namespace services
{
namespace
{

// Null when the platform was given no notification service.
platform::sdk::Notifications* Notifications()
{
    return framework::LKApplication::Sdk().Notifications.get();
}

} // namespace

void PushService::SetSubscribe(bool IsSubscribe)
{
    // Stored before the service is looked up, so the choice is kept even on a platform that has
    // none.
    PlayerService::I().SetNoti(IsSubscribe);
    platform::sdk::Notifications* notifications = Notifications();
    if (!notifications)
    {
        return;
    }
    notifications->RegisterChannel({.Id = std::string(ChannelId),
                                    .Name = std::string(ChannelTitle),
                                    .Description = std::string(ChannelDesc),
                                    .Importance = 4});
}

void PushService::SetLocalPush()
{
    const data::player::PlayerInfoDTO* player = data::DBModel::I().Player.PlayerInfo.Value();
    platform::sdk::Notifications* notifications = Notifications();
    if (!player || !player->EnableNoti || !notifications)
    {
        return;
    }
    // Read once, so that all rows count from the same instant: with now at 1000, rows with Time 60
    // and 3600 fire at 1060 and 4600.
    const int64_t now = framework::LKApplication::Device().Now().UnixSeconds;
    for (const data::game::PushDTO& push : data::DBModel::I().Game.Push.Values())
    {
        if (push.Time < 0)
        {
            engine::Log::Error(
                fmt::format("push: row {} fires {} seconds in the past; it is not scheduled", push.Id, -push.Time));
            continue;
        }
        notifications->Schedule({.ChannelId = std::string(ChannelId),
                                 .Title = push.Title,
                                 .Text = push.Desc,
                                 .SmallIcon = "icon_small",
                                 .Badge = 1,
                                 .FireAt = now + push.Time});
    }
}

void PushService::DeleteLocalPush()
{
    if (platform::sdk::Notifications* notifications = Notifications())
    {
        notifications->CancelAll();
    }
}

bool PushService::IsPushOnAppealed() const
{
    const data::player::PlayerInfoDTO* player = data::DBModel::I().Player.PlayerInfo.Value();
    return player && player->IsPushOnAppealed;
}

void PushService::SetIsPushOnAppealed(bool value)
{
    data::player::PlayerInfoDTO* player = data::DBModel::I().Player.PlayerInfo.Value();
    // Without a player row the value is dropped with no log line, and the getter goes on answering
    // false.
    if (!player)
    {
        return;
    }
    player->IsPushOnAppealed = value;
    data::DBModel::I().Player.PlayerInfo.SaveAll();
}

} // namespace services
