/*
 * Fills the header text, drives the confetti and lets a caller wait for the clear button. Each
 * scene reference is tested before use, so a part the scene leaves out is skipped.
 */
#include "tools/creative/CRSceneView.h"

#include <fmt/format.h>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiGroup.h"
#include "scenes/ingame/ConfettiView.h"

namespace tools::creative
{

void CRSceneView::Init(int stageNum, bool /*isSpecialStage*/)
{
    if (engine::Label* text = _stageText.Get())
    {
        // Stage 7 gives a small LEVEL with a larger 7 on the line below.
        text->SetText(fmt::format(
            "<size=25><color=white>LEVEL</color></size>\n<size=50><color=white>{0}</color></size>", stageNum));
    }
    if (scenes::ConfettiView* confetti = _confettiView.Get())
    {
        confetti->Setup();
    }
}

engine::Task<> CRSceneView::ShowClearPanel()
{
    // Reset before the wait, or a press from an earlier showing would complete this one at once.
    _clearPanelPressed = false;
    if (engine::SceneObject* panel = _clearPanel.Get())
    {
        panel->SetActive(true);
    }
    if (engine::Button* button = _clearPanelBtn.Get())
    {
        button->OnClick().Subscribe(*this, [this] { _clearPanelPressed = true; });
    }
    // The wait polls the member through this pointer, so the view has to outlive the wait.
    bool* pressed = &_clearPanelPressed;
    co_await engine::WaitUntil([pressed] { return *pressed; });
}

void CRSceneView::SetHeaderVisibility(bool showLevelText, bool /*showButtons*/)
{
    if (engine::UiGroup* group = _headerLevelTextCanvasGroup.Get())
    {
        group->Alpha = showLevelText ? 1.0f : 0.0f;
    }
}

void CRSceneView::ActivateConfettis()
{
    if (scenes::ConfettiView* confetti = _confettiView.Get())
    {
        confetti->Show();
    }
}

} // namespace tools::creative
