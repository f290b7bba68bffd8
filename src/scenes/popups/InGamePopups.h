// The small popups of the stage scene: the offer of a special stage after a clear and the question before
// leaving a special stage. Both show and hide without an animation. The blocking loading popup is
// LoadingPopup.
#pragma once

#include <functional>
#include <string>

#include "engine/motion/Tween.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiGroup.h"
#include "framework/popups/BasePopup.h"

namespace scenes
{

// Answered through the base's yes and no buttons; what an answer does is the opener's YesEvent and NoEvent.
class StageSpecialChoicePopup : public framework::BasePopup
{
public:
    // Set by the template.
    engine::Ref<engine::Image> _descriptionBanner;
    engine::Ref<engine::Label> _specialStageDescription;
    engine::Ref<engine::UiGroup> _cancelButtonCanvasGroup;
    engine::Ref<engine::Label> _yesButtonText;
    engine::Ref<engine::Label> _noButtonText;

    // The offer and the captions of both answers, from the words.
    void Init() override;
    // Visible from its creation: nothing to do, and ShowCB is not called.
    void Show(std::function<void()> ShowCB = nullptr) override;
    // At once: HideCB, OnHide, and the popup is destroyed within the frame of the Hide.
    engine::Task<> HideRoutine(std::function<void()> HideCB) override;

private:
    // The start pose of an entrance animation; not played in this build.
    void InitForAnimation();
};

// Asks whether to leave a special stage for the normal stages.
class AskGoToHomePopup : public framework::BasePopup
{
public:
    // Set by the template.
    engine::Ref<engine::Label> _askText;
    engine::Ref<engine::Label> _confirmText;

    using BasePopup::Init;
    // The question and the yes caption; yes also plays the button sound after its hide.
    void Init(const std::string& description, const std::string& confirmText);
    // Visible from its creation: nothing to do, and ShowCB is not called.
    void Show(std::function<void()> ShowCB = nullptr) override;
    engine::Task<> HideRoutine(std::function<void()> HideCB) override;
};

} // namespace scenes
