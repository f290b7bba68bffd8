// Owns the virtual cameras of the stage scene: the playing one, fitted to the screen from the stage
// template's own camera, and the start-effect one. The template's cameras are switched off once their pose
// and lens are handed over; the main camera follows whichever virtual camera is enabled.
#pragma once

#include <map>

#include "engine/scene/Ref.h"
#include "framework/Singleton.h"

namespace engine
{
class Camera;
class SceneObject;
} // namespace engine

namespace puzzle
{

class BaseCameraHelper;
class ICameraHelper;
class PlayingCameraHelper;

enum class CameraType
{
    Playing = 0,
    StartEffect = 1,
};

class CameraController : public framework::LKSingletonBehaviour<CameraController>
{
public:
    CameraController();

    // Template-set; either virtual camera may be missing.
    void SetParts(engine::Camera* camera, PlayingCameraHelper* playingCamera, BaseCameraHelper* startEffectCamera);

    ICameraHelper* CurrentCamera() const { return _currentCamera; }
    CameraType CurrentType() const { return _currentType; }
    engine::Camera* MainCamera() const { return _camera.Get(); }

    // Once per scene: registers the virtual cameras, copies the stage camera's look to the main camera and
    // switches the stage camera off.
    void Init(engine::Camera* stageCamera);
    // Fits the stage camera and hands its pose and lens to the playing virtual camera.
    void AdjustPlayingCamera(engine::Camera* stageCamera, engine::SceneObject* visibleAreaPlane);
    // Hands the camera's pose and lens to the start-effect virtual camera, without fitting.
    void AdjustStartEffectCamera(engine::Camera* camera);
    // Enables that type's virtual camera and disables the others; nothing when it is already current.
    void ChangeCamera(CameraType type);

private:
    void Adjust(BaseCameraHelper& helper, engine::Camera& stageCamera);

    engine::Ref<engine::Camera> _camera;
    engine::Ref<PlayingCameraHelper> _playingCamera;
    engine::Ref<BaseCameraHelper> _startEffectCamera;
    ICameraHelper* _currentCamera = nullptr;
    CameraType _currentType = CameraType::Playing;
    std::map<CameraType, ICameraHelper*> _cameraDict;
};

} // namespace puzzle
