/*
 * Drives the panel through Init, Show and Hide, in that order. Hide drops the click subscription
 * and Show does not renew it, so Init has to run again before the button answers in a later round.
 */
#include "scenes/popups/GameOverConfirmView.h"

#include "engine/motion/Tweens.h"
#include "engine/scene/SceneObject.h"

namespace scenes
{

void GameOverConfirmView::Init(std::function<void()> onClickCb)
{
    Object().SetActive(false);
    if (engine::Button* button = _button.Get())
    {
        // Drops the binding of an earlier Init, so that one click never runs two callbacks.
        _click.Dispose();
        _click = button->OnClick().Subscribe(*this,
                                             [onClickCb = std::move(onClickCb)]
                                             {
                                                 if (onClickCb)
                                                 {
                                                     onClickCb();
                                                 }
                                             });
    }
    if (engine::StateAnimator* animator = _animator.Get())
    {
        animator->SetEnabled(false);
    }
}

void GameOverConfirmView::Show(bool isAnimation)
{
    Object().SetActive(true);
    engine::StateAnimator* animator = _animator.Get();
    if (isAnimation && animator)
    {
        animator->SetEnabled(true);
        animator->Play("Show");
    }
}

void GameOverConfirmView::Hide()
{
    if (engine::StateAnimator* animator = _animator.Get())
    {
        // The animator may still be off, since Init disables it and an unanimated Show leaves it
        // so.
        animator->SetEnabled(true);
        animator->Play("Hide");
    }
    // The object stays active for these 0.3 s because the "Hide" state needs it on screen to play.
    engine::Tweens::DelayedCall(*this, 0.3f, [this] { Object().SetActive(false); });
    _click.Dispose();
}

} // namespace scenes
