/*
 * Gives the stage's virtual cameras their shared controls and fits a stage camera to the screen.
 * Init looks up the components on the helper's own object, and the other methods work through
 * those references, doing nothing or returning zero where a component is absent. The fitting turns
 * the safe area and the table's fractions into a viewport rectangle and leaves the search to
 * CameraPositionAdjuster. It changes the camera passed in, not the virtual camera.
 */
#include "puzzle/camera/BaseCameraHelper.h"

#include <algorithm>
#include <vector>

#include "engine/Screen.h"
#include "engine/motion/Tweens.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "framework/Const.h"
#include "framework/LKDebug.h"
#include "puzzle/camera/CameraPositionAdjuster.h"
#include "puzzle/camera/VirtualCamera.h"
#include "services/ParameterService.h"

namespace puzzle
{

glm::vec3 BaseCameraHelper::TrackedObjectOffset() const
{
    const CameraComposer* composer = _composer.Get();
    return composer ? composer->TrackedObjectOffset : glm::vec3(0);
}

// Has to run before Shake, ChangeFollowingTarget or Camera() can have an effect, since the
// references they use are empty until then. The transposer and composer are optional; their
// remembered offsets are zero without them.
void BaseCameraHelper::Init()
{
    _t = &GetTransform();
    _camera = Object().GetComponent<VirtualCamera>();
    _transposer = Object().GetComponent<CameraTransposer>();
    _composer = Object().GetComponent<CameraComposer>();
    _noise = Object().GetComponent<CameraNoise>();
    _defaultRot = _t->LocalRotation();
    _defaultFollowOffset = _transposer ? _transposer->FollowOffset : glm::vec3(0);
    _defaultTrackedOffset = _composer ? _composer->TrackedObjectOffset : glm::vec3(0);
}

// Switches the whole object, so the stages beside the virtual camera go on and off with it.
void BaseCameraHelper::SetEnable(bool enable)
{
    Object().SetActive(enable);
}

void BaseCameraHelper::SetPositionAndRotation(glm::vec3 position, glm::quat rotation)
{
    GetTransform().SetPositionAndRotation(position, rotation);
}

void BaseCameraHelper::Shake(float power, float dur)
{
    CameraNoise* noise = _noise.Get();
    if (!noise)
    {
        return;
    }
    // A shake still running is stopped first; otherwise two tweens would write the same gain. The
    // new power replaces what was left of the old one and isn't added to it.
    _shakeTween.Kill();
    noise->AmplitudeGain = power;
    // The callbacks hold a Ref and test it on each use, because the noise component may be gone
    // before the tween ends.
    engine::Ref<CameraNoise> target(noise);
    _shakeTween = engine::Tweens::Animate<float>(
                      *noise, [target] { return target ? target->AmplitudeGain : 0.0f; },
                      [target](float value)
                      {
                          if (target)
                          {
                              target->AmplitudeGain = value;
                          }
                      },
                      0.0f, dur)
                      .Eased(engine::Ease::CubicOut);
}

// The target is both followed and looked at, so position and aim stay on the same object.
void BaseCameraHelper::ChangeFollowingTarget(engine::SceneObject* target)
{
    if (VirtualCamera* camera = _camera.Get())
    {
        camera->Follow = target;
        camera->LookAt = target;
    }
}

void PlayingCameraHelper::AdjustCameraPosition(engine::Camera* camera, engine::SceneObject* visibleAreaPlane)
{
    if (!camera || !visibleAreaPlane)
    {
        framework::LKAdvancedDebugLog::LogWarning("カメラ位置調整に必要な情報が足りません");
        return;
    }
    // The safe area comes with its origin top left; the viewport's is bottom left.
    const engine::Screen::Area safe = engine::Screen::SafeArea();
    // At least 1, so that a screen without a size doesn't divide by zero.
    const float width = static_cast<float>(std::max(engine::Screen::Width(), 1));
    const float height = static_cast<float>(std::max(engine::Screen::Height(), 1));
    const float sx0 = safe.X / width;
    const float sx1 = (safe.X + safe.Width) / width;
    // Flips top-left pixels to bottom-left fractions. With a height of 2000, safe.Y 100 and
    // safe.Height 1800, sy0 is (2000 - 1900) / 2000 = 0.05 and sy1 is 1900 / 2000 = 0.95.
    const float sy0 = (height - (safe.Y + safe.Height)) / height;
    const float sy1 = (height - safe.Y) / height;

    const services::ParameterService& parameters = services::ParameterService::I();
    // Clamped to 0..1, so a table value can't push the rectangle outside the safe area.
    const auto fraction = [&](std::string_view key) { return std::clamp(parameters.GetParam(key), 0.0f, 1.0f); };
    const float xMin = fraction(framework::Const::CameraPositionAdjustViewportXMin);
    const float xMax = fraction(framework::Const::CameraPositionAdjustViewportXMax);
    const float yMin = fraction(framework::Const::CameraPositionAdjustViewportYMin);
    const float yMax = fraction(framework::Const::CameraPositionAdjustViewportYMax);
    // The table's fractions are relative to the safe area, not the screen: with sy0 0.05, sy1 0.95
    // and yMin 0.1, the lower edge is 0.05 + 0.1 * 0.9 = 0.14. The order is left, bottom, right,
    // top, as the adjuster reads it.
    const glm::vec4 viewport(sx0 + xMin * (sx1 - sx0), sy0 + yMin * (sy1 - sy0), sx0 + xMax * (sx1 - sx0),
                             sy0 + yMax * (sy1 - sy0));

    const engine::Transform& plane = visibleAreaPlane->GetTransform();
    // The plane spans -5 to 5 on its local x and z axes; its transform gives the corners their
    // world positions.
    std::vector<glm::vec3> corners = {plane.TransformPoint({-5, 0, -5}), plane.TransformPoint({-5, 0, 5}),
                                      plane.TransformPoint({5, 0, -5}), plane.TransformPoint({5, 0, 5})};
    // A table value of 2 selects Distance; any other number means FOV.
    const CameraPositionAdjustMode mode = parameters.GetIntParam(framework::Const::CameraPositionAdjustMode) == 2
                                              ? CameraPositionAdjustMode::Distance
                                              : CameraPositionAdjustMode::FOV;
    CameraPositionAdjuster(viewport, std::move(corners), mode).AdjustCameraPosition(*camera);
}

} // namespace puzzle
