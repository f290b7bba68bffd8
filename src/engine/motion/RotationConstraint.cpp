/*
 * Keeps a shared roster of enabled constraints and, in each motion phase, blends each one's
 * transform from the rest rotation captured when it took hold toward its source's.
 */
#include "engine/motion/RotationConstraint.h"

#include <algorithm>

#include "engine/motion/Roster.h"
#include "engine/scene/SceneObject.h"

namespace engine
{
namespace
{
detail::Roster<RotationConstraint>& Constraints()
{
    static detail::Roster<RotationConstraint> roster;
    return roster;
}
} // namespace

void RotationConstraint::SetSource(SceneObject* source)
{
    _source = source;
}

void RotationConstraint::OnEnabled()
{
    Constraints().Enlist(*this);
}

void RotationConstraint::TickAll()
{
    Constraints().ForEach([](RotationConstraint& constraint) { constraint.Apply(); });
}

void RotationConstraint::ClearAll()
{
    Constraints().Clear();
}

void RotationConstraint::Apply()
{
    SceneObject* source = _source.Get();
    if (!Active || !source)
    {
        // Taking hold again takes the rotation of that moment as the new rest.
        _holding = false;
        return;
    }
    Transform& transform = GetTransform();
    if (!_holding)
    {
        _rest = transform.Rotation();
        _holding = true;
    }
    const glm::quat followed = source->GetTransform().Rotation() * Offset;
    // Blends from the stored rest, not the current rotation, so Weight 0.5 stays halfway instead
    // of creeping closer to the source each frame; clamping keeps slerp from overshooting.
    transform.SetRotation(glm::slerp(_rest, followed, std::clamp(Weight, 0.0f, 1.0f)));
}

} // namespace engine
