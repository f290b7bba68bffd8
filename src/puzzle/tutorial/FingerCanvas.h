// The finger cursor: a screen point that follows the pointer on every stage. A picked piece handed to it
// slides onto the finger and then follows it at a fixed distance from the camera until it is released.
#pragma once

#include <map>

#include "engine/async/Stream.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Ref.h"
#include "framework/Singleton.h"

namespace engine
{
class Camera;
class Canvas;
class SceneObject;
class UiRect;
} // namespace engine

namespace puzzle
{

class FingerCanvas : public framework::LKSingletonBehaviour<FingerCanvas>
{
public:
    FingerCanvas();

    // Template-set: the cursor's canvas and the cursor itself.
    void SetParts(engine::Canvas* canvas, engine::UiRect* touchPoint);

    // Any earlier follow of the same target ends first. `cameraDistance` in world units along the main
    // camera's view.
    void StickOnFinger(engine::SceneObject& target, float cameraDistance);
    // The target stays where it is; a target that is not carried is left alone.
    void ReleaseFromFinger(engine::SceneObject& target);
    bool IsCarrying(const engine::SceneObject& target) const
    {
        return _stickFingerCancellationTokenSources.contains(&target);
    }

    void OnStarted() override;
    void OnFrame() override;

private:
    struct Stick
    {
        engine::Subscription Follow;
        engine::Tween Settle;
    };

    glm::vec3 GetStickFingerPosition(const engine::Camera& mainCamera, float cameraDistance) const;

    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::UiRect> _touchPoint;
    engine::Ref<engine::UiRect> _rectTransform;
    // None: the cursor's canvas is a screen overlay.
    engine::Ref<engine::Camera> _canvasRenderCamera;
    std::map<const engine::SceneObject*, Stick> _stickFingerCancellationTokenSources;
};

} // namespace puzzle
