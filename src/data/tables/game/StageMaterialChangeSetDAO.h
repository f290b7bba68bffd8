// One material override of a set.
#pragma once

#include <string>
#include <string_view>

#include "data/tables/BaseDTO.h"
#include "data/tables/MasterDAO.h"

namespace data::game
{

// Loads material overrides from `stage_material_change_set`, each row naming a material by key and
// giving its colour, surface values and emission. Rows that share a `MaterialChangeSetId` form a
// set, which a `stage_position` row refers to by that number.
struct StageMaterialChangeSetDTO : MasterVO
{
    int Id = 0;
    int MaterialChangeSetId = 0;
    std::string MaterialKey;
    // Kept as the table's text, as is `EmissionColor`; turning it into a colour is left to the
    // reader of the row.
    std::string Color;
    float Metallic = 0;
    float Glossiness = 0;
    // A switch held as an int, separate from the emission colour.
    int EmissionEnabled = 0;
    std::string EmissionColor;
};

class StageMaterialChangeSetDAO : public MasterDAO<StageMaterialChangeSetDTO>
{
public:
    std::string_view TableName() const override { return "stage_material_change_set"; }

protected:
    void SetAllColumn() override
    {
        SetColumn("material_change_set_id", &StageMaterialChangeSetDTO::MaterialChangeSetId);
        SetColumn("material_key", &StageMaterialChangeSetDTO::MaterialKey);
        SetColumn("color", &StageMaterialChangeSetDTO::Color);
        SetColumn("metallic", &StageMaterialChangeSetDTO::Metallic);
        SetColumn("glossiness", &StageMaterialChangeSetDTO::Glossiness);
        SetColumn("emission_enabled", &StageMaterialChangeSetDTO::EmissionEnabled);
        SetColumn("emission_color", &StageMaterialChangeSetDTO::EmissionColor);
    }
};

} // namespace data::game
