/*
 * Fits UI to the shape of the screen in two independent ways. One component turns the safe area
 * into anchor fractions of its rectangle, the other compares the screen's height-to-width ratio
 * with a threshold to set the canvas fit. Both take their measurements from engine::Screen when
 * they run, so a later change of screen size shows only after another call.
 */
#include "framework/SafeAreaBounds.h"

#include "engine/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "framework/Global.h"
#include "framework/LKDebug.h"

namespace framework
{

int SafeAreaBounds::ScreenWidth()
{
    return engine::Screen::Width();
}
int SafeAreaBounds::ScreenHeight()
{
    return engine::Screen::Height();
}

void SafeAreaBounds::OnCreated()
{
    if (!RectTransform)
    {
        RectTransform = Object().GetComponent<engine::UiRect>();
    }
    UpdateView();
}

void SafeAreaBounds::AdjustView(float width, float height)
{
    engine::UiRect* rect = RectTransform.Get();
    // Width and height are divisors below, so a size of zero or less leaves the anchors as they
    // were.
    if (!rect || width <= 0 || height <= 0)
    {
        return;
    }
    // The screen keeps its safe area with the origin top left; anchors run from the bottom left.
    const engine::Screen::Area safe = engine::Screen::SafeArea();
    const float x = safe.X;
    // Flips the vertical axis: with height 1000, safe.Y 100 and safe.Height 850, the bottom edge
    // lies at 50, which gives an anchor of 0.05.
    const float y = height - (safe.Y + safe.Height);
    // An edge that is switched off keeps its full-screen anchor, 0 or 1.
    rect->AnchorMin = {_left ? x / width : 0, _bottom ? y / height : 0};
    rect->AnchorMax = {_right ? (x + safe.Width) / width : 1, _top ? (y + safe.Height) / height : 1};
}

void WideScreenResize::ResizeCanvas()
{
    auto* fit = Object().GetComponent<engine::CanvasFit>();
    if (!fit)
    {
        LKAdvancedDebugLog::LogWarning(std::string_view(Object().Name() + "にCanvasScalerがアタッチされてません"));
        SetEnabled(false);
        return;
    }
    const float ratio = static_cast<float>(engine::Screen::Height()) / static_cast<float>(engine::Screen::Width());
    // With a threshold of 1.775, a 1536x2048 screen has ratio 1.33 and gets 1 (height), while a
    // 1080x2340 one has 2.17 and gets 0 (width).
    fit->Match = WideScreenJudgeRate > ratio ? 1.0f : 0.0f;
}

} // namespace framework
