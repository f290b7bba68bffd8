// What players do, as named design events to the product-analytics service, and stage clears to the
// attribution service. Every design-event name carries this build's prefix ("Debug"); most events also
// send a once-only copy, "Unique_" plus the prefixed name, the first time that name occurs on the
// installation (remembered by AnalyticsSentEventService). Also the counters of `player_analytics` and the
// analytics service's remote configuration.
//
// Main thread only; the outside services' calls are fire-and-forget.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Stream.h"
#include "engine/async/Task.h"
#include "framework/AdsType.h"
#include "framework/ResultType.h"
#include "framework/RewardType.h"
#include "framework/Singleton.h"

namespace services
{

class AnalyticsService : public framework::Singleton<AnalyticsService>
{
public:
    static constexpr std::string_view PlayCount = "InGame_PlayCount";
    static constexpr std::string_view StartUpCount = "OutGame_StartUpCount";
    static constexpr std::string_view Reward = "Reward";
    static constexpr std::string_view Ads = "Ads";
    static constexpr std::string_view DesignEventPrefix = "Debug";
    static constexpr std::string_view UniquePrefix = "Unique_";
    // How long RemoteConfigsReady waits for the remote configuration, in real seconds.
    static constexpr double RemoteConfigTimeoutSeconds = 2;

    // Once per start: starts the analytics service, listens for its remote configuration, and becomes the
    // ad mediation's one impression listener, forwarding each impression's revenue to analytics and to
    // attribution alike (the mediation keeps a single listener, so a second one would silence this).
    void InitAnalyticsSDK();
    // Saturates at the largest int.
    void IncreaseAppStartCount();
    int AppStartCount() const;
    void InitPlayStartAt();

    void SendEvent(std::string_view name, bool withUnique);
    // "Retry:0007": the number with at least four digits.
    void SendResultStage(int orderId, framework::ResultType type);
    void SendRewardType(framework::RewardType type);
    void SendShowAds(framework::AdsType type);
    void SendShowMaxDebugMenuEvent();
    // `paramVal` is a decimal integer, sent as the event's value. Any other text is an error line, and the
    // event goes out without a value.
    void SendEvent(std::string_view name, std::string_view paramName, std::string_view paramVal);
    // Count, write, then send: "InGame_PlayCount_<count>".
    void SendPlayCountEvent();
    // Count, write, then send: "OutGame_StartUpCount_<count>".
    void SendStartUpCountEvent();
    // "Stage_Clear_<orderId>" for the normal stages listed in `tenjin_event` and for every multiple of the
    // parameter interval_tenjin_clear_event (0 or missing: the listed ones only).
    void SendTenjinClearEvent(int orderId);
    // The special-stage twin: "Stage_Adv_Clear_<orderId>", stage type 2, interval_tenjin_adv_clear_event.
    void SendTenjinClearAdvEvent(int orderId);

    // Sends the once-only copy of each name (an already prefixed design-event name) not yet recorded, each
    // once, in order, then records them all with one write.
    void SendUniqueEventIfNotYet(const std::string& eventName);
    void SendUniqueEventIfNotYet(const std::vector<std::string>& eventNames);

    static std::string GetEventName(std::string_view name);
    static void AnalyticsLog(std::string_view txt);

    void OnRemoteConfigsUpdate();
    // Ends at the remote configuration's first update, or after RemoteConfigTimeoutSeconds.
    engine::Task<> RemoteConfigsReady();
    // The remote value as text when the configuration is ready, else `defaltValue`.
    std::string GetRemoteConfigValue(std::string_view key, std::string_view defaltValue) const;
    void SetMasterEnvCustomDimension01(std::string_view masterEnv);
    void SetMasterEnvCustomDimension02(std::string_view masterEnv);
    // `masterEnv` + "Ctrl" for a player in a test's control group.
    std::string GetABTestingMasterEnv(std::string_view masterEnv) const;

private:
    void SendDesignEvent(const std::string& eventName, bool withUnique);
    void SendAttributionEvent(int orderId, int stageTypeId, std::string_view intervalKey, std::string_view eventPrefix,
                              std::string_view logPrefix);

    // Game-clock seconds; nothing reads it yet.
    int64_t _playStartAt = 0;
    bool _isLoadRemoteConfig = false;
    engine::Subscription _timeoutDisposable;
};

} // namespace services
