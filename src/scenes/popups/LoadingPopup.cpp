/*
 * Turns the icon with one endless tween that Show starts and Hide kills. Without an icon, Show
 * does nothing and Hide still closes the popup.
 */
#include "scenes/popups/LoadingPopup.h"

#include <memory>

#include "engine/motion/Tweens.h"
#include "engine/scene/World.h"

namespace scenes
{

void LoadingPopup::Show(std::function<void()>)
{
    engine::UiRect* icon = _icon.Get();
    if (!icon)
    {
        return;
    }
    // A second Show would otherwise leave two tweens writing the same angle.
    _tweenCache.Kill();
    // Each half turn goes on from where the last ended: the loops are counted on top of the start angle.
    engine::Ref<engine::UiRect> turning(*icon);
    const float start = icon->GetTransform().LocalEulerAngles().z;
    auto turns = std::make_shared<int>(0);
    auto last = std::make_shared<float>(0.0f);
    _tweenCache =
        engine::Tweens::Between<float>(
            *this, 0.0f, -180.0f, _duration,
            [turning, start, turns, last](float angle)
            {
                // The angle falls from 0 to -180 within a loop, so a rise means a new loop has
                // begun. With a start of 0, -180 followed by -5 makes one finished turn and gives
                // 0 - 180 - 5 = -185, with no jump back.
                if (angle > *last)
                {
                    ++*turns;
                }
                *last = angle;
                if (engine::UiRect* target = turning.Get())
                {
                    target->GetTransform().SetLocalEulerAngles({0, 0, start - 180.0f * float(*turns) + angle});
                }
            })
            .Eased(engine::Ease::Linear)
            .Looped(engine::Tween::Endless);
}

void LoadingPopup::Hide(std::function<void()> HideCB)
{
    _tweenCache.Kill();
    if (HideCB)
    {
        HideCB();
    }
    engine::World::I().Destroy(Object());
}

} // namespace scenes
