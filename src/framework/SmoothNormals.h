// Rendering helpers placed on objects of the scenes: hiding renderers at start, and replacing meshes by
// copies whose normals are smoothed by angle.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine
{
class Mesh;
class MeshRenderer;
} // namespace engine

namespace framework
{

// Switches off every renderer of its object and the children when it starts: meshes, particles and contact
// shadows alike.
class DisableRenderersOnStart : public engine::Component
{
public:
    void OnStarted() override;
};

class SmoothNormals : public engine::Component
{
public:
    // Faces meeting at less than this many degrees share averaged normals; sharper edges stay hard.
    float angle = 60;

    void OnCreated() override;
    void OnFrame() override;
    void OnDestroyed() override;
    // Throws std::invalid_argument naming "source" or "destination" when one is missing.
    static void CopyMesh(const engine::Mesh* source, engine::Mesh* destination);
    void Smooth();

private:
    std::vector<engine::Ref<engine::MeshRenderer>> mfs;
    std::vector<std::shared_ptr<engine::Mesh>> originalMeshes;
    std::vector<std::shared_ptr<engine::Mesh>> _copies;
    float _lastAngle = 0;
};

} // namespace framework
