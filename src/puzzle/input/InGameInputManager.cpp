/*
 * Once a frame, a released press with no popup open becomes a ray through the main camera, and the
 * object it hits gets OnTouch if it is a touch target. A container touch then enters the stream
 * through TouchPieceContainer, which is called from outside this class. OnStarted installs the
 * input strategy that the releases are read through.
 */
#include "puzzle/input/InGameInputManager.h"

#include "engine/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Collider.h"
#include "engine/render/Physics.h"
#include "engine/scene/SceneObject.h"
#include "framework/UIBase.h"
#include "framework/managers/LKPopupManager.h"
#include "puzzle/input/ITouchTarget.h"

namespace puzzle
{

// The local static is built on the first call, and later calls hand out the same object.
const std::shared_ptr<Shared::LKInput::IInputStrategy>& InGameInputManager::InputStrategy()
{
    static const std::shared_ptr<Shared::LKInput::IInputStrategy> strategy =
        std::make_shared<framework::InputBlockedByUIStrategy>();
    return strategy;
}

InGameInputManager::InGameInputManager()
{
    IsDontDestroy = false;
}

void InGameInputManager::OnStarted()
{
    LKSingletonBehaviour::OnStarted();
    Shared::LKInput::LKInput::InjectInputStrategy(InputStrategy());
}

void InGameInputManager::OnFrame()
{
    const framework::LKPopupManager* popups = framework::LKPopupManager::Instance();
    // Without a popup manager the count is 0, so taps still reach the board.
    const int popupCount = popups ? popups->PopupCount() : 0;
    // Asked every frame, so that a release under a popup is used up there and not taken for a later tap.
    const bool released = Shared::LKInput::LKInput::GetMouseButtonUp(0);
    if (popupCount <= 0 && released)
    {
        CheckPuzzleTargetTouch(Shared::LKInput::LKInput::mousePosition());
    }
}

void InGameInputManager::TouchPieceContainer(IPieceContainerModel* model)
{
    _onInputTouchPieceContainer.OnNext(model);
}

void InGameInputManager::CheckPuzzleTargetTouch(glm::vec3 touchPos)
{
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera)
    {
        return;
    }
    const std::optional<engine::RaycastHit> hit =
        engine::Physics::Raycast(camera->ScreenPointToRay({touchPos.x, touchPos.y}));
    // A hit without a target is handled as a miss.
    if (!hit || !hit->Target)
    {
        engine::Log::Info("当たり判定にヒットしませんでした");
        return;
    }
    if (auto* target = hit->Target->Object().GetComponent<ITouchTarget>())
    {
        target->OnTouch();
        return;
    }
    engine::Log::Info("ITouchTargetコンポーネントを持っていないオブジェクトにヒットしました");
}

} // namespace puzzle
