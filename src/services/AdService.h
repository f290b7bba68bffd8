// The game's one entry to advertising: full-screen ads after clears and resets, rewarded videos that grant
// items, skins or a skipped stage, and the banners. It starts the ad mediation at boot and owns one wrapper
// per ad unit.
//
// This build shows no ad: a full-screen or rewarded request reports success before the call returns, and
// the bottom banner is left alone. Callers keep to the contract all the same: onWillShow before anything is
// shown, onSuccess once the ad has been watched (for a video, once the reward is earned), onFailed when no
// ad could be shown; each at most once per request, and empty ones skipped.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/async/Stream.h"
#include "framework/Singleton.h"
#include "services/ads/BannerAd.h"
#include "services/ads/InterstitialAd.h"
#include "services/ads/RectangleBannerAd.h"
#include "services/ads/VideoAd.h"

namespace services
{

class AdService : public framework::Singleton<AdService>
{
public:
    using Callback = std::function<void()>;

    // Master keywords: the mediation's app key in sdk_ids, and the full-screen gate's parameters.
    static constexpr std::string_view SdkKeyKeyword = "max_sdk_key";
    static constexpr std::string_view FullScreenAdShowGameStartTimeKey = "fullscreen_ad_show_game_start_time";
    static constexpr std::string_view FullScreenAdIntervalKey = "fullscreen_ad_interval";
    static constexpr std::string_view FullScreenAdRateKey = "fullscreen_ad_rate";

    // Made on first use, which reads the banner switch: first use it after the master data are loaded.
    AdService() = default;

    MAXInterstitialAd MAXInterStitialAdInstance;
    MAXBannerAd MAXBannerAdInstance;
    MAXRectangleBannerAd MAXRectangleBannerAdInstance;
    MAXVideoAd MAXVideoAdInstace;
    // The mediation has reported that it is ready.
    bool IsMaxInitialized = false;

    // A full-screen ad is on screen; the in-game background timer ignores pauses meanwhile. Never in this
    // build, which shows none.
    bool IsShowingInterstitial() const { return _isShowingInterstitial; }

    // Once, after the master load: starts the mediation with the app key. Once it is ready, it is given the
    // data-sharing consent stored at that moment (later changes are not passed on) and its debugger opens.
    void LoadAdOnBoot();
    // The platform identifier of the first sdk_ids row with that keyword (exact); "" when there is none.
    std::string GetSdkId(std::string_view key) const;

    void ShowFullScreenAd(const Callback& callback);
    void ShowFullScreenAd(const Callback& onSuccess, const Callback& onFailed, const Callback& onWillShow);
    void ShowRewardVideoAd(const Callback& onSuccess, const Callback& onFailed, const Callback& onWillShow);
    // Does nothing in this build; `failedCB` is not called.
    void ShowBannerBottom(const Callback& failedCB);
    void HideBannerBottom();
    void HideMAXBannerBannerBottom();
    // Shows the mediation's bottom banner unless the debug menu removes ads or the mediation is not ready.
    void ShowMAXBannerBottom(const Callback& failedCB);
    void ShowRectangleBanner();
    void ShowMaxRectangleBanner();
    void HideRectangleBanner();
    void HideMaxRectangleBanner();
    // Shows the loaded video with these callbacks (`failedCB` also for a failed load); false before the
    // mediation is ready or when no video is loaded.
    bool ShowMAXVideoAd(Callback willShowCB, Callback successCB, Callback failedCB, Callback onClosedCB);
    bool IsRewardReady() const;
    // Whether a full-screen ad may show now: not within fullscreen_ad_show_game_start_time seconds of the
    // game's start, nor within fullscreen_ad_interval seconds of the last one watched, and then with the
    // chance fullscreen_ad_rate (0 to 1), drawn from the engine's shared random generator.
    bool CanShowFullScreenAd() const;
    void OnApplicationPause(bool pauseStatus);

private:
    void OnMediationInitialized();

    bool _isShowingInterstitial = false;
    // The time-out of a rewarded request that the mediation never answers; a path this build does not take.
    engine::Subscription _timeoutDisposable;
};

} // namespace services
