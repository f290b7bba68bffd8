// A stage layout and its look: light, camera and the rack text.
#pragma once

#include <string>
#include <string_view>

#include "data/tables/BaseDTO.h"
#include "data/tables/MasterDAO.h"

namespace data::game
{

// Loads stage layouts from `stage_position`: light and camera placement, a material set and the
// text on the rack. Vectors are flattened into one float column per axis, and colours stay as
// text. The racks themselves are not here but in `stage_position_row`, and the material overrides
// are in `stage_material_change_set`.
struct StagePositionDTO : MasterVO
{
    int Id = 0;
    int PositionId = 0;
    // The link to the rack rows: `stage_position_row` carries this name and no `PositionId`, so
    // renaming a layout means renaming it in both tables.
    std::string PositionName;
    float LightRotationX = 0;
    float LightRotationY = 0;
    float LightRotationZ = 0;
    float CameraPositionX = 0;
    float CameraPositionY = 0;
    float CameraPositionZ = 0;
    float CameraRotationX = 0;
    float CameraRotationY = 0;
    float CameraRotationZ = 0;
    float CameraFov = 0;
    // Names a whole set, which may cover several rows of `stage_material_change_set`, not the `Id`
    // of a single row.
    int MaterialChangeSetId = 0;
    // A switch apart from the text, so a row can keep its text, size and colour while the switch
    // is 0.
    int RackTextEnabled = 0;
    std::string RackText;
    float RackTextSize = 0;
    std::string RackTextColor;
    float RackTextPositionX = 0;
    float RackTextPositionY = 0;
    float RackTextPositionZ = 0;
};

class StagePositionDAO : public MasterDAO<StagePositionDTO>
{
public:
    std::string_view TableName() const override { return "stage_position"; }

protected:
    void SetAllColumn() override
    {
        SetColumn("position_id", &StagePositionDTO::PositionId);
        SetColumn("position_name", &StagePositionDTO::PositionName);
        // The axis in the column name has to match the axis of the field; the light, camera and
        // text values are all floats, so a mix-up compiles without complaint.
        SetColumn("light_rotation_x", &StagePositionDTO::LightRotationX);
        SetColumn("light_rotation_y", &StagePositionDTO::LightRotationY);
        SetColumn("light_rotation_z", &StagePositionDTO::LightRotationZ);
        SetColumn("camera_position_x", &StagePositionDTO::CameraPositionX);
        SetColumn("camera_position_y", &StagePositionDTO::CameraPositionY);
        SetColumn("camera_position_z", &StagePositionDTO::CameraPositionZ);
        SetColumn("camera_rotation_x", &StagePositionDTO::CameraRotationX);
        SetColumn("camera_rotation_y", &StagePositionDTO::CameraRotationY);
        SetColumn("camera_rotation_z", &StagePositionDTO::CameraRotationZ);
        SetColumn("camera_fov", &StagePositionDTO::CameraFov);
        SetColumn("material_change_set_id", &StagePositionDTO::MaterialChangeSetId);
        SetColumn("rack_text_enabled", &StagePositionDTO::RackTextEnabled);
        SetColumn("rack_text", &StagePositionDTO::RackText);
        SetColumn("rack_text_size", &StagePositionDTO::RackTextSize);
        SetColumn("rack_text_color", &StagePositionDTO::RackTextColor);
        SetColumn("rack_text_position_x", &StagePositionDTO::RackTextPositionX);
        SetColumn("rack_text_position_y", &StagePositionDTO::RackTextPositionY);
        SetColumn("rack_text_position_z", &StagePositionDTO::RackTextPositionZ);
    }
};

} // namespace data::game
