/*
 * Answers ad requests in one of two ways: the general full-screen and rewarded calls run their
 * callbacks at once, while the MAX-named calls drive the wrapper objects held as members.
 * LoadAdOnBoot looks up the app key and starts the mediation, whose ready callback sets
 * IsMaxInitialized. That flag gates showing the bottom banner and the video; the rectangle banner
 * and the hide calls go straight to their wrappers. CanShowFullScreenAd only answers a question,
 * so a caller has to ask it before requesting an ad.
 */
#include "services/AdService.h"

#include "data/models/DBModel.h"
#include "engine/Log.h"
#include "engine/scene/Random.h"
#include "framework/LKApplication.h"
#include "framework/LKTimeUtil.h"
#include "platform/sdk/Ads.h"
#include "services/DebugService.h"
#include "services/ParameterService.h"
#include "services/PlayerService.h"

namespace services
{
namespace
{
// Invoking an empty std::function throws std::bad_function_call, so the optional callbacks go
// through this check.
void Run(const AdService::Callback& callback)
{
    if (callback)
    {
        callback();
    }
}
} // namespace

void AdService::LoadAdOnBoot()
{
    platform::sdk::Ads* ads = framework::LKApplication::Sdk().Ads.get();
    if (!ads)
    {
        // Returning here leaves IsMaxInitialized false, so ShowMAXVideoAd and IsRewardReady go on
        // answering false and the bottom banner is not shown.
        engine::Log::Error("[AdService] the platform has no ad mediation");
        return;
    }
    // The key itself is never logged.
    ads->Start(GetSdkId(SdkKeyKeyword), [this] { OnMediationInitialized(); });
}

void AdService::OnMediationInitialized()
{
    IsMaxInitialized = true;
    platform::sdk::Ads& ads = *framework::LKApplication::Sdk().Ads;
    ads.SetUserConsent(PlayerService::I().IsShareMyData());
    ads.SetAgeRestrictedUser(false);
    ads.ShowMediationDebugger();
}

std::string AdService::GetSdkId(std::string_view key) const
{
    for (const data::game::SdkIdsDTO& row : data::DBModel::I().Game.SdkIds.Values())
    {
        if (row.Keyword == key)
        {
            return row.Android;
        }
    }
    return {};
}

void AdService::ShowFullScreenAd(const Callback& callback)
{
    ShowFullScreenAd(callback, nullptr, nullptr);
}

void AdService::ShowFullScreenAd(const Callback& onSuccess, const Callback& /*onFailed*/, const Callback& onWillShow)
{
    engine::Log::Info("TESSARY_CPI のため ShowFullScreenAd をスキップします");
    Run(onWillShow);
    Run(onSuccess);
}

void AdService::ShowRewardVideoAd(const Callback& onSuccess, const Callback& /*onFailed*/, const Callback& onWillShow)
{
    engine::Log::Info("TESSARY_CPI のため ShowRewardVideoAd をスキップします");
    Run(onWillShow);
    Run(onSuccess);
}

void AdService::ShowBannerBottom(const Callback& /*failedCB*/) {}

void AdService::HideBannerBottom()
{
    HideMAXBannerBannerBottom();
}

void AdService::HideMAXBannerBannerBottom()
{
    MAXBannerAdInstance.Hide();
}

void AdService::ShowMAXBannerBottom(const Callback& /*failedCB*/)
{
    if (!DebugService::IsDebugRemoveAdMode() && IsMaxInitialized)
    {
        MAXBannerAdInstance.Show();
    }
}

void AdService::ShowRectangleBanner()
{
    ShowMaxRectangleBanner();
}

void AdService::ShowMaxRectangleBanner()
{
    MAXRectangleBannerAdInstance.Show();
}

void AdService::HideRectangleBanner()
{
    HideMaxRectangleBanner();
}

void AdService::HideMaxRectangleBanner()
{
    MAXRectangleBannerAdInstance.Hide();
}

bool AdService::ShowMAXVideoAd(Callback willShowCB, Callback successCB, Callback failedCB, Callback onClosedCB)
{
    if (!IsMaxInitialized)
    {
        return false;
    }
    // Copied here because the same callback is moved into OnFailed below; moving it at this point
    // would leave OnFailed empty. All five are assigned before Show so that they are in place when
    // it runs.
    MAXVideoAdInstace.OnFailedToLoad = failedCB;
    MAXVideoAdInstace.WillShow = std::move(willShowCB);
    MAXVideoAdInstace.OnVideoAdSucceeded = std::move(successCB);
    MAXVideoAdInstace.OnVideoAdClosed = std::move(onClosedCB);
    MAXVideoAdInstace.OnFailed = std::move(failedCB);
    const bool shown = MAXVideoAdInstace.Show();
    // Show refuses a video that is not loaded, so a load that fails after this point is the next video's
    // preload: telling this request it failed would follow its success.
    MAXVideoAdInstace.OnFailedToLoad = nullptr;
    return shown;
}

bool AdService::IsRewardReady() const
{
    return IsMaxInitialized && MAXVideoAdInstace.IsRewardReady();
}

bool AdService::CanShowFullScreenAd() const
{
    const data::player::PlayerInfoDTO* player = data::DBModel::I().Player.PlayerInfo.Value();
    if (!player)
    {
        return false;
    }
    const ParameterService& parameters = ParameterService::I();
    const int64_t now = framework::LKTimeUtil::GetNow();
    // A start time of 0 skips this check. With a start at 1000 and a parameter of 60, the answer
    // is false up to 1059 and the check passes from 1060 on. The interval check below works the
    // same way.
    if (player->GameStartedAt > 0 &&
        now < player->GameStartedAt + parameters.GetIntParam(FullScreenAdShowGameStartTimeKey))
    {
        return false;
    }
    if (player->LastFullScreenAdWatchedAt > 0 &&
        now < player->LastFullScreenAdWatchedAt + parameters.GetIntParam(FullScreenAdIntervalKey))
    {
        return false;
    }
    // Drawn last, so a call turned down by the time checks takes nothing from the shared
    // generator. The draw starts at 1, so a rate of 0 never passes; at 0.5 a draw of 50 passes and
    // 51 does not.
    const int draw = engine::Random::Range(1, 100);
    return parameters.GetParam(FullScreenAdRateKey) >= static_cast<float>(draw) / 100.0f;
}

void AdService::OnApplicationPause(bool /*pauseStatus*/) {}

} // namespace services
