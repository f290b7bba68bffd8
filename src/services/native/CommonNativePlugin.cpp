/*
 * Passes each question on to the application: the time zone comes straight from LKApplication, the
 * advertising id through GetAndroidContext and GetAndroidCurrentActivity, which end at one device
 * object.
 */
#include "services/native/CommonNativePlugin.h"

#include "framework/LKApplication.h"
#include "platform/Device.h"

namespace services
{

std::string CommonNativePlugin::GetTimeZoneNeme()
{
    return framework::LKApplication::TimeZoneId();
}

std::string CommonNativePlugin::GetAndroidADID()
{
    return GetAndroidContext().AdvertisingId();
}

platform::Device& CommonNativePlugin::GetAndroidContext()
{
    return GetAndroidCurrentActivity();
}

platform::Device& CommonNativePlugin::GetAndroidCurrentActivity()
{
    return framework::LKApplication::Device();
}

} // namespace services
