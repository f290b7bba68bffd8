// Changes material settings and puts the earlier ones back: the presenters restore every changed material
// when their scene ends, so that shared materials carry no change into the next scene.
#pragma once

#include <map>
#include <memory>

#include <glm/glm.hpp>

#include "framework/Singleton.h"

namespace engine
{
class Material;
}

namespace framework
{

struct MaterialPropertyChangerProperties
{
    glm::vec4 Color{1};
    float Metallic = 0;
    float Glossiness = 0.5f;
    bool EmissionEnabled = false;
    glm::vec3 EmissionColor{0};
};

class MaterialPropertyChanger : public Singleton<MaterialPropertyChanger>
{
public:
    // Saves the material's settings before its first change.
    void ChangeMaterialProperties(const std::shared_ptr<engine::Material>& material,
                                  const MaterialPropertyChangerProperties& props);
    void RestoreAll();

private:
    void Apply(engine::Material& material, const MaterialPropertyChangerProperties& props);

    std::map<std::shared_ptr<engine::Material>, MaterialPropertyChangerProperties> _originalProperties;
    // The emission colour that a switched-off emission keeps, shown again when it is switched on.
    std::map<engine::Material*, glm::vec3> _emissionColors;
};

} // namespace framework
