// The screen of the creative-recording scene: the level text in the header, the clear confetti and the
// clear panel whose button starts the stage again.
#pragma once

#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine
{
class Button;
class Label;
class SceneObject;
class UiGroup;
} // namespace engine

namespace scenes
{
class ConfettiView;
}

namespace tools::creative
{

class CRSceneView : public engine::Component
{
public:
    // Set by the scene.
    engine::Ref<engine::UiGroup> _headerLevelTextCanvasGroup;
    engine::Ref<engine::Label> _stageText;
    engine::Ref<scenes::ConfettiView> _confettiView;
    engine::Ref<engine::SceneObject> _clearPanel;
    engine::Ref<engine::Button> _clearPanelBtn;

    // The level text with `stageNum`, the confetti off; `isSpecialStage` is not read.
    void Init(int stageNum, bool isSpecialStage);
    // Completes on the first frame after the panel's button is pressed.
    engine::Task<> ShowClearPanel();
    // The header's text shows by `showLevelText`; `showButtons` is not read (the header has no buttons).
    void SetHeaderVisibility(bool showLevelText, bool showButtons);
    void ActivateConfettis();
    // The scene has no retry button.
    void HideRetryBtn() {}

private:
    bool _clearPanelPressed = false;
};

} // namespace tools::creative
