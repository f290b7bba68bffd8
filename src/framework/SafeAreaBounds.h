// Keeps a UI rectangle inside the screen's safe area (notches, rounded corners) on the edges it is told to;
// the fit runs once at creation.
#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/UiRect.h"
#include "framework/Global.h"

namespace framework
{

class SafeAreaBounds : public engine::Component
{
public:
    // The rectangle to fit; its own when not set.
    engine::Ref<engine::UiRect> RectTransform;
    bool _top = true;
    bool _bottom = false;
    bool _left = false;
    bool _right = false;

    void OnCreated() override;
    // Anchors from the safe area of a screen of that many pixels.
    void AdjustView(float width, float height);
    void UpdateView() { AdjustView(static_cast<float>(ScreenWidth()), static_cast<float>(ScreenHeight())); }

private:
    static int ScreenWidth();
    static int ScreenHeight();
};

// Switches a canvas between keeping the reference width and the reference height: screens relatively wider
// than 640x1136 keep the height, taller ones the width.
class WideScreenResize : public engine::Component
{
public:
    float WideScreenJudgeRate = GlobalParameter::ScreenSize.y / GlobalParameter::ScreenSize.x;

    void OnCreated() override { ResizeCanvas(); }
    void ResizeCanvas();
};

} // namespace framework
