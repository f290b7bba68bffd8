/*
 * Records each notification call in the journal under "notifications" and mirrors the schedule in
 * memory. Schedule adds an entry to that list, and Cancel and CancelAll take entries out. FireAt
 * is recorded and stored but not compared with a clock here, so an entry stays listed until it is
 * cancelled.
 */
#include "platform/sdk/Notifications.h"

#include <algorithm>

namespace platform::sdk
{

DesktopNotifications::DesktopNotifications(std::shared_ptr<Journal> journal)
    : _journal(std::move(journal))
{
}

void DesktopNotifications::RegisterChannel(const NotificationChannel& channel)
{
    _journal->Write("notifications", "channel",
                    {{"id", channel.Id},
                     {"name", channel.Name},
                     {"description", channel.Description},
                     {"importance", channel.Importance}});
}

int DesktopNotifications::Schedule(const Notification& notification)
{
    // Ids count up from 1, and CancelAll doesn't reset the counter, so an id from before it can't
    // match a later notification.
    const int id = _nextId++;
    _journal->Write("notifications", "schedule",
                    {{"id", id},
                     {"channel", notification.ChannelId},
                     {"title", notification.Title},
                     {"text", notification.Text},
                     {"icon", notification.SmallIcon},
                     {"badge", notification.Badge},
                     {"fireAt", notification.FireAt}});
    _scheduled.emplace_back(id, notification);
    return id;
}

void DesktopNotifications::Cancel(int id)
{
    // An id that isn't in the list is still journalled; the erase then removes nothing.
    _journal->WriteValue("notifications", "cancel", id);
    std::erase_if(_scheduled, [id](const auto& entry) { return entry.first == id; });
}

void DesktopNotifications::CancelAll()
{
    _journal->Write("notifications", "cancelAll");
    _scheduled.clear();
}

} // namespace platform::sdk
