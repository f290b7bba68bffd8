#include "content/Backdrop.h"

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shapes.h"
#include "engine/ui/Visual.h"

namespace content
{

engine::SceneObject& MakeBackdrop(engine::SceneObject& camera, uint32_t top, uint32_t bottom)
{
    engine::SceneObject& sky = camera.CreateChild("Sky");
    auto mesh = std::make_shared<engine::Mesh>(engine::Shapes::Quad({2, 2}));
    // The quad's vertices run from y -1 to 1; colour them by height.
    for (size_t i = 0; i < mesh->Positions.size(); ++i)
    {
        mesh->Colors.resize(mesh->Positions.size());
        mesh->Colors[i] = mesh->Positions[i].y > 0 ? engine::Rgb(top) : engine::Rgb(bottom);
    }
    mesh->Changed();
    auto material = std::make_shared<engine::Material>();
    material->Shade = engine::Shading::Unlit;
    material->Order = -1000;
    sky.AddComponent<engine::MeshRenderer>(mesh, material);
    // Far enough to sit behind everything, scaled to cover the view at that distance.
    const float distance = 60;
    float halfHeight = distance;
    if (auto* lens = camera.GetComponent<engine::Camera>())
    {
        halfHeight = distance * std::tan(glm::radians(lens->FieldOfView) / 2) * 1.15f;
    }
    sky.GetTransform().SetLocalPosition({0, 0, distance});
    sky.GetTransform().SetLocalScale({halfHeight * 1.2f, halfHeight, 1});
    return sky;
}

} // namespace content
