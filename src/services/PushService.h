// The local notifications of the master `push` table: scheduled when the app goes to the background, all
// cancelled when the game is in use again. They go through the platform's notification service.
#pragma once

#include <string_view>

#include "framework/Singleton.h"

namespace services
{

class PushService : public framework::Singleton<PushService>
{
public:
    static constexpr std::string_view ChannelId = "ear";
    static constexpr std::string_view ChannelTitle = "Gleamwick";
    static constexpr std::string_view ChannelDesc = "Gleamwick";

    // Stores whether notifications are allowed, then registers the channel (importance high).
    void SetSubscribe(bool IsSubscribe);
    // When the player allows notifications: one per `push` row, `Time` seconds from now on the device's
    // clock (not the game clock). A row with a negative time is skipped with an error line.
    void SetLocalPush();
    // Cancels every scheduled notification and takes away those on display.
    void DeleteLocalPush();
    bool IsPushOnAppealed() const;
    // Writes the player row.
    void SetIsPushOnAppealed(bool value);
    // Nothing: the desktop asks no permission.
    void PermitPush() {}
};

} // namespace services
