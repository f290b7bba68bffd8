// The crash-report, remote-configuration and installations service. It is never started in this build, so
// its remote configuration never arrives: RemoteConfigsReady ends by its time-out and every value is
// empty.
#pragma once

#include <string>
#include <string_view>

#include "engine/async/Stream.h"
#include "engine/async/Task.h"
#include "framework/Singleton.h"

namespace services
{

class FirebaseService : public framework::Singleton<FirebaseService>
{
public:
    // How long RemoteConfigsReady waits for the remote configuration, in real seconds.
    static constexpr double RemoteConfigTimeoutSeconds = 10;

    // Does nothing in this build: the desktop has no such service to start.
    void InitFirebaseSDK();
    void SendAdEvent(int type);
    void SetMasterProperty(std::string_view value);
    // The service's text for `key`; empty while no configuration has arrived.
    std::string GetRemoteConfigValue(std::string_view key) const;
    // Ends when the configuration has arrived, or after RemoteConfigTimeoutSeconds.
    engine::Task<> RemoteConfigsReady();
    bool IsLoadRemoteConfig() const { return _isLoadRemoteConfig; }

private:
    bool _isLoadRemoteConfig = false;
    engine::Subscription _timeoutDisposable;
};

} // namespace services
