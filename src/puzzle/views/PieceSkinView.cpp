/*
 * Holds one skin's local pose and passes sway and animation requests on to the parts given in
 * SetParts, doing without either when it is null.
 */
#include "puzzle/views/PieceSkinView.h"

#include "engine/motion/StateAnimator.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/SceneObject.h"

namespace puzzle
{

void PieceSkinView::SetParts(engine::SceneObject* rotateXOrigin, engine::StateAnimator* anim)
{
    _rotateXOrigin = rotateXOrigin;
    _anim = anim;
}

void PieceSkinView::Setup(glm::vec3 localPosition, glm::quat localRotation)
{
    _transform = &GetTransform();
    _transform->SetLocalPosition(localPosition);
    _transform->SetLocalRotation(localRotation);
}

void PieceSkinView::Setup(const PieceSkinView& other)
{
    // Only the other skin's local pose is read, so that skin must still exist here but is not
    // needed afterwards.
    const engine::Transform& source = other.GetTransform();
    Setup(source.LocalPosition(), source.LocalRotation());
}

engine::Tween PieceSkinView::DOSway(float duration)
{
    engine::SceneObject* pivot = _rotateXOrigin.Get();
    // Without a pivot the punch turns the skin's own transform, the one Setup places.
    engine::Transform& target = pivot ? pivot->GetTransform() : GetTransform();
    return engine::Tweens::PunchRotation(*this, target, {0, 0, 20}, duration, 10, 1);
}

void PieceSkinView::Play(std::string_view animation)
{
    if (engine::StateAnimator* anim = _anim.Get())
    {
        anim->Play(animation);
    }
}

} // namespace puzzle
