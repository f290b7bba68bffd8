#include "scenes/boot/LKGameManager.h"

#include <clocale>
#include <locale>
#include <string>
#include <string_view>

#include "data/models/DBModel.h"
#include "engine/Log.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/Time.h"
#include "framework/Global.h"
#include "framework/LKDebug.h"
#include "scenes/boot/OfflinePopupBehaviour.h"
#include "scenes/boot/ShortAccessors.h"
#include "services/AnalyticsSentEventService.h"
#include "services/FingerTutorialService.h"
#include "services/ParameterService.h"
#include "services/PlayerService.h"
#include "services/PushService.h"
#include "services/RaceService.h"
#include "services/SkinService.h"
#include "services/StageClearGiftService.h"
#include "services/WordService.h"

namespace scenes::boot
{
namespace
{
constexpr std::string_view ShowOfflinePopupKey = "show_offline_popup";

// The game's numbers and dates read and print as in "en-US": a point before the decimals and no grouping,
// whatever the device is set to. That is the classic locale, for the C and the C++ library alike.
void UseGameCulture()
{
    std::locale::global(std::locale::classic());
    std::setlocale(LC_ALL, "C");
}
} // namespace

void LKGameManager::SetTimeScale(float scale)
{
    _TimeScale = scale;
    if (_hasMasterCashe)
    {
        engine::Time::SetTimeScale(scale);
    }
}

engine::Task<> LKGameManager::InitSetting()
{
    UseGameCulture();
    engine::Time::SetTargetFrameRate(framework::GlobalParameter::Fps);
    // Single tweens start by themselves; a sequence waits until it is played.
    engine::Tweens::SetPlayOnCreate(engine::PlayOnCreate::SingleTweens);
    co_await data::DBModel::I().Init();
    services::PlayerService::I().Init();
    services::AnalyticsSentEventService::I().Init();
    isSetting = true;
}

engine::Task<> LKGameManager::LoadMasterDataAsync(std::function<void()> failedCB)
{
    if (!isSetting || _isInitialized)
    {
        co_return;
    }
    const std::string env = services::PlayerService::I().SetMasterEnv();
    engine::Log::Info("マスタ読み込み開始: " + env);
    co_await data::DBModel::I().LoadMasterData(env, std::move(failedCB));
    CasheData();
}

void LKGameManager::CasheData()
{
    if (_hasMasterCashe)
    {
        return;
    }
    _hasMasterCashe = true;
    _isReboot = false;
    _isInMaintenance = false;
    engine::Time::SetTimeScale(_TimeScale);
    _isInitialized = true;
    // Parameters first: the other caches read them.
    services::ParameterService::I().Init();
    services::WordService::I().RefreshCache();
    services::SkinService::I().RefreshCache();
    services::FingerTutorialService::I().RefreshCache();
    services::StageClearGiftService::I().RefreshCache();
    services::RaceService::I().RefreshCache();
}

void LKGameManager::Reboot()
{
    _isInitialized = false;
    _hasMasterCashe = false;
    _isReboot = true;
    isSetting = true;
}

void LKGameManager::OnApplicationPause(bool pauseStatus)
{
    if (!_isInitialized)
    {
        return;
    }
    services::PushService::I().DeleteLocalPush();
    data::DBModel& model = data::DBModel::I();
    if (!model.IsCompleteReady())
    {
        framework::LKDebug::Log("DB準備完了前はバックグラウンドへの遷移処理は不要");
        return;
    }
    if (pauseStatus)
    {
        framework::LKDebug::Log("OnApplicationPause: バックグラウンドへ遷移");
        services::PushService::I().SetLocalPush();
        // Saved before the app is suspended; the other player tables are written as they change.
        model.Player.PlayerInfo.SaveAll();
        model.Player.PlayerAnalytics.SaveAll();
        model.Player.PlayerSkin.SaveAll();
        return;
    }
    framework::LKDebug::Log("OnApplicationPause: バックグラウンドから復帰");
    engine::Routines::Start(*this, OnResume());
}

engine::Task<> LKGameManager::OnResume()
{
    LKGameManager* manager = LM::I();
    if (manager && !manager->IsInMaintenance() && services::ParameterService::I().GetParam(ShowOfflinePopupKey) != 0)
    {
        if (OfflinePopupBehaviour* watchdog = OfflinePopupBehaviour::I())
        {
            watchdog->ShowPopupWhileNetworkUnreachable();
        }
    }
    co_return;
}

} // namespace scenes::boot
