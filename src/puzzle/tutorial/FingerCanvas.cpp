#include "puzzle/tutorial/FingerCanvas.h"

#include <memory>

#include "engine/motion/Tweens.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Visual.h"
#include "framework/LKInput.h"
#include "framework/managers/LKAudioManager.h"
#include "puzzle/Tuning.h"

namespace puzzle
{

FingerCanvas::FingerCanvas()
{
    // It belongs to the stage scene and goes with it.
    IsDontDestroy = false;
}

void FingerCanvas::SetParts(engine::Canvas* canvas, engine::UiRect* touchPoint)
{
    _canvas = canvas;
    _touchPoint = touchPoint;
}

void FingerCanvas::OnStarted()
{
    LKSingletonBehaviour::OnStarted();
    if (engine::Canvas* canvas = _canvas.Get())
    {
        _rectTransform = canvas->Object().GetComponent<engine::UiRect>();
    }
    // Every canvas of this engine is a screen overlay, so there is no camera between the cursor and the
    // screen, and the game never runs inside an editor: the cursor tracks the finger unseen.
    _canvasRenderCamera = nullptr;
    if (engine::UiRect* touchPoint = _touchPoint.Get())
    {
        for (engine::Visual* visual : touchPoint->Object().GetComponentsInChildren<engine::Visual>(true))
        {
            visual->SetEnabled(false);
        }
    }
}

void FingerCanvas::OnFrame()
{
    engine::UiRect* touchPoint = _touchPoint.Get();
    engine::UiRect* rect = _rectTransform.Get();
    if (!touchPoint || !rect)
    {
        return;
    }
    const glm::vec3 pointer = Shared::LKInput::LKInput::mousePosition();
    touchPoint->SetAnchors(glm::vec2(0.5f), glm::vec2(0.5f));
    touchPoint->Pivot = glm::vec2(0.5f);
    touchPoint->Position = rect->ScreenToChildPosition({pointer.x, pointer.y});
}

glm::vec3 FingerCanvas::GetStickFingerPosition(const engine::Camera& mainCamera, float cameraDistance) const
{
    glm::vec2 screen{0};
    if (const engine::UiRect* touchPoint = _touchPoint.Get())
    {
        screen = touchPoint->ScreenBounds().Center();
    }
    else
    {
        const glm::vec3 pointer = Shared::LKInput::LKInput::mousePosition();
        screen = {pointer.x, pointer.y};
    }
    return mainCamera.ScreenToWorldPoint({screen.x, screen.y, cameraDistance});
}

void FingerCanvas::StickOnFinger(engine::SceneObject& target, float cameraDistance)
{
    ReleaseFromFinger(target);
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera)
    {
        return;
    }
    auto offset =
        std::make_shared<glm::vec3>(target.GetTransform().Position() - GetStickFingerPosition(*camera, cameraDistance));
    const ParameterData& tuning = Tuning();
    Stick stick;
    stick.Settle = engine::Tweens::Between<glm::vec3>(target, *offset, glm::vec3(0), tuning.ManualFingerStickDuration,
                                                      [offset](glm::vec3 value) { *offset = value; })
                       .Eased(tuning.ManualFingerStickEase);
    // The piece view plays the same sound at the same moment; the audio manager's minimum interval lets one
    // of the two be heard.
    engine::Tweens::DelayedCall(target, tuning.PickUpPieceSEDelay,
                                []
                                {
                                    if (framework::LKAudioManager* audio = framework::LKAudioManager::I())
                                    {
                                        audio->PlayPickSe();
                                    }
                                });
    engine::Ref<FingerCanvas> self(this);
    engine::Ref<engine::SceneObject> carried(target);
    stick.Follow = engine::Streams::EveryFrame().Subscribe(
        target,
        [self, carried, offset, cameraDistance]
        {
            const FingerCanvas* canvas = self.Get();
            engine::SceneObject* object = carried.Get();
            const engine::Camera* main = engine::Camera::Main();
            if (canvas && object && main)
            {
                object->GetTransform().SetPosition(canvas->GetStickFingerPosition(*main, cameraDistance) + *offset);
            }
        });
    _stickFingerCancellationTokenSources[&target] = std::move(stick);
}

void FingerCanvas::ReleaseFromFinger(engine::SceneObject& target)
{
    auto found = _stickFingerCancellationTokenSources.find(&target);
    if (found == _stickFingerCancellationTokenSources.end())
    {
        return;
    }
    found->second.Follow.Dispose();
    found->second.Settle.Kill();
    _stickFingerCancellationTokenSources.erase(found);
}

} // namespace puzzle
