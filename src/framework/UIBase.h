// The full-screen pointer catcher behind every other UI element: it hears a press or release only when no
// button, popup or other element is hit, which is how a tap on the UI never becomes a tap on the puzzle.
// Put it on a full-screen, back-most raycast target of the stage scene's UI.
#pragma once

#include <functional>

#include "engine/ui/Pointer.h"
#include "framework/LKInput.h"
#include "framework/Singleton.h"

namespace framework
{

class UIBase : public LKSingletonBehaviour<UIBase>, public engine::PressHandler
{
public:
    std::function<void()> OnPointerDownEvent;
    std::function<void()> OnPointerUpEvent;

    void OnPointerPress(const engine::PointerInfo& pointer) override;
    void OnPointerRelease(const engine::PointerInfo& pointer) override;
    // After all frame updates: each release is reported in one frame only.
    void OnEndOfFrame() override;

    bool GetMouseButton() const;
    bool GetMouseButtonDown() const;
    bool GetMouseButtonUp() const;

    bool IsPointerDown() const { return _isPointerDown; }
    bool IsPointerDownFrame() const { return _isPointerDownFrame; }
    bool IsPointerUpFrame() const { return _isPointerUpFrame; }

private:
    bool _isPointerDown = false;
    bool _isPointerDownFrame = false;
    bool _isPointerUpFrame = false;
};

// Reports the pointer's buttons only for presses and releases that reached UIBase; always about button 0.
// Fails with DeadReference when no UIBase is loaded (the stage scene always holds one).
class InputBlockedByUIStrategy : public Shared::LKInput::DefaultInputStrategy
{
public:
    bool GetMouseButton(int button) override;
    bool GetMouseButtonDown(int button) override;
    bool GetMouseButtonUp(int button) override;
};

} // namespace framework
