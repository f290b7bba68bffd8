/*
 * Applies settings to shared materials and remembers how each looked before its first change. Both
 * changing and restoring go through Apply, the latter with the saved values.
 */
#include "framework/MaterialPropertyChanger.h"

#include "engine/render/Material.h"

namespace framework
{

void MaterialPropertyChanger::ChangeMaterialProperties(const std::shared_ptr<engine::Material>& material,
                                                       const MaterialPropertyChangerProperties& props)
{
    if (!material)
    {
        return;
    }
    // Saves once per material; saving again on a later change would record altered values as the
    // originals.
    if (!_originalProperties.contains(material))
    {
        const bool emission = material->Emission != glm::vec3(0);
        _originalProperties[material] = {material->Color, material->Metallic, material->Gloss, emission,
                                         material->Emission};
        // The raw pointer stays valid as a key because the shared pointer in _originalProperties
        // keeps the material alive until RestoreAll clears both maps.
        _emissionColors[material.get()] = material->Emission;
    }
    Apply(*material, props);
}

void MaterialPropertyChanger::Apply(engine::Material& material, const MaterialPropertyChangerProperties& props)
{
    material.Color = props.Color;
    material.Metallic = props.Metallic;
    material.Gloss = props.Glossiness;
    glm::vec3& kept = _emissionColors[&material];
    if (props.EmissionEnabled)
    {
        kept = props.EmissionColor;
        material.Emission = kept;
    }
    else
    {
        // Off leaves the colour as it was; it shows again when emission is switched back on.
        material.Emission = glm::vec3(0);
    }
}

void MaterialPropertyChanger::RestoreAll()
{
    for (auto& [material, saved] : _originalProperties)
    {
        Apply(*material, saved);
    }
    // With the maps empty, the next change to a material saves its settings afresh.
    _originalProperties.clear();
    _emissionColors.clear();
}

} // namespace framework
