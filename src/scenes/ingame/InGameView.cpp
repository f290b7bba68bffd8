/*
 * Drives the controls and popups of one stage attempt. Init fills the header and wires the
 * buttons; retry and skip then end in ReloadInGame, which locks the controls before it asks for
 * the scene again. Presses are checked against IsLocked, and the skip video's callback checks it a
 * second time because it runs later. The two popup coroutines share a pattern: button handlers set
 * a shared flag, and the coroutine waits until that flag is set or the popup is gone. Numbers that
 * outlive the attempt, such as the retry count, sit in the services.
 */
#include "scenes/ingame/InGameView.h"

#include <fmt/format.h>

#include "engine/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "framework/Const.h"
#include "framework/Global.h"
#include "framework/RewardType.h"
#include "framework/managers/LKPopupManager.h"
#include "framework/managers/LKVibrateManager.h"
#include "scenes/ingame/ConfettiView.h"
#include "scenes/popups/ClearPopup.h"
#include "scenes/popups/ConfigPopup.h"
#include "scenes/popups/InGamePopups.h"
#include "scenes/skin/SkinSceneAdapter.h"
#include "services/AdService.h"
#include "services/AnalyticsService.h"
#include "services/ParameterService.h"
#include "services/PlayerService.h"
#include "services/StageService.h"
#include "services/WordService.h"

