// An outline behind a selected piece: a copy of the piece's mesh in the outline material, flattened toward
// the camera and turned with it, so that it reads as a rim around the silhouette. Nothing in the stage flow
// makes one; it is kept for the selected-piece look the tuning asset describes.
#pragma once

#include <cstddef>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine
{
class Camera;
class MeshRenderer;
class SceneObject;
} // namespace engine

namespace puzzle
{

class PieceOutline : public engine::Component
{
public:
    // The property the colour goes to, by the outline material's name for it.
    static const size_t ShaderColorHash;
    // The outline's depth toward the camera: flat.
    static constexpr float ScaleZ = 0.01f;

    // Logs an error and makes nothing when the base object has no mesh renderer with a mesh.
    void Setup(engine::SceneObject& baseRendererObject, engine::Camera& targetCamera);
    void SetScale(float scale);
    void SetColor(glm::vec4 color);
    glm::vec4 GetColor() const { return _currentColor; }
    void SetLayer(int layer);

private:
    glm::vec4 _currentColor{1};
    engine::Ref<engine::MeshRenderer> _outlineRenderer;
};

} // namespace puzzle
