// A control that clicks: a press and a release on it, with a pressed look that dips its face and tints it.
//
//     _soundBtn->OnClick().ThrottleFirst(0.2f).Subscribe(*this, [this] { SwitchSound(); });
//
// Clicks come from the UI pass, before the frame's updates. A press that moves onto another element and is
// released there clicks nothing; neither does a press that becomes a drag of a list around the button.
#pragma once

#include "engine/async/Stream.h"
#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/UiRect.h"

namespace engine
{

class UiGroup;
class Visual;

class Button : public Component, public PressHandler, public ClickHandler
{
public:
    bool Interactable = true;
    // The part that dips while pressed, the face above a darker lip; may be empty.
    Ref<UiRect> Face;
    // Units the face moves down.
    float DipDepth = 6;
    // Tinted for the pressed and the disabled look; may be empty.
    Ref<Visual> TintTarget;
    glm::vec4 PressedTint{0.9f, 0.9f, 0.9f, 1};
    glm::vec4 DisabledTint{0.62f, 0.62f, 0.62f, 0.8f};
    // Faded as a whole, lip and caption too, for the disabled look; may be empty.
    Ref<UiGroup> FadeTarget;
    float DisabledAlpha = 0.5f;

    Observable<Unit> OnClick() const { return _clicks.AsObservable(); }
    // Every click listener goes, whoever subscribed it.
    void RemoveAllClickListeners() { _clicks.RemoveAllObservers(); }
    // Interactable, enabled and on an object whose groups allow interaction.
    bool IsInteractable() const;
    // Held down by the pointer right now (it may have slid off).
    bool IsPressed() const { return _pressed; }

    void OnPointerPress(const PointerInfo& pointer) override;
    void OnPointerRelease(const PointerInfo& pointer) override;
    void OnPointerClick(const PointerInfo& pointer) override;
    void OnFrame() override;
    void OnDisabled() override;
    void OnDestroyed() override { _clicks.Dispose(); }

protected:
    // Runs for an accepted click before the click stream emits.
    virtual void Clicked() {}

private:
    void ApplyLook();

    Subject<Unit> _clicks;
    bool _pressed = false;
    // 0 at rest, 1 fully dipped.
    float _dip = 0;
    // 0 enabled, 1 fully in the disabled look; below 0 until the first frame has set it.
    float _off = -1;
};

} // namespace engine
