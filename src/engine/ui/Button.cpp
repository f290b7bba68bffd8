#include "engine/ui/Button.h"

#include <algorithm>

#include "engine/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/Visual.h"

namespace engine
{
namespace
{
// Seconds to dip fully, and to come back up: quick down, a little slower up, so a tap still shows.
constexpr float kDipDown = 0.04f;
constexpr float kDipUp = 0.1f;
// Seconds to fade into or out of the disabled look, so that a bar of buttons switched off together dims.
constexpr float kDisableFade = 0.18f;
} // namespace

bool Button::IsInteractable() const
{
    return Interactable && IsActiveAndEnabled() && UiGroup::AllowsInteraction(Object());
}

void Button::OnPointerPress(const PointerInfo& pointer)
{
    if (pointer.Button == 0 && IsInteractable())
    {
        _pressed = true;
        // A tap is a press and a release one frame apart; the dip starts at once so that it is seen.
        _dip = std::max(_dip, 0.5f);
        ApplyLook();
    }
}

void Button::OnPointerRelease(const PointerInfo& pointer)
{
    if (pointer.Button == 0)
    {
        _pressed = false;
    }
}

void Button::OnPointerClick(const PointerInfo&)
{
    if (!IsInteractable())
    {
        return;
    }
    Clicked();
    _clicks.OnNext(Unit{});
}

void Button::OnFrame()
{
    if (_pressed && !Input::GetMouseButton(0))
    {
        _pressed = false;
    }
    const UiRect* rect = _pressed ? Object().GetComponent<UiRect>() : nullptr;
    const bool over = rect && rect->ContainsScreenPoint(Input::PointerPosition());
    const float target = _pressed && over && IsInteractable() ? 1.0f : 0.0f;
    const float step = Time::UnscaledDeltaTime() / (target > _dip ? kDipDown : kDipUp);
    _dip = target > _dip ? std::min(target, _dip + step) : std::max(target, _dip - step);
    // The first frame takes the look as it is; later switches fade.
    const float off = IsInteractable() ? 0.0f : 1.0f;
    const float fade = Time::UnscaledDeltaTime() / kDisableFade;
    _off = _off < 0 ? off : (off > _off ? std::min(off, _off + fade) : std::max(off, _off - fade));
    ApplyLook();
}

void Button::OnDisabled()
{
    _pressed = false;
    _dip = 0;
    ApplyLook();
}

void Button::ApplyLook()
{
    if (UiRect* face = Face.Get())
    {
        face->Shift.y = -DipDepth * _dip;
    }
    if (Visual* visual = TintTarget.Get())
    {
        const glm::vec4 lit = glm::vec4(1) + (PressedTint - glm::vec4(1)) * _dip;
        const float off = std::max(_off, 0.0f);
        visual->Tint = lit + (DisabledTint - lit) * off;
    }
    if (UiGroup* group = FadeTarget.Get())
    {
        group->Alpha = 1 + (DisabledAlpha - 1) * std::max(_off, 0.0f);
    }
}

} // namespace engine
