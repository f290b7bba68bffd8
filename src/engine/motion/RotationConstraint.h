// Makes its transform follow another transform's world rotation, applied in the motion phase after tweens,
// animators and particles, so that it sees their rotations of the frame.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine
{

class SceneObject;

class RotationConstraint final : public Component
{
public:
    // 0 keeps the rotation the transform had when the constraint took hold, 1 follows the source fully.
    float Weight = 1;
    bool Active = true;
    // Turned after the source's rotation.
    glm::quat Offset{1, 0, 0, 0};

    // Follows the transform of that object; a destroyed source leaves the rotation as it was.
    void SetSource(SceneObject* source);
    SceneObject* Source() const { return _source.Get(); }

    void OnEnabled() override;

    // The motion phase: every active constraint.
    static void TickAll();
    static void ClearAll();

private:
    void Apply();

    Ref<SceneObject> _source;
    glm::quat _rest{1, 0, 0, 0};
    bool _holding = false;
};

} // namespace engine
