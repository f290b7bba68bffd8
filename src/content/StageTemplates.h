// The stage templates: one per rack layout of assets/layouts.tsv, registered as
// "BuildIn/Prefabs/StagePosition/<name>". Each is a rack of leaning rows of lanes, numbered row by row from
// the top row, left to right, with the extra container at the right end of its row, the stage camera and the
// visible area that camera fitting keeps on screen.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace content
{

struct RackLayout
{
    // Two digits.
    std::string Name;
    // Containers per row, top row first.
    std::vector<int> Rows;
    int Capacity = 4;
    bool Extra = false;
    // The row (0 = top) that the extra container joins.
    int ExtraRow = 0;
};

// The sheet's rows after its header and notes; a damaged row is logged and left out.
std::vector<RackLayout> ParseRackLayouts(std::string_view sheet);
// assets/layouts.tsv; empty, with an error line, when it is missing.
std::vector<RackLayout> LoadRackLayouts();

// Builds one stage template under `parent` (null: at the root of the scene being built).
engine::SceneObject& BuildStageTemplate(const RackLayout& layout, engine::SceneObject* parent);
// Registers every layout of the sheet, or the given ones.
void RegisterStageTemplates();
void RegisterStageTemplates(const std::vector<RackLayout>& layouts);

} // namespace content
