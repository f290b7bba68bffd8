/*
 * Opens and closes the skin scene around one flag, _isOpeningScene, which is set on opening and
 * stays set until the close message has been handled. Bind must have run before the screen closes,
 * otherwise nobody receives that message and the scene stays loaded. Ownership goes through
 * SkinService, while the selected id goes through PlayerService.
 */
#include "scenes/skin/SkinSceneAdapter.h"

#include <string>

#include "engine/Log.h"
#include "engine/async/MessageBroker.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"
#include "framework/Const.h"
#include "framework/Global.h"
#include "services/AdService.h"
#include "services/AnalyticsService.h"
#include "services/PlayerService.h"
#include "services/SkinService.h"

namespace scenes
{

SkinSceneAdapter::SkinSceneAdapter() = default;

void SkinSceneAdapter::Init()
{
    Bind();
}

void SkinSceneAdapter::Bind()
{
    // Bound once: a second binding would close the screen once per binding.
    if (_isBound)
    {
        return;
    }
    _isBound = true;
    engine::MessageBroker::Default().Receive<CloseSkinListMessage>().Subscribe(
        *this, [this](const CloseSkinListMessage& message) { CloseSkinScene(message); });
}

bool SkinSceneAdapter::OpenSkinScene()
{
    if (_isOpeningScene)
    {
        engine::Log::Error("OpenSkinScene: すでに表示中です");
        return false;
    }
    _isOpeningScene = true;
    engine::Resources::UnloadUnused();
    engine::World::I().LoadScene(std::string(framework::GlobalSceneName::Skin), engine::LoadMode::Additive);
    return true;
}

void SkinSceneAdapter::CloseSkinScene(const CloseSkinListMessage& message)
{
    services::SkinService& skins = services::SkinService::I();
    services::PlayerService& player = services::PlayerService::I();
    const std::optional<data::game::SkinDTO> skin = skins.GetSkinDTO(message.SkinId);
    // Saves and reports only a real change: Back with the same skin, or an id the catalogue
    // doesn't list, skips this block but still unloads the scene and notifies listeners.
    if (skin && skin->SkinId != player.PlayerSkinId())
    {
        services::AnalyticsService::I().SendEvent(
            framework::Const::Format(framework::Const::AnalyticsSelectSkin, skin->SkinId), true);
        skins.CreatePlayerSkin(skin->SkinId, true);
        player.SetPlayerSkinId(skin->SkinId);
    }
    engine::World::I().UnloadScene(std::string(framework::GlobalSceneName::Skin));
    // Cleared before listeners are told, so one that calls OpenSkinScene from the close stream is
    // not refused.
    _isOpeningScene = false;
    _onCloseSubject.OnNext(message.SkinId);
}

void SkinSceneAdapter::AcquireSkinByRewardedAd(const data::game::SkinDTO& skin, std::function<void()> onSuccess)
{
    if (services::SkinService::I().IsAcquired(skin.SkinId))
    {
        engine::Log::Error("AcquireSkinByRewardedAd: すでに獲得済みのスキンを獲得しようとしました");
        // onSuccess is not called on this path.
        return;
    }
    const int skinId = skin.SkinId;
    services::AdService::I().ShowRewardVideoAd(
        [skinId, onSuccess = std::move(onSuccess)]
        {
            // Ownership is recorded before onSuccess runs, because the skin screen's callback
            // redraws its cells from what SkinService reports.
            services::SkinService::I().CreatePlayerSkin(skinId, true);
            services::AnalyticsService& analytics = services::AnalyticsService::I();
            analytics.SendEvent(framework::Const::Format(framework::Const::AnalyticsClaimSkinSkinList, skinId), true);
            analytics.SendEvent(framework::Const::AnalyticsClaimAnySkin, true);
            if (onSuccess)
            {
                onSuccess();
            }
        },
        nullptr, nullptr);
}

void SkinSceneAdapter::SetSkinBackgroundObjects(std::vector<engine::Ref<engine::SceneObject>> objects)
{
    // Replaces the earlier list. The skin presenter reads it once, in OnCreated, so it must be set
    // before the scene loads.
    _skinBackgroundObjects = std::move(objects);
}

} // namespace scenes
