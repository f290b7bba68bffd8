/*
 * Fills and animates the stage-clear popup. The opener calls Init, picks the banner, the gift
 * values and the claim option, and then calls Show, which reads those stored choices to decide
 * what to animate. Presses go to the handlers the opener has assigned, and the popup does not
 * close itself. Show starts two independent animations: an entry sequence for banner, word and
 * buttons, and a delayed count of the gift bar.
 */
#include "scenes/popups/ClearPopup.h"

#include <cmath>

#include "engine/motion/Tweens.h"
#include "engine/scene/SceneObject.h"
#include "framework/Const.h"
#include "framework/managers/LKVibrateManager.h"
#include "puzzle/Tuning.h"
#include "services/StageService.h"
#include "services/WordService.h"

namespace scenes
{
namespace
{
void SetActive(const engine::Component* component, bool active)
{
    if (component)
    {
        component->Object().SetActive(active);
    }
}

void Vibrate()
{
    if (framework::LKVibrateManager* vibrate = framework::LKVibrateManager::Instance())
    {
        vibrate->PlayVibrate(framework::VibrateType::Medium);
    }
}
} // namespace

void ClearPopup::Init()
{
    BasePopup::Init();
    // When no word is available the banner text is empty. Both banners get the same word, because
    // the choice between them is made later in SetMessageBannerType.
    const std::string word = services::StageService::I().FetchRandomStageClearWord().value_or("");
    for (engine::Label* banner : {_messageBannerTextV101.Get(), _messageBannerTextV103.Get()})
    {
        if (banner)
        {
            banner->SetText(word);
        }
    }
    // One handler serves both next buttons, so the opener need not know which was shown.
    // OnClickNext is read at the press, not here, so it can be assigned after Init; while it is
    // empty a press only vibrates.
    auto next = [this]
    {
        Vibrate();
        if (OnClickNext)
        {
            // A copy: the handler may hide and destroy this popup.
            std::function<void()> action = OnClickNext;
            action();
        }
    };
    for (engine::Button* button : {_nextButtonWithClaim.Get(), _nextButtonWithoutClaim.Get()})
    {
        if (button)
        {
            button->OnClick().Subscribe(*this, next);
        }
    }
    if (engine::Button* claim = _claimButton.Get())
    {
        claim->OnClick().Subscribe(*this,
                                   [this]
                                   {
                                       Vibrate();
                                       if (OnClickClaim)
                                       {
                                           // Copied for the same reason as in the next handler: if
                                           // the action destroys the popup, the member function
                                           // object would vanish while it is still running.
                                           std::function<void()> action = OnClickClaim;
                                           action();
                                       }
                                   });
    }
}

void ClearPopup::SetMessageBannerType(ClearPopupMessageBannerType bannerType)
{
    // Both go off first, so the result is one visible banner whatever the template or an earlier
    // call left on.
    SetActive(_messageBannerV101.Get(), false);
    SetActive(_messageBannerV103.Get(), false);
    SetActive(bannerType == ClearPopupMessageBannerType::V1_0_3 ? _messageBannerV103.Get() : _messageBannerV101.Get(),
              true);
}

// Has to be called before Show, which hides the gift container unless this has set the flag.
// Nothing in the class clears the flag again.
void ClearPopup::InitGiftProgress(float oldValue, float newValue, const engine::Sprite& giftThumbnail)
{
    _shouldShowGiftProgress = true;
    _oldProgressValue = oldValue;
    _newProgressValue = newValue;
    if (engine::Image* image = _giftProgressImage.Get())
    {
        image->Source = giftThumbnail;
        // A skin without its picture shows the bar and the percentage alone.
        image->Color.a = giftThumbnail.Source ? 1.0f : 0.0f;
    }
    if (engine::Label* caption = _giftCaptionText.Get())
    {
        // A complete gift waits for its claim: the line says so instead of asking for more clears.
        caption->SetText(services::WordService::I().GetWord(newValue >= 1 ? framework::Const::StageClearGiftReadyCaption
                                                                          : framework::Const::StageClearGiftCaption));
    }
}

// Keeps exactly one next button active: the no-thanks one beside the claim, or the plain one
// alone. It also works on an open popup, which is how a claimed reward swaps the buttons. Show
// uses the stored flag to pick the buttons it animates.
void ClearPopup::SetClaimButtonVisibility(bool isVisible)
{
    _shouldShowClaimButton = isVisible;
    SetActive(_claimButton.Get(), isVisible);
    SetActive(_nextButtonWithClaim.Get(), isVisible);
    SetActive(_nextButtonWithoutClaim.Get(), !isVisible);
    services::WordService& words = services::WordService::I();
    if (isVisible)
    {
        if (engine::Label* label = _nextButtonWithClaimText.Get())
        {
            label->SetText(words.GetWord(framework::Const::StageClearNoThanksButtonText));
        }
        if (engine::Label* label = _claimButtonText.Get())
        {
            label->SetText(words.GetWord(framework::Const::StageClearClaimButtonText));
        }
    }
    else if (engine::Label* label = _nextButtonWithoutClaimText.Get())
    {
        label->SetText(words.GetWord(framework::Const::StageClearNextButtonText));
    }
}

// Everything that will grow is first set to zero, so nothing flashes at full size before its turn.
// The banner fills in 0.2, then the word grows for 0.5, then the buttons for 0.5, about 1.2 in
// total.
void ClearPopup::Show(std::function<void()> ShowCB)
{
    BasePopup::Show(std::move(ShowCB));

    std::vector<engine::Image*> banners;
    // Both banners are prepared and animated, so this method need not know which one
    // SetMessageBannerType has switched on.
    for (engine::Image* banner : {_messageBannerV101.Get(), _messageBannerV103.Get()})
    {
        if (banner)
        {
            banner->FillAmount = 0;
            banners.push_back(banner);
        }
    }
    std::vector<engine::Transform*> texts;
    for (engine::Label* text : {_messageBannerTextV101.Get(), _messageBannerTextV103.Get()})
    {
        if (text)
        {
            text->GetTransform().SetLocalScale(glm::vec3(0));
            texts.push_back(&text->GetTransform());
        }
    }
    std::vector<engine::Transform*> buttons;
    // Only the buttons on offer are shrunk. With a claim on offer, the plain next button keeps its
    // scale, so it is visible at once when a claim swaps it in after the entry animation.
    if (_shouldShowClaimButton)
    {
        for (engine::Button* button : {_claimButton.Get(), _nextButtonWithClaim.Get()})
        {
            if (button)
            {
                buttons.push_back(&button->GetTransform());
            }
        }
    }
    else if (engine::Button* button = _nextButtonWithoutClaim.Get())
    {
        buttons.push_back(&button->GetTransform());
    }
    for (engine::Transform* button : buttons)
    {
        button->SetLocalScale(glm::vec3(0));
    }

    engine::Sequence entry = engine::Tweens::NewSequence(*this);
    // The tween callback runs over later frames, so it holds Refs and checks each image instead of
    // keeping the raw pointers.
    std::vector<engine::Ref<engine::Image>> fills(banners.begin(), banners.end());
    entry.Append(engine::Tweens::Between<float>(*this, 0.0f, 1.0f, 0.2f,
                                                [fills](float amount)
                                                {
                                                    for (const engine::Ref<engine::Image>& fill : fills)
                                                    {
                                                        if (engine::Image* image = fill.Get())
                                                        {
                                                            image->FillAmount = amount;
                                                        }
                                                    }
                                                })
                     .Eased(engine::Ease::CubicOut));
    for (size_t i = 0; i < texts.size(); ++i)
    {
        engine::Tween grow = engine::Tweens::Scale(*this, *texts[i], 1.0f, 0.5f).Eased(engine::Ease::ElasticOut);
        // The first text is appended, so it starts after the banner; the others join it and run at
        // the same time. The button loop below follows the same scheme. With no texts, the buttons
        // follow the banner directly.
        if (i == 0)
        {
            entry.Append(grow);
        }
        else
        {
            entry.Join(grow);
        }
    }
    for (size_t i = 0; i < buttons.size(); ++i)
    {
        engine::Tween grow = engine::Tweens::Scale(*this, *buttons[i], 1.0f, 0.5f).Eased(engine::Ease::BackOut);
        if (i == 0)
        {
            entry.Append(grow);
        }
        else
        {
            entry.Join(grow);
        }
    }
    entry.Play();

    if (!_shouldShowGiftProgress)
    {
        SetActive(_giftProgressContainer.Get(), false);
        return;
    }
    SetActive(_giftProgressContainer.Get(), true);
    // Shows the old value during the delay; otherwise the bar would show whatever the template
    // holds and jump when the tween starts.
    UpdateGiftProgress(_oldProgressValue);
    const puzzle::ParameterData& tuning = puzzle::Tuning();
    // Runs on its own beside the entry sequence, with its timing taken from the tuning data. Going
    // from 0.25 to 0.5, the text counts from 25% up to 50%.
    engine::Tweens::Between<float>(*this, _oldProgressValue, _newProgressValue, tuning.GiftProgressIncreaseDuration,
                                   [this](float value) { UpdateGiftProgress(value); })
        .Eased(tuning.GiftProgressIncreaseEase)
        .Delayed(tuning.GiftProgressIncreaseDelay);
}

void ClearPopup::UpdateGiftProgress(float value)
{
    if (engine::Label* text = _giftProgressText.Get())
    {
        // Rounding down keeps 100% for a full gift: 0.999 gives 99.9 and shows 99%.
        text->SetText(std::to_string(static_cast<int>(std::floor(value * 100))) + "%");
    }
    if (engine::UiRect* bar = _giftProgressRectTransform.Get())
    {
        // At 0.4 the bottom anchor sits 40% of the way up the parent, so this edge rises as the
        // progress grows.
        bar->AnchorMin.y = value;
    }
}

// HideCB runs before FinishHide, so the callback comes ahead of the popup's closing steps. There
// is no await, so the routine finishes in a single run.
engine::Task<> ClearPopup::HideRoutine(std::function<void()> HideCB)
{
    if (HideCB)
    {
        HideCB();
    }
    FinishHide();
    co_return;
}

} // namespace scenes
