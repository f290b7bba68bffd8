/*
 * Registers the virtual cameras by type, passes the stage template's camera settings on to them
 * and switches between them. SetParts comes first, then Init, which fills the dictionary; the two
 * Adjust calls log an error for a camera that isn't registered. ChangeCamera works only on
 * registered helpers.
 */
#include "puzzle/camera/CameraController.h"

#include "engine/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "puzzle/camera/BaseCameraHelper.h"
#include "puzzle/camera/VirtualCamera.h"

namespace puzzle
{

CameraController::CameraController()
{
    // It belongs to the stage scene's content.
    IsDontDestroy = false;
}

void CameraController::SetParts(engine::Camera* camera, PlayingCameraHelper* playingCamera,
                                BaseCameraHelper* startEffectCamera)
{
    _camera = camera;
    _playingCamera = playingCamera;
    _startEffectCamera = startEffectCamera;
}

void CameraController::Init(engine::Camera* stageCamera)
{
    // Each helper is initialised before it is registered, so an entry in the dictionary also means
    // its component references have been looked up. Adjust depends on that, since Camera() is null
    // before the helper's Init.
    if (PlayingCameraHelper* playing = _playingCamera.Get())
    {
        playing->Init();
        _cameraDict[CameraType::Playing] = playing;
    }
    if (BaseCameraHelper* startEffect = _startEffectCamera.Get())
    {
        startEffect->Init();
        _cameraDict[CameraType::StartEffect] = startEffect;
    }
    // Without a stage camera the virtual cameras are still registered; only the copying and
    // switching off are skipped.
    if (!stageCamera)
    {
        return;
    }
    // Only clearing, background and projection kind are copied here. Pose and lens size go to the
    // virtual cameras in Adjust.
    if (engine::Camera* main = _camera.Get())
    {
        main->Clear = stageCamera->Clear;
        main->Background = stageCamera->Background;
        main->Orthographic = stageCamera->Orthographic;
    }
    stageCamera->Object().SetActive(false);
}

void CameraController::Adjust(BaseCameraHelper& helper, engine::Camera& stageCamera)
{
    const engine::Transform& pose = stageCamera.GetTransform();
    helper.SetPositionAndRotation(pose.Position(), pose.Rotation());
    if (VirtualCamera* lens = helper.Camera())
    {
        // Only the lens value that belongs to the stage camera's projection is copied; the other
        // keeps what the virtual camera had.
        if (stageCamera.Orthographic)
        {
            lens->OrthographicSize = stageCamera.OrthographicSize;
        }
        else
        {
            lens->FieldOfView = stageCamera.FieldOfView;
        }
    }
    stageCamera.Object().SetActive(false);
}

void CameraController::AdjustPlayingCamera(engine::Camera* stageCamera, engine::SceneObject* visibleAreaPlane)
{
    if (!stageCamera)
    {
        return;
    }
    PlayingCameraHelper* playing = _playingCamera.Get();
    // The reference shows that the helper still exists, the dictionary that Init has registered
    // it; both are needed.
    if (!playing || !_cameraDict.contains(CameraType::Playing))
    {
        engine::Log::Error("プレイ用カメラが登録されていません");
        return;
    }
    // Fitting comes first because it changes the stage camera's position or field of view, which
    // Adjust then copies. In the other order the virtual camera would get the unfitted values.
    playing->AdjustCameraPosition(stageCamera, visibleAreaPlane);
    Adjust(*playing, *stageCamera);
}

void CameraController::AdjustStartEffectCamera(engine::Camera* camera)
{
    if (!camera)
    {
        return;
    }
    BaseCameraHelper* startEffect = _startEffectCamera.Get();
    if (startEffect && _cameraDict.contains(CameraType::StartEffect))
    {
        Adjust(*startEffect, *camera);
        return;
    }
    engine::Log::Error("開始演出用カメラが登録されていません");
}

void CameraController::ChangeCamera(CameraType type)
{
    if (type == _currentType)
    {
        return;
    }
    _currentType = type;
    // The others go off before the chosen one goes on, so two registered cameras aren't enabled
    // together during the switch.
    for (auto& [registered, helper] : _cameraDict)
    {
        if (registered != type)
        {
            helper->SetEnable(false);
        }
    }
    if (auto found = _cameraDict.find(type); found != _cameraDict.end())
    {
        found->second->SetEnable(true);
        _currentCamera = found->second;
    }
}

} // namespace puzzle
