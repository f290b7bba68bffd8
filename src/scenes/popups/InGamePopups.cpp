/*
 * Fills the captions of two stage popups and gives both an immediate hide. The special-stage offer
 * takes its texts from the word service, while the leave question gets them from its opener and
 * adds a sound to the yes action. Show is empty in both, so an opener must not wait for its
 * callback.
 */
#include "scenes/popups/InGamePopups.h"

#include <memory>

#include "engine/motion/Tweens.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "framework/Const.h"
#include "framework/managers/LKAudioManager.h"
#include "services/WordService.h"

namespace scenes
{
namespace
{
void SetText(const engine::Ref<engine::Label>& label, const std::string& text)
{
    if (engine::Label* target = label.Get())
    {
        target->SetText(text);
    }
}
} // namespace

// --- special-stage offer ---

void StageSpecialChoicePopup::Init()
{
    // The base Init is not called from here, so YesEvent and NoEvent keep whatever they held
    // before.
    services::WordService& words = services::WordService::I();
    SetText(_specialStageDescription, words.GetWord(framework::Const::StageSpecialChallengeText));
    SetText(_yesButtonText, words.GetWord(framework::Const::StageSpecialChallengeConfirmText));
    SetText(_noButtonText, words.GetWord(framework::Const::StageSpecialChallengeCancelText));
}

void StageSpecialChoicePopup::Show(std::function<void()>) {}

engine::Task<> StageSpecialChoicePopup::HideRoutine(std::function<void()> HideCB)
{
    if (HideCB)
    {
        HideCB();
    }
    // Comes after the callback because it destroys the popup; no member may be touched from here
    // on.
    FinishHide();
    co_return;
}

void StageSpecialChoicePopup::InitForAnimation()
{
    if (engine::Label* description = _description.Get())
    {
        description->GetTransform().SetLocalScale(glm::vec3(0));
    }
    if (engine::Image* banner = _descriptionBanner.Get())
    {
        banner->FillAmount = 0;
    }
    if (engine::Button* yes = _yesBtn.Get())
    {
        yes->GetTransform().SetLocalScale(glm::vec3(0));
    }
    for (engine::Label* label : {_yesButtonText.Get(), _noButtonText.Get()})
    {
        if (label)
        {
            label->Color.a = 0;
        }
    }
    if (engine::UiGroup* group = _cancelButtonCanvasGroup.Get())
    {
        group->Alpha = 0;
    }
}

// --- leaving a special stage ---

void AskGoToHomePopup::Init(const std::string& description, const std::string& confirmText)
{
    // Runs before YesEvent is copied below, so that the copy holds the handler as the base leaves
    // it.
    BasePopup::Init();
    SetText(_askText, description);
    SetText(_confirmText, confirmText);
    // After the default hide, which stays in front.
    std::function<void()> hide = YesEvent;
    // The old handler is captured by value; calling YesEvent from inside the new one would recurse
    // without end. An opener that assigns YesEvent after Init replaces both the hide and the
    // sound.
    YesEvent = [hide]
    {
        if (hide)
        {
            hide();
        }
        if (framework::LKAudioManager* audio = framework::LKAudioManager::Instance())
        {
            // Uses neither the popup nor a capture, so it can still run after the hide above.
            audio->PlaySE(framework::Const::CommonButtonSe, 0.03f);
        }
    };
}

void AskGoToHomePopup::Show(std::function<void()>) {}

engine::Task<> AskGoToHomePopup::HideRoutine(std::function<void()> HideCB)
{
    if (HideCB)
    {
        HideCB();
    }
    FinishHide();
    co_return;
}

} // namespace scenes
