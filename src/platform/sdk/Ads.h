// Ad mediation: full-screen, rewarded and banner ad units, consent flags and the mediation debugger.
//
// Results arrive through callbacks, on the main thread, inside Poll (which the frame calls with the platform
// events), never inside the call that caused them. A full-screen or rewarded show reports Shown, then
// (rewarded only) Rewarded, then Closed; or ShowFailed. The desktop version fills every load at once,
// shows nothing and journals each call.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sdk/AdImpression.h"
#include "platform/sdk/Journal.h"

namespace platform::sdk
{

enum class AdFormat
{
    Interstitial,
    Rewarded,
    Banner,
    RectangleBanner,
};

enum class BannerPosition
{
    Top,
    Bottom,
    Centre,
};

// Empty functions are skipped.
struct AdCallbacks
{
    std::function<void(const std::string& unitId)> Loaded;
    std::function<void(const std::string& unitId, const std::string& error)> LoadFailed;
    std::function<void(const std::string& unitId)> Shown;
    std::function<void(const std::string& unitId)> Clicked;
    std::function<void(const std::string& unitId, const std::string& error)> ShowFailed;
    std::function<void(const std::string& unitId)> Closed;
    // Rewarded units only: the player has earned the reward.
    std::function<void(const std::string& unitId)> Rewarded;
};

class Ads
{
public:
    virtual ~Ads() = default;

    // Starts the mediation with the app's key; `onInitialised` runs once it is ready.
    virtual void Start(std::string_view sdkKey, std::function<void()> onInitialised) = 0;
    virtual void SetUserConsent(bool granted) = 0;
    virtual void SetAgeRestrictedUser(bool restricted) = 0;
    virtual void ShowMediationDebugger() = 0;

    // Replaces the callbacks for every unit of `format`.
    virtual void SetCallbacks(AdFormat format, AdCallbacks callbacks) = 0;
    // Told of every ad shown, with its revenue.
    virtual void SetImpressionListener(std::function<void(const AdImpression&)> listener) = 0;

    // Full-screen and rewarded units.
    virtual void Load(AdFormat format, const std::string& unitId) = 0;
    virtual bool IsReady(AdFormat format, const std::string& unitId) const = 0;
    virtual void Show(AdFormat format, const std::string& unitId) = 0;

    // Banner and rectangle units: created once at a position, then shown and hidden.
    virtual void CreateBanner(AdFormat format, const std::string& unitId, BannerPosition position) = 0;
    virtual void ShowBanner(const std::string& unitId) = 0;
    virtual void HideBanner(const std::string& unitId) = 0;
    virtual void DestroyBanner(const std::string& unitId) = 0;

    virtual void Poll() = 0;
};

class DesktopAds final : public Ads
{
public:
    explicit DesktopAds(std::shared_ptr<Journal> journal);

    // Without fill every load fails, as offline or with no ad to serve.
    void SetFill(bool fill) { _fill = fill; }

    void Start(std::string_view sdkKey, std::function<void()> onInitialised) override;
    void SetUserConsent(bool granted) override;
    void SetAgeRestrictedUser(bool restricted) override;
    void ShowMediationDebugger() override;
    void SetCallbacks(AdFormat format, AdCallbacks callbacks) override;
    void SetImpressionListener(std::function<void(const AdImpression&)> listener) override;
    void Load(AdFormat format, const std::string& unitId) override;
    bool IsReady(AdFormat format, const std::string& unitId) const override;
    void Show(AdFormat format, const std::string& unitId) override;
    void CreateBanner(AdFormat format, const std::string& unitId, BannerPosition position) override;
    void ShowBanner(const std::string& unitId) override;
    void HideBanner(const std::string& unitId) override;
    void DestroyBanner(const std::string& unitId) override;
    void Poll() override;

private:
    void Later(std::function<void()> event) { _events.push_back(std::move(event)); }
    template <class Callback, class... Args>
    void Fire(AdFormat format, Callback AdCallbacks::*callback, const Args&... args)
    {
        // A copy, so that a callback may replace the callbacks while it runs.
        if (auto call = _callbacks[format].*callback)
        {
            call(args...);
        }
    }

    std::shared_ptr<Journal> _journal;
    bool _fill = true;
    std::map<AdFormat, AdCallbacks> _callbacks;
    std::function<void(const AdImpression&)> _impressions;
    std::set<std::pair<AdFormat, std::string>> _loaded;
    std::map<std::string, AdFormat> _banners;
    std::vector<std::function<void()>> _events;
};

} // namespace platform::sdk
