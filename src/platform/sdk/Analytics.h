// Product analytics: design events, custom dimensions, ad revenue, and the remote configuration with its
// A/B test group. The desktop version journals each call that would reach the service; its remote
// configuration never arrives, so every value reads as its fallback.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/sdk/AdImpression.h"
#include "platform/sdk/Journal.h"

namespace platform::sdk
{

class Analytics
{
public:
    virtual ~Analytics() = default;

    virtual void Start() = 0;
    // A design event by its full name ("DebugClear:0012").
    virtual void DesignEvent(std::string_view name) = 0;
    virtual void DesignEvent(std::string_view name, double value) = 0;
    // `slot` 1 to 3.
    virtual void SetCustomDimension(int slot, std::string_view value) = 0;
    virtual void AdRevenue(const AdImpression& impression) = 0;

    // Runs each time a new remote configuration has arrived, on the main thread.
    virtual void OnRemoteConfigUpdated(std::function<void()> listener) = 0;
    virtual bool RemoteConfigReady() const = 0;
    virtual std::string RemoteConfigValue(std::string_view name, std::string_view fallback) const = 0;
    // Empty when the player is in no test.
    virtual std::string AbTestGroupId() const = 0;
};

class DesktopAnalytics final : public Analytics
{
public:
    explicit DesktopAnalytics(std::shared_ptr<Journal> journal);

    void Start() override;
    void DesignEvent(std::string_view name) override;
    void DesignEvent(std::string_view name, double value) override;
    void SetCustomDimension(int slot, std::string_view value) override;
    void AdRevenue(const AdImpression& impression) override;
    // No configuration ever arrives on the desktop, so the listener is never called.
    void OnRemoteConfigUpdated(std::function<void()>) override {}
    bool RemoteConfigReady() const override { return false; }
    std::string RemoteConfigValue(std::string_view, std::string_view fallback) const override
    {
        return std::string(fallback);
    }
    std::string AbTestGroupId() const override { return {}; }

private:
    std::shared_ptr<Journal> _journal;
};

} // namespace platform::sdk
