// The screen layer of a stage above the board: the header with the level text and its buttons (skin,
// retry, skip, settings), the notice icon, the clear confetti, and the two popup flows that the clear
// waits for: the clear popup and the special-stage offer.
//
// An attempt ends once: after the clear, or once a retry or skip has asked for the next scene, every
// control of the stage (the header's and the board's item and home buttons alike) stops taking presses.
#pragma once

#include <functional>

#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiGroup.h"

namespace scenes
{

class ConfettiView;

class InGameView : public engine::Component
{
public:
    // Set by the template.
    engine::Ref<engine::UiGroup> _headerButtonsCanvasGroup;
    engine::Ref<engine::UiGroup> _headerLevelTextCanvasGroup;
    engine::Ref<engine::Label> _stageText;
    engine::Ref<engine::Button> _skinBtn;
    engine::Ref<engine::Button> _retryBtn;
    engine::Ref<engine::Button> _skipBtn;
    engine::Ref<engine::Button> _settingButton;
    engine::Ref<engine::SceneObject> _notiIcon;
    engine::Ref<ConfettiView> _confettiView;
    // Every control of the stage scene, locked when the attempt ends.
    engine::Ref<engine::UiGroup> _controlsCanvasGroup;

    // Once per attempt, after the model exists.
    void Init(int stageNum, bool isSpecialStage);
    // A hidden part is transparent and takes no presses.
    void SetHeaderVisibility(bool showLevelText, bool showButtons);
    // Opens the clear popup; ends when it has been hidden. `onClaimAndWatchedAd` runs after a successful
    // rewarded video on the claim button.
    engine::Task<> ShowClearPanel(bool addingGiftProgressEnabled, bool showGiftProgress, float giftProgressOldValue,
                                  float giftProgressNewValue, engine::Sprite giftThumbnail, bool withClaimButton,
                                  bool hideAfterClaim, std::function<void()> onClaimAndWatchedAd);
    void HideRetryBtn();
    // Opens the special-stage offer; ends when it has been answered. Yes turns the special flag on.
    engine::Task<> ShowStageSpecialChoicePopup();
    void ActivateConfettis();

    // Ends the attempt for the stage's controls: nothing of it reacts to presses from now on.
    void LockControls();
    // The stage's controls take no presses: the attempt has ended, or a scene is about to load (the next
    // attempt, or a screen over this one).
    bool IsLocked() const;
    // The attempt itself has ended: cleared, or a retry or skip asked for the next one. A screen that is
    // opening over the stage ends nothing, so a clear that lands meanwhile still counts.
    bool HasEnded() const { return _isLocked; }

private:
    void OnRetry();
    void OnSkip();
    // Asks for the next attempt, once.
    void ReloadInGame();

    bool _isLocked = false;
};

} // namespace scenes
