/*
 * Turns press and release callbacks into one held flag and two one-frame flags, which the input
 * strategy reads through the singleton. Each query joins its flag with the engine's own state of
 * button 0, so both must agree before a press or release is reported.
 */
#include "framework/UIBase.h"

#include "engine/Input.h"

namespace framework
{
namespace
{
UIBase& Catcher()
{
    UIBase* catcher = UIBase::I();
    if (!catcher)
    {
        throw engine::DeadReference();
    }
    return *catcher;
}
} // namespace

void UIBase::OnPointerPress(const engine::PointerInfo& pointer)
{
    if (pointer.Button != 0)
    {
        return;
    }
    _isPointerDown = true;
    // The flags are set before the event fires, so a listener that queries this object already
    // sees the press.
    _isPointerDownFrame = true;
    if (OnPointerDownEvent)
    {
        OnPointerDownEvent();
    }
}

void UIBase::OnPointerRelease(const engine::PointerInfo& pointer)
{
    if (pointer.Button != 0)
    {
        return;
    }
    _isPointerDown = false;
    _isPointerUpFrame = true;
    if (OnPointerUpEvent)
    {
        OnPointerUpEvent();
    }
}

void UIBase::OnEndOfFrame()
{
    _isPointerDownFrame = false;
    _isPointerUpFrame = false;
}

bool UIBase::GetMouseButton() const
{
    // A press and release within one frame leave _isPointerDown false; the frame flag still counts
    // that press until OnEndOfFrame.
    return (_isPointerDown || _isPointerDownFrame) && engine::Input::GetMouseButton(0);
}

bool UIBase::GetMouseButtonDown() const
{
    return _isPointerDownFrame && engine::Input::GetMouseButtonDown(0);
}

bool UIBase::GetMouseButtonUp() const
{
    return _isPointerUpFrame && engine::Input::GetMouseButtonUp(0);
}

bool InputBlockedByUIStrategy::GetMouseButton(int)
{
    return Catcher().GetMouseButton();
}
bool InputBlockedByUIStrategy::GetMouseButtonDown(int)
{
    return Catcher().GetMouseButtonDown();
}
bool InputBlockedByUIStrategy::GetMouseButtonUp(int)
{
    return Catcher().GetMouseButtonUp();
}

} // namespace framework
