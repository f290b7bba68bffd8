// The camera components of the stage scene's virtual cameras: each reaches one virtual camera and its
// stages; the playing one also fits a stage camera to the screen.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine
{
class Camera;
class SceneObject;
class Transform;
} // namespace engine

namespace puzzle
{

class CameraComposer;
class CameraNoise;
class CameraTransposer;
class VirtualCamera;

class ICameraHelper
{
public:
    virtual ~ICameraHelper() = default;
    virtual void SetEnable(bool enable) = 0;
    virtual void Move(glm::vec2 dir) = 0;
    // Seconds.
    virtual void Shake(float power, float dur) = 0;
    virtual void Reset() = 0;
    virtual glm::vec3 TrackedObjectOffset() const = 0;
};

class BaseCameraHelper : public engine::Component, public ICameraHelper
{
public:
    glm::vec3 TrackedObjectOffset() const override;
    // Finds the virtual camera on this object and its stages, and remembers the starting rotation and offsets.
    virtual void Init();
    void SetEnable(bool enable) override;
    // World space.
    virtual void SetPositionAndRotation(glm::vec3 position, glm::quat rotation);
    void Move(glm::vec2) override {}
    void Reset() override {}
    // Sets the noise to `power` and lets it die out over `dur` seconds.
    void Shake(float power, float dur) override;
    virtual void ChangeFollowingTarget(engine::SceneObject* target);

    VirtualCamera* Camera() const { return _camera.Get(); }

protected:
    engine::Transform* _t = nullptr;
    engine::Ref<VirtualCamera> _camera;
    engine::Ref<CameraTransposer> _transposer;
    engine::Ref<CameraComposer> _composer;
    engine::Ref<CameraNoise> _noise;
    glm::quat _defaultRot{1, 0, 0, 0};
    glm::vec3 _defaultFollowOffset{0};
    glm::vec3 _defaultTrackedOffset{0};
    engine::Tween _shakeTween;
};

class PlayingCameraHelper : public BaseCameraHelper
{
public:
    // Fits `camera` so that the four corners of the visible-area plane lie inside the part of the safe area
    // that the parameter table chooses; logs a warning and changes nothing when either is missing.
    void AdjustCameraPosition(engine::Camera* camera, engine::SceneObject* visibleAreaPlane);
};

} // namespace puzzle
