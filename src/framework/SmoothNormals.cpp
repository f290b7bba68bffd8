/*
 * Gives each mesh renderer under the object a private copy of its mesh and recalculates the
 * normals on that copy, leaving the source meshes untouched. Creation swaps the copies in, each
 * frame checks whether `angle` has changed and smooths again if so, and destruction puts the
 * original meshes back. A small separate component switches off renderers when it starts.
 */
#include "framework/SmoothNormals.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/render/ContactShadow.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleRenderer.h"
#include "engine/scene/SceneObject.h"

namespace framework
{

namespace
{
template <class Renderer>
void DisableAll(engine::SceneObject& root)
{
    for (Renderer* renderer : root.GetComponentsInChildren<Renderer>(true))
    {
        renderer->SetEnabled(false);
    }
}
} // namespace

void DisableRenderersOnStart::OnStarted()
{
    DisableAll<engine::MeshRenderer>(Object());
    DisableAll<engine::ParticleRenderer>(Object());
    DisableAll<engine::ContactShadow>(Object());
}

// Copies the whole mesh by assignment, replacing whatever the destination held; a null on either
// side throws std::invalid_argument.
void SmoothNormals::CopyMesh(const engine::Mesh* source, engine::Mesh* destination)
{
    if (!source)
    {
        throw std::invalid_argument("source");
    }
    if (!destination)
    {
        throw std::invalid_argument("destination");
    }
    *destination = *source;
}

void SmoothNormals::OnCreated()
{
    for (engine::MeshRenderer* renderer : Object().GetComponentsInChildren<engine::MeshRenderer>(true))
    {
        // `mfs` and `originalMeshes` grow together, one entry per renderer even when it has no
        // mesh, because OnDestroyed pairs them by index.
        mfs.emplace_back(renderer);
        originalMeshes.push_back(renderer->Mesh);
        // A renderer without a mesh gets an empty one, which Smooth skips for having no vertices.
        auto copy = std::make_shared<engine::Mesh>();
        if (renderer->Mesh)
        {
            CopyMesh(renderer->Mesh.get(), copy.get());
        }
        renderer->Mesh = copy;
        _copies.push_back(copy);
    }
    Smooth();
    // Keeps the first OnFrame from repeating the smoothing just done.
    _lastAngle = angle;
}

void SmoothNormals::Smooth()
{
    for (const auto& copy : _copies)
    {
        if (copy->VertexCount() > 0)
        {
            copy->RecalculateNormals(angle);
            copy->Changed();
        }
    }
}

void SmoothNormals::OnFrame()
{
    const float scale = std::max(std::abs(angle), std::abs(_lastAngle));
    // The tolerance scales with the angle, about 0.00006 at 60. The tiny floor keeps it above zero
    // when both angles are 0; otherwise 0 >= 0 would hold and the meshes would be recalculated
    // every frame.
    const float tolerance = std::max(1e-6f * scale, 8 * std::numeric_limits<float>::denorm_min());
    if (std::abs(angle - _lastAngle) >= tolerance)
    {
        Smooth();
    }
    _lastAngle = angle;
}

void SmoothNormals::OnDestroyed()
{
    for (size_t i = 0; i < mfs.size(); ++i)
    {
        // A renderer may be gone before this component, so one that no longer resolves is passed
        // over.
        if (engine::MeshRenderer* renderer = mfs[i].Get())
        {
            renderer->Mesh = originalMeshes[i];
        }
    }
    _copies.clear();
}

} // namespace framework
