/*
 * Finds the nearest collider along a ray by testing every active one in turn. Raycast makes the
 * direction unit length, filters by layer and keeps the closest hit; Hit measures spheres in world
 * space and boxes in the object's own space, where EnterBox does the work. Distances come back in
 * world units.
 */
#include "engine/render/Physics.h"

#include <algorithm>
#include <cmath>

#include <glm/gtx/intersect.hpp>

#include "engine/render/Collider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace engine
{
namespace
{

// The nearest entry of the ray into the box, in the box's local space; rays from inside do not count.
std::optional<float> EnterBox(const glm::vec3& origin, const glm::vec3& direction, const glm::vec3& low,
                              const glm::vec3& high, int& axis)
{
    // Each axis gives a span of t in which the ray is between the two faces; the box is hit where
    // all three overlap. From x = -5 along +1, faces at -1 and 1 give 4 to 6.
    float near = -std::numeric_limits<float>::infinity();
    float far = std::numeric_limits<float>::infinity();
    axis = -1;
    for (int i = 0; i < 3; ++i)
    {
        // Parallel to these faces: dividing would blow up, and the ray is between them either
        // everywhere or nowhere.
        if (std::abs(direction[i]) < 1e-12f)
        {
            if (origin[i] < low[i] || origin[i] > high[i])
            {
                return std::nullopt;
            }
            continue;
        }
        float t0 = (low[i] - origin[i]) / direction[i];
        float t1 = (high[i] - origin[i]) / direction[i];
        if (t0 > t1)
        {
            std::swap(t0, t1);
        }
        if (t0 > near)
        {
            near = t0;
            axis = i;
        }
        far = std::min(far, t1);
        if (near > far)
        {
            return std::nullopt;
        }
    }
    // A negative entry means the ray starts inside the box or past it.
    if (near < 0 || axis < 0)
    {
        return std::nullopt;
    }
    return near;
}

std::optional<RaycastHit> Hit(Collider& collider, const Ray& ray)
{
    const Transform& transform = collider.GetTransform();
    if (collider.Shape == ColliderShape::Sphere)
    {
        const glm::vec3 scale = glm::abs(transform.LossyScale());
        const float radius = collider.Radius * std::max({scale.x, scale.y, scale.z});
        const glm::vec3 center = transform.TransformPoint(collider.Center);
        float distance = 0;
        // The test for an origin inside comes first, because the intersection would otherwise
        // report the far side.
        if (radius <= 0 || glm::length(ray.Origin - center) <= radius ||
            !glm::intersectRaySphere(ray.Origin, ray.Direction, center, radius * radius, distance))
        {
            return std::nullopt;
        }
        const glm::vec3 point = ray.At(distance);
        return RaycastHit{&collider, point, glm::normalize(point - center), distance};
    }
    // The box test runs in the object's space, where the box is axis-aligned; rotation and scale come back out
    // through the matrix, so distances stay in world units.
    const glm::mat4& toWorld = transform.LocalToWorld();
    const glm::mat4 toLocal = glm::inverse(toWorld);
    const glm::vec3 origin = glm::vec3(toLocal * glm::vec4(ray.Origin, 1));
    // Left at its scaled length on purpose, so that t means the same in both spaces.
    const glm::vec3 direction = glm::vec3(toLocal * glm::vec4(ray.Direction, 0));
    const glm::vec3 half = glm::abs(collider.Size) / 2.0f;
    int axis = -1;
    const auto entry = EnterBox(origin, direction, collider.Center - half, collider.Center + half, axis);
    if (!entry)
    {
        return std::nullopt;
    }
    const glm::vec3 local = origin + direction * *entry;
    glm::vec3 localNormal(0);
    localNormal[axis] = direction[axis] > 0 ? -1.0f : 1.0f;
    const glm::vec3 point = glm::vec3(toWorld * glm::vec4(local, 1));
    // Normals go out through the inverse transpose, which keeps them square to the face under
    // uneven scale.
    const glm::vec3 normal = glm::normalize(glm::transpose(glm::mat3(toLocal)) * localNormal);
    return RaycastHit{&collider, point, normal, glm::length(point - ray.Origin)};
}

} // namespace

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, uint32_t layerMask)
{
    std::optional<RaycastHit> nearest;
    // A direction without length cannot be normalised, so it hits nothing.
    if (glm::dot(ray.Direction, ray.Direction) < 1e-12f)
    {
        return nearest;
    }
    Ray unit{ray.Origin, glm::normalize(ray.Direction)};
    World::I().ForEachActiveComponent(
        [&](Component& component)
        {
            auto* collider = As<Collider>(component);
            if (!collider || !(layerMask & (1u << collider->Object().Layer())))
            {
                return;
            }
            auto hit = Hit(*collider, unit);
            // Of equal distances the first one visited stays.
            if (hit && hit->Distance <= maxDistance && (!nearest || hit->Distance < nearest->Distance))
            {
                nearest = hit;
            }
        });
    return nearest;
}

} // namespace engine
