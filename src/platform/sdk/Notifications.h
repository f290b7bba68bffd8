// Local notifications: a channel to post on, notifications scheduled for a time, and cancelling them. The
// desktop version journals each call and keeps the scheduled ones in a list; it shows nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdk/Journal.h"

namespace platform::sdk
{

struct NotificationChannel
{
    std::string Id;
    std::string Name;
    std::string Description;
    // 0 none to 5 urgent; 4 pops up with a sound.
    int Importance = 4;
};

struct Notification
{
    std::string ChannelId;
    std::string Title;
    std::string Text;
    // The name of an icon in the app's package.
    std::string SmallIcon;
    // The count on the app's icon; 0 for none.
    int Badge = 0;
    // Unix seconds of the device clock.
    std::int64_t FireAt = 0;
};

class Notifications
{
public:
    virtual ~Notifications() = default;

    // Registering an existing channel again updates it.
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // The notification's id, for Cancel.
    virtual int Schedule(const Notification& notification) = 0;
    virtual void Cancel(int id) = 0;
    // Cancels every scheduled notification and takes away those on display.
    virtual void CancelAll() = 0;
};

class DesktopNotifications final : public Notifications
{
public:
    explicit DesktopNotifications(std::shared_ptr<Journal> journal);

    void RegisterChannel(const NotificationChannel& channel) override;
    int Schedule(const Notification& notification) override;
    void Cancel(int id) override;
    void CancelAll() override;

    // Scheduled and not cancelled, by id.
    const std::vector<std::pair<int, Notification>>& Scheduled() const { return _scheduled; }

private:
    std::shared_ptr<Journal> _journal;
    std::vector<std::pair<int, Notification>> _scheduled;
    int _nextId = 1;
};

} // namespace platform::sdk
