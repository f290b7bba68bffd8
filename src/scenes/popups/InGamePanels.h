// Small screen pieces of the stage scene that are not popups: an animated single-button panel, one banner
// of the toast layer, and the display label of a field in the editor's inspector.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/async/Stream.h"
#include "engine/motion/StateAnimator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"

namespace scenes
{

// Toggles between hidden and shown with the animator's "Show" and "Hide" states.
class GameOverConfirmView : public engine::Component
{
public:
    // Set by the template.
    engine::Ref<engine::StateAnimator> _animator;
    engine::Ref<engine::Button> _button;
    std::string _showAnimationKey;
    std::string _hideAnimationKey;

    // Hidden, with the button's action set and the animator off.
    void Init(std::function<void()> onClickCb);
    void Show(bool isAnimation);
    // Plays "Hide" and deactivates the view 0.3 s later; the button stops acting at once.
    void Hide();

private:
    engine::Subscription _click;
};

// One message banner of the toast layer, which keeps a pool of them.
class FailToOperateBannerView : public engine::Component
{
public:
    // Set by the template.
    engine::Ref<engine::UiRect> _rectTransform;
    engine::Ref<engine::UiGroup> _canvasGroup;
    engine::Ref<engine::Label> _text;

    engine::UiRect* RectTransform() const { return _rectTransform.Get(); }
    engine::UiGroup* CanvasGroup() const { return _canvasGroup.Get(); }
    engine::Label* Text() const { return _text.Get(); }
};

// The label the inspector shows for a field; nothing reads it at run time.
struct LabelAttribute
{
    explicit LabelAttribute(std::string label)
        : Label(std::move(label))
    {
    }
    std::string Label;
};

} // namespace scenes
