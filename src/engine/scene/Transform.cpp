/*
 * Stores local position, rotation and scale, and derives world values through the parent chain.
 * Setters write local values and mark the whole subtree dirty; LocalToWorld rebuilds a matrix when
 * it is next asked for. World-space setters convert into the parent's space and go through the
 * local setters. Parent and child links are plain pointers kept in step on both sides, and
 * SetParent also moves the object to its new parent's scene when the two differ.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

namespace engine
{

Transform::~Transform()
{
    if (_parent)
    {
        auto& siblings = _parent->_children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    for (Transform* child : _children)
    {
        child->_parent = nullptr;
    }
    SceneObject::HierarchyChanged();
}

void Transform::MarkDirty()
{
    _dirty = true;
    ++_version;
    // Descendants cache world matrices built from this one, so they must be marked too;
    // LocalToWorld relies on a clean node having clean ancestors.
    for (Transform* child : _children)
    {
        child->MarkDirty();
    }
}

void Transform::SetLocalPosition(const glm::vec3& position)
{
    _localPosition = position;
    MarkDirty();
}

void Transform::SetLocalRotation(const glm::quat& rotation)
{
    _localRotation = glm::normalize(rotation);
    MarkDirty();
}

void Transform::SetLocalScale(const glm::vec3& scale)
{
    _localScale = scale;
    MarkDirty();
}

void Transform::SetLocalEulerAngles(const glm::vec3& degrees)
{
    const glm::vec3 r = glm::radians(degrees);
    const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    SetLocalRotation(qy * qx * qz);
}

glm::vec3 Transform::LocalEulerAngles() const
{
    // The inverse of the z-x-y order above.
    const glm::mat3 m = glm::mat3_cast(_localRotation);
    // With the order above, m[2][1] is -sin(x). The clamp keeps rounding just past 1 from turning
    // asin into NaN.
    const float x = std::asin(std::clamp(-m[2][1], -1.0f, 1.0f));
    float y = 0;
    float z = 0;
    if (std::abs(m[2][1]) < 0.9999f)
    {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    }
    else
    {
        // Near x = ±90 degrees, y and z turn about the same axis, so z stays 0 and y takes up both
        // turns: (90, 30, 10) reads back as about (90, 20, 0).
        y = std::atan2(-m[0][2], m[0][0]);
    }
    glm::vec3 degrees = glm::degrees(glm::vec3(x, y, z));
    for (int i = 0; i < 3; ++i)
    {
        if (degrees[i] < 0)
        {
            degrees[i] += 360.0f;
        }
    }
    return degrees;
}

const glm::mat4& Transform::LocalToWorld() const
{
    if (_dirty)
    {
        glm::mat4 local = glm::translate(glm::mat4(1), _localPosition) * glm::mat4_cast(_localRotation) *
                          glm::scale(glm::mat4(1), _localScale);
        _world = _parent ? _parent->LocalToWorld() * local : local;
        _dirty = false;
    }
    return _world;
}

glm::vec3 Transform::Position() const
{
    return glm::vec3(LocalToWorld()[3]);
}

glm::quat Transform::Rotation() const
{
    return _parent ? glm::normalize(_parent->Rotation() * _localRotation) : _localRotation;
}

glm::vec3 Transform::LossyScale() const
{
    // A product per axis, so the shear that a rotated child gets under a non-uniformly scaled
    // parent is not represented.
    return _parent ? _parent->LossyScale() * _localScale : _localScale;
}

void Transform::SetPosition(const glm::vec3& position)
{
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(const glm::quat& rotation)
{
    SetLocalRotation(_parent ? glm::inverse(_parent->Rotation()) * rotation : rotation);
}

void Transform::SetPositionAndRotation(const glm::vec3& position, const glm::quat& rotation)
{
    SetPosition(position);
    SetRotation(rotation);
}

void Transform::LookAt(const glm::vec3& point, const glm::vec3& up)
{
    const glm::vec3 direction = point - Position();
    // A point within about 1e-6 units gives no usable direction, so the rotation stays as it was.
    if (glm::dot(direction, direction) < 1e-12f)
    {
        return;
    }
    glm::vec3 forward = glm::normalize(direction);
    // An up vector almost parallel to the view direction cannot fix the roll. Looking straight up
    // with the default up gives a dot product of 1, so +z is used instead.
    glm::vec3 upAxis = std::abs(glm::dot(forward, glm::normalize(up))) > 0.9999f ? glm::vec3(0, 0, 1) : up;
    SetRotation(glm::quatLookAtLH(forward, upAxis));
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const
{
    return glm::vec3(LocalToWorld() * glm::vec4(local, 1));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const
{
    return glm::vec3(WorldToLocal() * glm::vec4(world, 1));
}

void Transform::SetParent(Transform* parent, bool keepWorld)
{
    // Parenting to itself or to a descendant would close a loop, and the walks up and down the
    // tree would not end.
    if (parent == _parent || parent == this || (parent && parent->IsChildOf(*this)))
    {
        return;
    }
    // The world pose has to be read while the old parent is still linked.
    const glm::vec3 position = Position();
    const glm::quat rotation = Rotation();
    const glm::vec3 scale = LossyScale();
    if (_parent)
    {
        auto& siblings = _parent->_children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    _parent = parent;
    SceneObject::HierarchyChanged();
    if (_parent)
    {
        _parent->_children.push_back(this);
    }
    if (_parent && &_parent->Object().OwnerScene() != &_owner.OwnerScene())
    {
        World::I().MoveToScene(_owner, _parent->Object().OwnerScene());
    }
    if (keepWorld)
    {
        const glm::vec3 parentScale = _parent ? _parent->LossyScale() : glm::vec3(1);
        // Dividing by the magnitude and multiplying by the sign keeps mirrored parents right:
        // world scale 6 under a parent of -2 gives -3, and -3 * -2 is 6 again. Where the parent's
        // scale is 0 the result is 0, not infinity.
        _localScale = scale / glm::max(glm::abs(parentScale), glm::vec3(1e-12f)) * glm::sign(parentScale);
        _localRotation = _parent ? glm::inverse(_parent->Rotation()) * rotation : rotation;
        _localPosition = _parent ? _parent->InverseTransformPoint(position) : position;
    }
    MarkDirty();
}

Transform* Transform::Child(int index) const
{
    return index >= 0 && index < ChildCount() ? _children[static_cast<size_t>(index)] : nullptr;
}

int Transform::SiblingIndex() const
{
    if (!_parent)
    {
        return 0;
    }
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index)
{
    if (!_parent)
    {
        return;
    }
    auto& siblings = _parent->_children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    // The list no longer holds this transform, so its size is the last valid slot: among three
    // siblings, index 5 becomes 2. SetAsLastSibling relies on this when it passes the full child
    // count.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
    ++_version;
}

void Transform::SetAsLastSibling()
{
    SetSiblingIndex(_parent ? _parent->ChildCount() : 0);
}

bool Transform::IsChildOf(const Transform& ancestor) const
{
    for (const Transform* t = this; t; t = t->_parent)
    {
        if (t == &ancestor)
        {
            return true;
        }
    }
    return false;
}

} // namespace engine
