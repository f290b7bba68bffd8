/*
 * Builds a flattened copy of a base object's mesh and keeps it turned and coloured as an outline.
 * Setup creates the renderer that SetColor and SetLayer reach through _outlineRenderer. A colour
 * set before Setup is kept in _currentColor and applied there, while a layer set before it is not
 * remembered.
 */
#include "puzzle/views/PieceOutline.h"

#include <functional>
#include <string>

#include "engine/Log.h"
#include "engine/motion/RotationConstraint.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "puzzle/Tuning.h"

namespace puzzle
{

const size_t PieceOutline::ShaderColorHash = std::hash<std::string_view>()("_Color");

void PieceOutline::Setup(engine::SceneObject& baseRendererObject, engine::Camera& targetCamera)
{
    const engine::MeshRenderer* base = baseRendererObject.GetComponent<engine::MeshRenderer>();
    if (!base || !base->Mesh)
    {
        engine::Log::Error("Outline target object is not MeshRenderer or MeshFilter.");
        return;
    }
    engine::SceneObject* baseParent = baseRendererObject.Parent();
    // Made beside the base first, so that the base's local pose can be copied unchanged; only then
    // does the outline move under this object.
    engine::SceneObject& outline = baseParent ? baseParent->CreateChild("Outline") : Object().CreateChild("Outline");
    auto& renderer = outline.AddComponent<engine::MeshRenderer>(base->Mesh, TemplateReferences().PieceOutlineMaterial);
    const engine::Transform& source = baseRendererObject.GetTransform();
    outline.GetTransform().SetLocalPosition(source.LocalPosition());
    outline.GetTransform().SetLocalRotation(source.LocalRotation());
    outline.GetTransform().SetLocalScale(source.LocalScale());
    auto& followBase = outline.AddComponent<engine::RotationConstraint>();
    followBase.SetSource(&baseRendererObject);
    followBase.Weight = 1;
    followBase.Active = true;
    outline.GetTransform().SetParent(&GetTransform(), true);

    auto& followCamera = Object().AddComponent<engine::RotationConstraint>();
    followCamera.SetSource(&targetCamera.Object());
    followCamera.Weight = 1;
    followCamera.Active = true;
    // The squash works along this object's own z, which the camera constraint turns. It also
    // replaces a scale set before Setup.
    GetTransform().SetLocalScale({1, 1, ScaleZ});
    _outlineRenderer = renderer;
    SetColor(_currentColor);
}

void PieceOutline::SetScale(float scale)
{
    // Only x and y change: a scale of 1.2 gives {1.2, 1.2, 0.01}, so the outline stays flat.
    GetTransform().SetLocalScale({scale, scale, ScaleZ});
}

void PieceOutline::SetColor(glm::vec4 color)
{
    _currentColor = color;
    if (engine::MeshRenderer* renderer = _outlineRenderer.Get())
    {
        renderer->SetColor(color);
    }
}

void PieceOutline::SetLayer(int layer)
{
    if (engine::MeshRenderer* renderer = _outlineRenderer.Get())
    {
        renderer->Object().SetLayer(layer);
    }
}

} // namespace puzzle
