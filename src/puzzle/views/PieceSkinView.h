// The root of every skin template: the piece's look for one skin and kind, its sway pivot and its
// animation states ("Standing" when lifted, "Running" in flight, "Sitting" on landing).
#pragma once

#include <string_view>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine
{
class SceneObject;
class StateAnimator;
class Transform;
} // namespace engine

namespace puzzle
{

class PieceSkinView : public engine::Component
{
public:
    // Template-set; either may be missing (the sway then turns the whole skin, and no state plays).
    void SetParts(engine::SceneObject* rotateXOrigin, engine::StateAnimator* anim);

    // Local pose under the piece's scale origin.
    void Setup(glm::vec3 localPosition, glm::quat localRotation);
    // Takes the local pose of the skin it replaces.
    void Setup(const PieceSkinView& other);
    // A wobble about the sway pivot that dies out over `duration`, tied to this skin's lifetime.
    engine::Tween DOSway(float duration);
    // Only when the skin has states; a state it lacks is logged by the animator.
    void Play(std::string_view animation);
    engine::StateAnimator* Animator() const { return _anim.Get(); }

    void EnableTutorialFocus() {}
    void DisableTutorialFocus() {}

private:
    engine::Ref<engine::SceneObject> _rotateXOrigin;
    engine::Ref<engine::StateAnimator> _anim;
    engine::Transform* _transform = nullptr;
};

} // namespace puzzle
