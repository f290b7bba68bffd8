// The stage-clear popup: a banner with a congratulation word, the gift bar with the next gift skin's
// picture when this clear added to it, and either one next button or a claim-by-video button beside a
// no-thanks one. The opener hears the choice through OnClickNext and OnClickClaim and closes it with Hide;
// it closes at once, without an animation.
#pragma once

#include <functional>

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"
#include "framework/popups/BasePopup.h"

namespace scenes
{

enum class ClearPopupMessageBannerType
{
    V1_0_1 = 0,
    V1_0_3 = 1,
};

class ClearPopup : public framework::BasePopup
{
public:
    // Set by the template.
    engine::Ref<engine::Button> _claimButton;
    engine::Ref<engine::Label> _claimButtonText;
    engine::Ref<engine::Button> _nextButtonWithClaim;
    engine::Ref<engine::Label> _nextButtonWithClaimText;
    engine::Ref<engine::Button> _nextButtonWithoutClaim;
    engine::Ref<engine::Label> _nextButtonWithoutClaimText;
    engine::Ref<engine::UiRect> _giftProgressContainer;
    engine::Ref<engine::Label> _giftProgressText;
    engine::Ref<engine::Image> _giftProgressImage;
    // Says what the picture is: the next skin.
    engine::Ref<engine::Label> _giftCaptionText;
    // Its bottom anchor follows the progress, 0 to 1.
    engine::Ref<engine::UiRect> _giftProgressRectTransform;
    engine::Ref<engine::Image> _messageBannerV101;
    engine::Ref<engine::Label> _messageBannerTextV101;
    engine::Ref<engine::Image> _messageBannerV103;
    engine::Ref<engine::Label> _messageBannerTextV103;

    // Raised by either next button, and by the claim button.
    std::function<void()> OnClickNext;
    std::function<void()> OnClickClaim;

    // The congratulation word and the button handlers.
    void Init() override;
    void SetMessageBannerType(ClearPopupMessageBannerType bannerType);
    // Values are shares of the bar, 0 to 1, before and after this clear.
    void InitGiftProgress(float oldValue, float newValue, const engine::Sprite& giftThumbnail);
    void SetClaimButtonVisibility(bool isVisible);
    void Show(std::function<void()> ShowCB = nullptr) override;
    // The percentage, rounded down, and the bar's height.
    void UpdateGiftProgress(float value);
    engine::Task<> HideRoutine(std::function<void()> HideCB) override;

    bool ShouldShowClaimButton() const { return _shouldShowClaimButton; }
    bool ShouldShowGiftProgress() const { return _shouldShowGiftProgress; }

private:
    bool _shouldShowClaimButton = false;
    bool _shouldShowGiftProgress = false;
    float _oldProgressValue = 0;
    float _newProgressValue = 0;
};

} // namespace scenes
