// The authored stage of the creative-recording scene and the mock parameters it plays with: designer-edited
// JSON files under assets/creative/, read when the scene starts. The board names one of the project's stage
// templates and lists its containers' pieces; the mock rows stand in for the master parameter table, so the
// scene needs no database.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "data/tables/game/ParameterDAO.h"
#include "data/tables/game/StageContentDAO.h"
#include "tools/creative/StartEffectType.h"

namespace puzzle
{
class PuzzleDTO;
class StagePositionView;
} // namespace puzzle

namespace tools::creative
{

// The value's name is the template's file name: depth, then the containers of each rack row.
enum class StagePositioTemplateType
{
    d8_2 = 0,
    d5_4_4 = 1,
    d4_5_5 = 2,
    d4_8_8 = 3,
    d4_6_6_6_6 = 4,
};

std::string_view TemplateTypeName(StagePositioTemplateType type);
// Null for a name that is no template type.
std::optional<StagePositioTemplateType> ParseTemplateType(std::string_view name);

// A stage_content row used as a plain record: Piece1 … Piece8 from the bottom up, 0 for empty.
struct StageContentData : data::game::StageContentDTO
{
};

// One row per container, in container order.
struct StageContentList
{
    std::vector<StageContentData> Datas;
};

struct PuzzleData
{
    std::string ProjectName = "Nolt";
    int SkinId = 0;
    int CurrentOrder = 0;
    StageContentList StageCotent;
    bool IsSpecialStage = false;
    bool IsHiddenStage = false;
    // Handed on in the description only; the capacity comes from the template.
    int ClearPieceCount = 0;
    StagePositioTemplateType TemplateType = StagePositioTemplateType::d8_2;
    StartEffectType StartEffect = StartEffectType::None;

    // "BuildIn/Prefabs/StagePosition/<ProjectName>/<TemplateType>".
    std::string StagePositioTemplatePath() const;
    // The description of this stage on the instantiated template `view`, flagged as a creative stage.
    std::shared_ptr<puzzle::PuzzleDTO> GetPuzzleDTO(puzzle::StagePositionView* view) const;

    // From the JSON file; its "StageCotent" names the content list's file in the same folder. Null with an
    // error line when a file is missing or damaged.
    static std::optional<PuzzleData> Load(const std::filesystem::path& file);
    // From parsed JSON, with the content list already inside it; throws on a damaged document.
    static PuzzleData FromJson(const nlohmann::json& json, const StageContentList& content);
};

StageContentList StageContentListFromJson(const nlohmann::json& json);

namespace MasterDataMock
{

// A master `parameter` row, nothing added.
struct ParameterData : data::game::ParameterDTO
{
    ParameterData()
        : data::game::ParameterDTO()
    {
    }
};

struct ParamMatserData
{
    std::vector<ParameterData> Datas;

    // The rows as the parameter service takes them.
    std::shared_ptr<const std::vector<data::game::ParameterDTO>> Rows() const;
    // Empty, with an error line, when the file is missing or damaged.
    static ParamMatserData Load(const std::filesystem::path& file);
};

} // namespace MasterDataMock

} // namespace tools::creative
