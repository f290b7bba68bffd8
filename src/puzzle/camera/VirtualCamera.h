// Virtual cameras: poses and lenses that a brain on the main camera takes over each frame, so that the stage
// can switch between a fitted playing view and other views without touching the main camera itself. A
// virtual camera may carry a follow body (an offset from a followed object), an aim (a look-at with an
// offset) and noise (a shake).
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <glm/glm.hpp>

namespace engine
{
class SceneObject;
} // namespace engine

namespace puzzle
{

// The lens carries no projection switch: the main camera keeps its own, which the stage camera set.
class VirtualCamera : public engine::Component
{
public:
    // Vertical, degrees.
    float FieldOfView = 60;
    float OrthographicSize = 5;
    // Among live virtual cameras the highest drives the main camera.
    int Priority = 10;
    engine::Ref<engine::SceneObject> Follow;
    engine::Ref<engine::SceneObject> LookAt;
};

// Keeps the virtual camera at the followed object plus this offset.
class CameraTransposer : public engine::Component
{
public:
    glm::vec3 FollowOffset{0};
};

// Turns the virtual camera toward the look-at object plus this offset.
class CameraComposer : public engine::Component
{
public:
    glm::vec3 TrackedObjectOffset{0};
};

// Shakes the view by up to AmplitudeGain world units.
class CameraNoise : public engine::Component
{
public:
    float AmplitudeGain = 0;
    float FrequencyGain = 1;
};

// On the main camera: after the frame's motion, it takes the pose and lens of the live virtual camera, keeping
// its own choice of perspective or orthographic.
class CameraBrain : public engine::Component
{
public:
    // The live virtual camera of the highest priority, or null.
    static VirtualCamera* ActiveVirtualCamera();
    // Also before the first frame, so that a scene's first picture is taken from where it plays.
    void OnStarted() override { ApplyNow(); }
    void OnEndOfFrame() override;
    // Applies the active virtual camera now (after a hand-over, before the frame ends).
    void ApplyNow();
};

} // namespace puzzle
