#include "scenes/boot/LoadingPresenter.h"

#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "data/models/DBModel.h"
#include "engine/Log.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"
#include "framework/Global.h"
#include "framework/LKApplication.h"
#include "framework/LKResource.h"
#include "framework/managers/LKPopupManager.h"
#include "scenes/boot/OfflinePopupBehaviour.h"
#include "scenes/boot/ShortAccessors.h"
#include "services/AdService.h"
#include "services/AnalyticsService.h"
#include "services/GDPRService.h"
#include "services/ParameterService.h"
#include "services/PlayerService.h"
#include "services/PushService.h"
#include "services/SkinService.h"
#include "services/VersionService.h"
#include "services/native/AttManager.h"

namespace scenes::boot
{
namespace
{
using framework::GlobalWord;

constexpr std::string_view DefaultSkinIdKey = "default_skin_id";

// This engine shows no splash screen of its own, so it has always finished.
bool SplashScreenFinished()
{
    return true;
}

framework::LKPopupManager* Popups()
{
    framework::LKPopupManager* popups = framework::LKPopupManager::I();
    if (!popups)
    {
        engine::Log::Error("[Boot] there is no popup layer to show a popup on");
    }
    return popups;
}

// Keeps the popup's own action (hiding it) in front of `then`.
void AddToYes(framework::BasePopup& popup, std::function<void()> then)
{
    popup.YesEvent = [before = popup.YesEvent, then = std::move(then)]
    {
        if (before)
        {
            before();
        }
        then();
    };
}

// A consent popup the boot waits on. One that cannot be made raises: going on would skip the consent.
framework::BasePopup* CreateConsentPopup(framework::Popup kind)
{
    framework::LKPopupManager* popups = Popups();
    framework::BasePopup* popup = popups ? popups->Create<framework::BasePopup>(kind) : nullptr;
    if (!popup)
    {
        throw std::runtime_error("the consent popup " + std::string(framework::PopupPath(kind)) + " could not be made");
    }
    return popup;
}

// Waits for ever: the boot ends on the popup that is open.
engine::Task<> Forever()
{
    co_await engine::WaitUntil([] { return false; });
}
} // namespace

void LoadingPresenter::OnStarted()
{
    engine::Routines::Start(*this, LoadingAppAsync());
}

engine::Task<> LoadingPresenter::LoadingAppAsync()
{
    // A step that raises an error ends the boot here, on a popup that says so.
    bool failed = false;
    try
    {
        co_await Steps();
    }
    catch (const std::exception& error)
    {
        engine::Log::Error(std::string("[Boot] a step failed: ") + error.what());
        failed = true;
    }
    if (failed)
    {
        ShowQuitPopup(GlobalWord::FailDownloadMasterdataTitle, GlobalWord::BootFailedDesc);
    }
}

engine::Task<> LoadingPresenter::Steps()
{
    co_await engine::WaitUntil(SplashScreenFinished);

    // A missing menu template has logged its error; the game boots without the menu.
    const std::string debugMenu = std::string(framework::ResourcesData::Debug) + "/DebugMenu";
    if (const engine::Template* source =
            framework::LKResource::LoadTemplate(debugMenu, framework::LKResource::LoadType::BuildIn))
    {
        engine::Resources::Instantiate(*source);
    }

    LKGameManager* manager = LM::I();
    if (!manager)
    {
        throw std::logic_error("the boot scene has no game manager");
    }
    co_await manager->InitSetting();

    // Nothing else can run without the save: say why, and quit.
    switch (data::DBModel::I().Status())
    {
    case data::DBModel::DatabaseStatus::Ready:
        break;
    case data::DBModel::DatabaseStatus::NoKey:
        ShowQuitPopup(GlobalWord::FailDownloadMasterdataTitle, GlobalWord::SaveNoKeyDesc);
        co_return;
    case data::DBModel::DatabaseStatus::Unreadable:
    case data::DBModel::DatabaseStatus::NotChecked:
        ShowQuitPopup(GlobalWord::FailDownloadMasterdataTitle, GlobalWord::SaveUnreadableDesc);
        co_return;
    }

    co_await ShowConfirmationOfTermsPopup();
    if (services::AttManager* att = services::AttManager::I())
    {
        co_await att->ShowAttPopup();
    }
    co_await ShowNotificationRequestPopup();
    services::AnalyticsService::I().InitAnalyticsSDK();

    std::function<void()> failed = [this] { OnMasterDataFailed(); };
    co_await manager->LoadMasterDataAsync(failed);

    if (OfflinePopupBehaviour* watchdog = OfflinePopupBehaviour::I())
    {
        watchdog->DisableIfNetworkUnreachable();
    }
    if (services::VersionService::I().IsForceUpdateAppVersion())
    {
        co_await ShowForceUpdateAppPopup();
    }
    services::PlayerService::I().SaveGameStartTime();
    services::AdService::I().LoadAdOnBoot();
    services::AnalyticsService::I().IncreaseAppStartCount();
    SetTenjin();
    services::PushService::I().DeleteLocalPush();
    services::PushService::I().SetSubscribe(true);
    GrantFirstSkinAndItem();
    co_await ShowGDPRConfigPopup();

    // After a reboot the scene's own managers have removed themselves in favour of the surviving ones.
    framework::LKAudioManager* audio = _audioManager ? _audioManager.Get() : framework::LKAudioManager::I();
    if (audio)
    {
        audio->Setup();
    }
    framework::LKVibrateManager* haptics = _hapticManager ? _hapticManager.Get() : framework::LKVibrateManager::I();
    if (haptics)
    {
        haptics->Setup();
    }
    co_await LoadNextSceneAsync();
}

void LoadingPresenter::GrantFirstSkinAndItem()
{
    services::SkinService& skins = services::SkinService::I();
    services::PlayerService& player = services::PlayerService::I();
    if (skins.CountAcquiredSkins() == 0)
    {
        const int id = services::ParameterService::I().GetIntParam(DefaultSkinIdKey);
        skins.CreatePlayerSkin(id, true);
        player.SetPlayerSkinId(id);
    }
    if (!player.HasGotFirstAddContainerItem())
    {
        player.AddFirstAddContainerItem();
    }
}

engine::Task<> LoadingPresenter::ShowConfirmationOfTermsPopup()
{
    if (!services::GDPRService::I().IsGDPRTimeZone() || services::PlayerService::I().IsAgreeServiceTerms())
    {
        co_return;
    }
    framework::BasePopup* popup = CreateConsentPopup(framework::Popup::ConfirmationOfTermsPopup);
    auto isAgree = std::make_shared<bool>(false);
    AddToYes(*popup,
             [isAgree]
             {
                 services::PlayerService::I().SetAgreeServiceTerms(true);
                 *isAgree = true;
             });
    popup->Show();
    // A plain pointer in the wait: the flag is held by the popup's action and by this frame.
    const bool* agreed = isAgree.get();
    co_await engine::WaitUntil([agreed] { return *agreed; });
}

engine::Task<> LoadingPresenter::ShowNotificationRequestPopup()
{
    // Nothing is asked on this platform.
    co_return;
}

engine::Task<> LoadingPresenter::ShowOfflinePopup()
{
    ShowQuitPopup(GlobalWord::FailDownloadMasterdataTitle, GlobalWord::FailDownloadMasterdataWord);
    co_await Forever();
}

void LoadingPresenter::OnMasterDataFailed()
{
    engine::Routines::Start(*this, ShowOfflinePopup());
    engine::Routines::StopAll(*this);
}

engine::Task<> LoadingPresenter::ShowForceUpdateAppPopup()
{
    if (!services::VersionService::I().IsForceUpdateAppVersion())
    {
        co_return;
    }
    framework::LKPopupManager* popups = Popups();
    if (framework::CommonPopup* popup =
            popups ? popups->Create<framework::CommonPopup>(framework::Popup::Common) : nullptr)
    {
        popup->Init(std::string(GlobalWord::ForceUpdateTitle), std::string(GlobalWord::ForceUpdateDesc));
        popup->HideCloseBtn();
        // Replaced, not added to: the popup stays, and the game does not start.
        popup->YesEvent = [] { framework::LKApplication::OpenURL(services::VersionService::I().ForceUpdateLink()); };
        _failurePopup = popup;
    }
    co_await Forever();
}

engine::Task<> LoadingPresenter::ShowGDPRConfigPopup()
{
    if (!services::GDPRService::I().IsGDPRTimeZone() || services::PlayerService::I().IsShareMyData())
    {
        co_return;
    }
    framework::BasePopup* popup = CreateConsentPopup(framework::Popup::GDPRConfigPopup);
    auto isShare = std::make_shared<bool>(false);
    AddToYes(*popup, [isShare] { *isShare = true; });
    popup->Show();
    const bool* shared = isShare.get();
    co_await engine::WaitUntil([shared] { return *shared; });
}

engine::Task<> LoadingPresenter::LoadNextSceneAsync()
{
    const std::shared_ptr<engine::SceneLoad> load =
        engine::World::I().LoadScene(std::string(framework::GlobalSceneName::InGame));
    // The load unloads this scene, and this routine ends with it; a failed load has been reported.
    const engine::SceneLoad* pending = load.get();
    co_await engine::WaitUntil([pending] { return pending->Done; });
}

void LoadingPresenter::SetTenjin()
{
    framework::LKApplication::Sdk().Attribution->Connect(GlobalWord::TENJIN_API_KEY());
}

framework::CommonPopup* LoadingPresenter::ShowQuitPopup(std::string_view title, std::string_view description)
{
    framework::LKPopupManager* popups = Popups();
    framework::CommonPopup* popup = popups ? popups->Create<framework::CommonPopup>(framework::Popup::Common) : nullptr;
    if (!popup)
    {
        return nullptr;
    }
    popup->Init(std::string(title), std::string(description));
    popup->HideCloseBtn();
    AddToYes(*popup, [] { framework::LKApplication::Quit(); });
    _failurePopup = popup;
    return popup;
}

} // namespace scenes::boot
