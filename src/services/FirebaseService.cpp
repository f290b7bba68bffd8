/*
 * Accepts the service's calls without effect and answers every configuration key with empty text.
 * RemoteConfigsReady does the only work, handing its flag, time-out subscription and limit to
 * WaitForRemoteConfig.
 */
#include "services/FirebaseService.h"

#include "services/RemoteConfigWait.h"

namespace services
{

void FirebaseService::InitFirebaseSDK() {}

void FirebaseService::SendAdEvent(int /*type*/) {}

void FirebaseService::SetMasterProperty(std::string_view /*value*/) {}

std::string FirebaseService::GetRemoteConfigValue(std::string_view /*key*/) const
{
    return {};
}

engine::Task<> FirebaseService::RemoteConfigsReady()
{
    return WaitForRemoteConfig(*this, _timeoutDisposable, _isLoadRemoteConfig, RemoteConfigTimeoutSeconds,
                               "RemoteConfig取得でのタイムアウト");
}

} // namespace services
