// What only the platform knows about the device, asked of it directly: the time zone's id and the
// advertising id. On this platform the device object stands for both the current activity and the
// application context that those questions are put to.
#pragma once

#include <string>

namespace platform
{
class Device;
}

namespace services
{

class CommonNativePlugin
{
public:
    // Such as "Europe/Paris"; read anew at every call.
    static std::string GetTimeZoneNeme();
    // Empty where the platform has no advertising id. A failure of the platform's query is thrown to the
    // caller. May block for as long as the platform takes.
    static std::string GetAndroidADID();
    static platform::Device& GetAndroidContext();
    static platform::Device& GetAndroidCurrentActivity();
};

} // namespace services