namespace scenes
{
namespace
{
void Vibrate(framework::VibrateType type)
{
    if (framework::LKVibrateManager* vibrate = framework::LKVibrateManager::Instance())
    {
        vibrate->PlayVibrate(type);
    }
}

// Alpha alone would leave an invisible group that still takes presses, so all three values change
// together. A missing group is skipped.
void SetGroupShown(engine::UiGroup* group, bool shown)
{
    if (group)
    {
        group->Alpha = shown ? 1.0f : 0.0f;
        group->Interactable = shown;
        group->BlocksInput = shown;
    }
}
} // namespace

// Each widget is looked up through its Ref and skipped when absent, so a template without, say, a
// skin button still initialises. The click handlers are subscribed here without a guard, so a
// second call on the same view would make one press act twice.
void InGameView::Init(int stageNum, bool isSpecialStage)
{
    services::WordService& words = services::WordService::I();
    if (engine::Label* text = _stageText.Get())
    {
        if (isSpecialStage)
        {
            text->SetText("<size=35><color=white>" + words.GetWord(framework::Const::StageLevelSpecialText) +
                          "</color></size>");
        }
        else
        {
            text->SetText(
                fmt::format("<size=25><color=white>{0}</color></size>\n<size=50><color=white>{1}</color></size>",
                            words.GetWord(framework::Const::StageLevelText), stageNum));
        }
    }

    if (engine::Button* skin = _skinBtn.Get())
    {
        skin->OnClick().Subscribe(*this,
                                  [this]
                                  {
                                      // The buzz comes before the lock check, so a press on a
                                      // locked control is still felt although it does nothing.
                                      Vibrate(framework::VibrateType::Medium);
                                      if (IsLocked())
                                      {
                                          return;
                                      }
                                      if (SkinSceneAdapter* adapter = SkinSceneAdapter::I())
                                      {
                                          adapter->OpenSkinScene();
                                      }
                                  });
    }
    if (engine::Button* retry = _retryBtn.Get())
    {
        retry->OnClick().Subscribe(*this,
                                   [this]
                                   {
                                       Vibrate(framework::VibrateType::Medium);
                                       OnRetry();
                                   });
    }
    if (engine::Button* skip = _skipBtn.Get())
    {
        skip->OnClick().Subscribe(*this,
                                  [this]
                                  {
                                      Vibrate(framework::VibrateType::Medium);
                                      OnSkip();
                                  });
    }
    if (engine::Button* setting = _settingButton.Get())
    {
        setting->OnClick().Subscribe(*this,
                                     [this]
                                     {
                                         Vibrate(framework::VibrateType::Medium);
                                         if (IsLocked())
                                         {
                                             return;
                                         }
                                         OpenSettingsPopup();
                                     });
    }

    services::ParameterService& parameters = services::ParameterService::I();
    const services::StageService& stages = services::StageService::I();
    // Retries and game overs count together: with a threshold of 3, one retry and two game overs
    // give 3 <= 3 and the button appears. This code only switches the button on; below the
    // threshold it keeps the state the template gave it.
    if (parameters.GetParam("show_skip_btn_by_gameover_and_retry") <=
            static_cast<float>(stages.RetryCount + stages.GameOverCount) &&
        _skipBtn)
    {
        _skipBtn->Object().SetActive(true);
    }
    // The threshold is inclusive: with a parameter of 100, exactly 100 coins already show the
    // icon.
    if (parameters.GetParam("show_shop_noti_icon_coin") <= static_cast<float>(services::PlayerService::I().Coin()) &&
        _notiIcon)
    {
        _notiIcon->SetActive(true);
    }
    if (ConfettiView* confetti = _confettiView.Get())
    {
        confetti->Setup();
    }
}

void InGameView::SetHeaderVisibility(bool showLevelText, bool showButtons)
{
    SetGroupShown(_headerLevelTextCanvasGroup.Get(), showLevelText);
    SetGroupShown(_headerButtonsCanvasGroup.Get(), showButtons);
}

// The lock check comes first, so a second press while the reload is pending neither counts as a
// retry nor sends another result.
void InGameView::OnRetry()
{
    if (IsLocked())
    {
        return;
    }
    services::StageService& stages = services::StageService::I();
    stages.RetryCount += 1;
    services::AnalyticsService::I().SendResultStage(services::PlayerService::I().CurrentStageNum(),
                                                    framework::ResultType::Retry);
    const int interval = services::ParameterService::I().GetIntParam("show_retry_ads_interval");
    // The count was raised above, so an interval of 3 shows an ad on retries 3, 6 and 9 and not on
    // the first one. An interval of 0 turns these ads off, and testing it first also keeps the
    // modulo from dividing by zero.
    if (interval != 0 && stages.RetryCount % interval == 0)
    {
        // No callbacks are passed, and the reload below is requested without waiting for the ad to
        // finish.
        services::AdService::I().ShowFullScreenAd(nullptr, nullptr, nullptr);
    }
    ReloadInGame();
}

void InGameView::OnSkip()
{
    if (IsLocked())
    {
        return;
    }
    // The callback holds a Ref instead of `this`, because the view can be destroyed while the
    // video plays; Get then returns null.
    engine::Ref<InGameView> self(*this);
    services::AdService::I().ShowRewardVideoAd(
        [self]
        {
            // The video may end after the stage was cleared or left: an attempt ends once.
            InGameView* view = self.Get();
            if (!view || view->IsLocked())
            {
                return;
            }
            services::PlayerService& player = services::PlayerService::I();
            services::AnalyticsService& analytics = services::AnalyticsService::I();
            analytics.SendRewardType(framework::RewardType::Skip);
            // The result has to be sent before the stage number is raised below, or the clear
            // would be reported for the following stage.
            analytics.SendResultStage(player.CurrentStageNum(), framework::ResultType::Clear);
            services::StageService::I().ResetNowStage();
            if (player.IsSpecialLevel())
            {
                // A skipped special stage only drops the flag. The stage number stays, so the
                // player goes on with the normal stage of that number; only a skipped normal stage
                // moves the number on.
                player.SetSpecialLevelFlag(false);
            }
            else
            {
                player.InCreaseCurrentStageNum();
            }
            view->ReloadInGame();
        },
        nullptr, nullptr);
}

void InGameView::ReloadInGame()
{
    // The lock is set before the load is requested, so IsLocked already answers true for any press
    // handled from here on.
    LockControls();
    engine::World::I().LoadScene(std::string(framework::GlobalSceneName::InGame));
}

// Nothing in this class sets the flag back, so a view stays locked until its scene is replaced.
// Only Interactable changes: the controls stay visible, unlike a group hidden through
// SetHeaderVisibility.
void InGameView::LockControls()
{
    _isLocked = true;
    if (engine::UiGroup* group = _controlsCanvasGroup.Get())
    {
        group->Interactable = false;
    }
}

bool InGameView::IsLocked() const
{
    return _isLocked || engine::World::I().IsLoadPending();
}

// Everything the popup shows has to be set before Show, which reads the claim and gift settings to
// decide what to animate. The claim and next handlers may be assigned after it, since the popup
// looks them up at the moment of the press.
engine::Task<> InGameView::ShowClearPanel(bool addingGiftProgressEnabled, bool showGiftProgress,
                                          float giftProgressOldValue, float giftProgressNewValue,
                                          engine::Sprite giftThumbnail, bool withClaimButton, bool hideAfterClaim,
                                          std::function<void()> onClaimAndWatchedAd)
{
    framework::LKPopupManager* popups = framework::LKPopupManager::Instance();
    ClearPopup* popup = popups ? popups->Create<ClearPopup>(framework::Popup::ClearPopup) : nullptr;
    if (!popup)
    {
        // Without a popup the task ends at once, so a caller that awaits it carries on instead of
        // waiting for a press that cannot come.
        engine::Log::Error("the clear popup could not be opened");
        co_return;
    }
    popup->Object().SetActive(true);
    popup->Init();
    popup->SetMessageBannerType(addingGiftProgressEnabled ? ClearPopupMessageBannerType::V1_0_3
                                                          : ClearPopupMessageBannerType::V1_0_1);
    if (showGiftProgress)
    {
        popup->InitGiftProgress(giftProgressOldValue, giftProgressNewValue, giftThumbnail);
    }
    popup->SetClaimButtonVisibility(withClaimButton);
    popup->Show(nullptr);

    // Shared ownership is needed because the handlers, and the video callback copied from them,
    // can outlive this coroutine and its locals.
    auto hidden = std::make_shared<bool>(false);
    engine::Ref<ClearPopup> target(*popup);
    popup->OnClickClaim = [target, hidden, hideAfterClaim, onClaimAndWatchedAd]
    {
        services::AdService::I().ShowRewardVideoAd(
            [target, hidden, hideAfterClaim, onClaimAndWatchedAd]
            {
                // A video can end after the next button has closed the popup. In that case nothing
                // is touched and onClaimAndWatchedAd does not run.
                ClearPopup* shown = target.Get();
                if (!shown || *hidden)
                {
                    return;
                }
                // Taking the claim button away first means one popup pays out once. The plain next
                // button replaces it, which is the way out when hideAfterClaim is false.
                shown->SetClaimButtonVisibility(false);
                if (onClaimAndWatchedAd)
                {
                    onClaimAndWatchedAd();
                }
                if (hideAfterClaim)
                {
                    *hidden = true;
                    shown->Hide(nullptr);
                }
            },
            nullptr, nullptr);
    };
    popup->OnClickNext = [target, hidden]
    {
        ClearPopup* shown = target.Get();
        if (!shown || *hidden)
        {
            return;
        }
        *hidden = true;
        shown->Hide(nullptr);
    };
    // A popup taken away by anything else (a scene change) ends the wait too.
    co_await engine::WaitUntil([&hidden, &target] { return *hidden || !target.Get(); });
}

void InGameView::HideRetryBtn()
{
    if (engine::Button* retry = _retryBtn.Get())
    {
        retry->Object().SetActive(false);
    }
}

engine::Task<> InGameView::ShowStageSpecialChoicePopup()
{
    framework::LKPopupManager* popups = framework::LKPopupManager::Instance();
    StageSpecialChoicePopup* popup =
        popups ? popups->Create<StageSpecialChoicePopup>(framework::Popup::StageSpecialChoicePopup) : nullptr;
    if (!popup)
    {
        // Without the offer the next attempt stays a normal stage.
        co_return;
    }
    popup->Init();
    popup->Show(nullptr);
    // Turns true on either answer, No included, and makes a second press on either button do
    // nothing. What tells the answers apart is the special flag in PlayerService, which only Yes
    // sets.
    auto isOk = std::make_shared<bool>(false);
    engine::Ref<framework::BasePopup> target(*popup);
    popup->YesEvent = [target, isOk]
    {
        if (*isOk)
        {
            return;
        }
        services::PlayerService::I().SetSpecialLevelFlag(true);
        *isOk = true;
        if (framework::BasePopup* shown = target.Get())
        {
            shown->Hide(nullptr);
        }
    };
    popup->NoEvent = [target, isOk]
    {
        if (*isOk)
        {
            return;
        }
        *isOk = true;
        if (framework::BasePopup* shown = target.Get())
        {
            shown->Hide(nullptr);
        }
    };
    // If the popup disappears unanswered, the wait ends with the special flag untouched, the same
    // outcome as No.
    co_await engine::WaitUntil([&isOk, &target] { return *isOk || !target.Get(); });
}

void InGameView::ActivateConfettis()
{
    if (ConfettiView* confetti = _confettiView.Get())
    {
        confetti->Show();
    }
}

} // namespace scenes
