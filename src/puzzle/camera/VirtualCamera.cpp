/*
 * At the end of each frame, the pose and lens of the winning virtual camera are copied onto the
 * camera that sits on the brain's own object. ApplyNow picks the winner, lets its optional
 * components place and aim it, and then writes the result to the real camera. Following and aiming
 * change the virtual camera's own transform, while the shake goes only into the real camera's
 * position, so it does not build up from frame to frame.
 */
#include "puzzle/camera/VirtualCamera.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace puzzle
{

VirtualCamera* CameraBrain::ActiveVirtualCamera()
{
    VirtualCamera* best = nullptr;
    for (VirtualCamera* candidate : engine::World::I().FindObjectsOfType<VirtualCamera>())
    {
        // The strict comparison keeps the first one found on a tie: of priorities 10, 20, 20 the
        // second wins.
        if (candidate->Enabled() && (!best || candidate->Priority > best->Priority))
        {
            best = candidate;
        }
    }
    return best;
}

void CameraBrain::OnEndOfFrame()
{
    ApplyNow();
}

void CameraBrain::ApplyNow()
{
    engine::Camera* camera = Object().GetComponent<engine::Camera>();
    VirtualCamera* active = ActiveVirtualCamera();
    if (!camera || !active)
    {
        return;
    }
    engine::Transform& body = active->GetTransform();
    if (const engine::SceneObject* follow = active->Follow.Get())
    {
        const auto* transposer = active->Object().GetComponent<CameraTransposer>();
        body.SetPosition(follow->GetTransform().Position() + (transposer ? transposer->FollowOffset : glm::vec3(0)));
    }
    // Aiming follows the move, because the direction to the target depends on the position just
    // set.
    if (const engine::SceneObject* target = active->LookAt.Get())
    {
        const auto* composer = active->Object().GetComponent<CameraComposer>();
        body.LookAt(target->GetTransform().Position() + (composer ? composer->TrackedObjectOffset : glm::vec3(0)));
    }
    glm::vec3 shake(0);
    if (const auto* noise = active->Object().GetComponent<CameraNoise>(); noise && noise->AmplitudeGain > 0)
    {
        // Smooth, unrepeating wobble from incommensurate sines: no random draws, so replays stay exact.
        const float t = static_cast<float>(engine::Time::Now()) * 25.0f * noise->FrequencyGain;
        shake = noise->AmplitudeGain *
                glm::vec3(std::sin(t * 1.13f) * std::cos(t * 0.71f), std::sin(t * 0.93f + 1.7f), 0) * 0.5f;
    }
    engine::Transform& lens = camera->GetTransform();
    lens.SetPositionAndRotation(body.Position() + body.Rotation() * shake, body.Rotation());
    camera->FieldOfView = active->FieldOfView;
    camera->OrthographicSize = active->OrthographicSize;
}

} // namespace puzzle
