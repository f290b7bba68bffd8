/*
 * Builds event names, sends them through the platform's analytics and attribution services, and
 * logs what was sent. Most senders prefix the name with GetEventName and pass it to
 * SendDesignEvent, which can go on to the once-only copy; stage clears take a separate path
 * through SendAttributionEvent. The play, start-up and app-start counters live in the single
 * player_analytics row, so the database must be open before they are used. InitAnalyticsSDK
 * registers the listener that marks the remote configuration as loaded, which RemoteConfigsReady
 * waits for.
 */
#include "services/AnalyticsService.h"

#include <charconv>
#include <cmath>
#include <set>
#include <stdexcept>

#include <fmt/format.h>

#include "data/models/DBModel.h"
#include "engine/Log.h"
#include "framework/Global.h"
#include "framework/LKApplication.h"
#include "framework/LKDebug.h"
#include "framework/LKTimeUtil.h"
#include "framework/Saturating.h"
#include "services/AnalyticsSentEventService.h"
#include "services/ParameterService.h"
#include "services/RemoteConfigWait.h"

namespace services
{
namespace
{

// The master `tenjin_event` stage types.
constexpr int NormalStageType = 1;
constexpr int SpecialStageType = 2;

// Returns the table's own row and not a copy: callers change it through the reference and then
// call WriteAnalyticsRow to save it. A missing row throws, so the counting methods never send a
// number they could not store.
data::player::PlayerAnalyticsDTO& AnalyticsRow()
{
    data::player::PlayerAnalyticsDTO* row = data::DBModel::I().Player.PlayerAnalytics.Value();
    if (!row)
    {
        throw std::logic_error("player_analytics has no row: the database is not open");
    }
    return *row;
}

void WriteAnalyticsRow()
{
    data::DBModel::I().Player.PlayerAnalytics.SaveAll();
}

// C#'s "D4": at least four digits, the sign in front of them.
std::string FourDigits(long long number)
{
    // The width in {:04} counts the sign, so -7 formatted directly would give "-007"; negating
    // first gives "-0007". Longer numbers keep all their digits, as 12345 does.
    return number < 0 ? fmt::format("-{:04}", -number) : fmt::format("{:04}", number);
}

} // namespace

void AnalyticsService::InitAnalyticsSDK()
{
    platform::sdk::Services& sdk = framework::LKApplication::Sdk();
    sdk.Analytics->Start();
    sdk.Ads->SetImpressionListener(
        [](const platform::sdk::AdImpression& impression)
        {
            // Looked up again for each impression, so the listener captures nothing and holds no
            // reference from the time of registration.
            platform::sdk::Services& services = framework::LKApplication::Sdk();
            services.Analytics->AdRevenue(impression);
            services.Attribution->AdRevenue(impression);
        });
    sdk.Analytics->OnRemoteConfigUpdated([this] { OnRemoteConfigsUpdate(); });
}

void AnalyticsService::IncreaseAppStartCount()
{
    data::player::PlayerAnalyticsDTO& row = AnalyticsRow();
    row.AppStartCount = framework::SaturatedAdd(row.AppStartCount, 1);
    WriteAnalyticsRow();
}

int AnalyticsService::AppStartCount() const
{
    return AnalyticsRow().AppStartCount;
}

void AnalyticsService::InitPlayStartAt()
{
    _playStartAt = framework::LKTimeUtil::GetNow();
}

std::string AnalyticsService::GetEventName(std::string_view name)
{
    return std::string(DesignEventPrefix).append(name);
}

void AnalyticsService::AnalyticsLog(std::string_view txt)
{
    framework::LKDebug::Log(txt, framework::LKDebug::LogColor::Purple);
}

void AnalyticsService::SendDesignEvent(const std::string& eventName, bool withUnique)
{
    // The plain event goes out on each call, the copy only once per name: SendEvent("Title", true)
    // sends "DebugTitle" and, the first time, "Unique_DebugTitle" after it.
    framework::LKApplication::Sdk().Analytics->DesignEvent(eventName);
    AnalyticsLog(eventName);
    if (withUnique)
    {
        SendUniqueEventIfNotYet(eventName);
    }
}

void AnalyticsService::SendEvent(std::string_view name, bool withUnique)
{
    SendDesignEvent(GetEventName(name), withUnique);
}

void AnalyticsService::SendResultStage(int orderId, framework::ResultType type)
{
    // The prefix is joined without a separator, so the full name reads "DebugRetry:0007". Since
    // the number is part of the name, the once-only copy is counted per result and stage.
    SendDesignEvent(GetEventName(fmt::format("{}:{}", EnumName(type), FourDigits(orderId))), true);
}

void AnalyticsService::SendRewardType(framework::RewardType type)
{
    SendDesignEvent(GetEventName(fmt::format("{}:{}", Reward, EnumName(type))), true);
}

void AnalyticsService::SendShowAds(framework::AdsType type)
{
    SendDesignEvent(GetEventName(fmt::format("{}:{}", Ads, EnumName(type))), true);
}

void AnalyticsService::SendShowMaxDebugMenuEvent()
{
    SendDesignEvent(GetEventName("ShowMaxDebugMenu"), true);
}

void AnalyticsService::SendEvent(std::string_view name, std::string_view paramName, std::string_view paramVal)
{
    const std::string eventName = GetEventName(name);
    long long value = 0;
    const auto [end, error] = std::from_chars(paramVal.data(), paramVal.data() + paramVal.size(), value);
    // from_chars stops at the first character that does not fit, so "12a" parses as 12 without an
    // error and only the end check rejects it. Empty text and values too large for a long long are
    // caught by the error code.
    if (error != std::errc() || end != paramVal.data() + paramVal.size())
    {
        engine::Log::Error(fmt::format("[Analytics] {}: {}={} is not a whole number; sent without it", eventName,
                                       paramName, paramVal));
        framework::LKApplication::Sdk().Analytics->DesignEvent(eventName);
    }
    else
    {
        framework::LKApplication::Sdk().Analytics->DesignEvent(eventName, static_cast<double>(value));
    }
    AnalyticsLog(fmt::format("{}: {}={}", eventName, paramName, paramVal));
    // The copy is keyed by the event name alone and carries no value, so a later call with another
    // paramVal sends no second copy.
    SendUniqueEventIfNotYet(eventName);
}

void AnalyticsService::SendPlayCountEvent()
{
    data::player::PlayerAnalyticsDTO& row = AnalyticsRow();
    row.InGamePlayCount = framework::SaturatedAdd(row.InGamePlayCount, 1);
    WriteAnalyticsRow();
    // Each new count makes a new name, so the once-only copy accompanies each play until the
    // counter saturates and the name starts to repeat.
    SendDesignEvent(GetEventName(fmt::format("{}_{}", PlayCount, row.InGamePlayCount)), true);
}

void AnalyticsService::SendStartUpCountEvent()
{
    data::player::PlayerAnalyticsDTO& row = AnalyticsRow();
    row.OutGameStartUpCount = framework::SaturatedAdd(row.OutGameStartUpCount, 1);
    WriteAnalyticsRow();
    SendDesignEvent(GetEventName(fmt::format("{}_{}", StartUpCount, row.OutGameStartUpCount)), true);
}

void AnalyticsService::SendAttributionEvent(int orderId, int stageTypeId, std::string_view intervalKey,
                                            std::string_view eventPrefix, std::string_view logPrefix)
{
    const float interval = ParameterService::I().GetParam(intervalKey);
    bool listed = false;
    for (const data::game::TenjinEventDTO& row : data::DBModel::I().Game.TenjinEvent.Values())
    {
        // Both fields must match: a row with the same order id under the other stage type does not
        // list this stage.
        if (row.StageTypeId == stageTypeId && row.OrderId == orderId)
        {
            listed = true;
            break;
        }
    }
    // With no interval (0, or a missing parameter) only the listed stages are reported.
    const bool onInterval = interval != 0.0f && std::fmod(static_cast<float>(orderId), interval) == 0.0f;
    // Either condition is enough. With an interval of 10, stage 20 leaves remainder 0 and is
    // reported, while stage 25 is reported only if the table lists it.
    if (!listed && !onInterval)
    {
        return;
    }
    const std::string eventName = fmt::format("{}{}", eventPrefix, orderId);
    // This name gets neither the design-event prefix nor a once-only copy, so clearing the same
    // stage again sends it again. logPrefix appears only in the log line.
    framework::LKApplication::Sdk().Attribution->Event(eventName);
    AnalyticsLog(fmt::format("{}{}", logPrefix, orderId));
}

void AnalyticsService::SendTenjinClearEvent(int orderId)
{
    SendAttributionEvent(orderId, NormalStageType, "interval_tenjin_clear_event", "Stage_Clear_",
                         "Tenjin_Stage_Clear_");
}

void AnalyticsService::SendTenjinClearAdvEvent(int orderId)
{
    SendAttributionEvent(orderId, SpecialStageType, "interval_tenjin_adv_clear_event", "Stage_Adv_Clear_",
                         "Tenjin_Stage_Adv_Clear_");
}

void AnalyticsService::SendUniqueEventIfNotYet(const std::string& eventName)
{
    SendUniqueEventIfNotYet(std::vector<std::string>{eventName});
}

void AnalyticsService::SendUniqueEventIfNotYet(const std::vector<std::string>& eventNames)
{
    AnalyticsSentEventService& sent = AnalyticsSentEventService::I();
    std::vector<std::string> fresh;
    // Names are recorded only after the sending loop, so HasSent cannot notice a repeat within
    // this batch; this set does. Its views point into eventNames, which outlives them.
    std::set<std::string_view> seen;
    for (const std::string& name : eventNames)
    {
        if (!sent.HasSent(name) && seen.insert(name).second)
        {
            fresh.push_back(name);
        }
    }
    for (const std::string& name : fresh)
    {
        const std::string unique = std::string(UniquePrefix).append(name);
        framework::LKApplication::Sdk().Analytics->DesignEvent(unique);
        AnalyticsLog(unique);
    }
    // Recorded without the "Unique_" prefix, the same form HasSent is asked about above; storing
    // the prefixed name would make the copy go out each time.
    sent.Add(fresh);
}

void AnalyticsService::OnRemoteConfigsUpdate()
{
    engine::Log::Info("RemoteConfigsの値が変更された");
    // Reached through the listener set in InitAnalyticsSDK; without that registration,
    // RemoteConfigsReady would be left to its time-out.
    _isLoadRemoteConfig = true;
}

engine::Task<> AnalyticsService::RemoteConfigsReady()
{
    return WaitForRemoteConfig(*this, _timeoutDisposable, _isLoadRemoteConfig, RemoteConfigTimeoutSeconds,
                               "remoteConfig取得でのタイムアウト");
}

std::string AnalyticsService::GetRemoteConfigValue(std::string_view key, std::string_view defaltValue) const
{
    const platform::sdk::Analytics& analytics = *framework::LKApplication::Sdk().Analytics;
    // The result does not show whether it is the default or a remote value, so a caller that
    // depends on the remote one should await RemoteConfigsReady first.
    if (!analytics.RemoteConfigReady())
    {
        engine::Log::Info(fmt::format("リモートのkey:{}が準備されていません", key));
        return std::string(defaltValue);
    }
    std::string value = analytics.RemoteConfigValue(key, defaltValue);
    engine::Log::Info("リモートのvalue:" + value);
    return value;
}

void AnalyticsService::SetMasterEnvCustomDimension01(std::string_view masterEnv)
{
    framework::LKApplication::Sdk().Analytics->SetCustomDimension(1, masterEnv);
    engine::Log::Info(fmt::format("SetCustomDimension01:{}", masterEnv));
}

void AnalyticsService::SetMasterEnvCustomDimension02(std::string_view masterEnv)
{
    // Dimension 1 carries the environment name as given; dimension 2 also separates the control
    // group.
    const std::string value = GetABTestingMasterEnv(masterEnv);
    framework::LKApplication::Sdk().Analytics->SetCustomDimension(2, value);
    engine::Log::Info("SetCustomDimension02:" + value);
}

std::string AnalyticsService::GetABTestingMasterEnv(std::string_view masterEnv) const
{
    const std::string group = framework::LKApplication::Sdk().Analytics->AbTestGroupId();
    std::string env(masterEnv);
    // A case-sensitive search anywhere in the group id: "test_ctrl" turns "Dev" into "DevCtrl",
    // while an id without "ctrl", or an empty one, leaves "Dev" unchanged.
    if (group.find("ctrl") != std::string::npos)
    {
        env += framework::GlobalMasterEnv::Ctrl;
    }
    return env;
}

} // namespace services
