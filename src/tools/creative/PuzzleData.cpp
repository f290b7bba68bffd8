/*
 * Reads the puzzle, its stage content and the mock parameters from JSON files and turns them into
 * what the puzzle core takes. PuzzleData::Load reads the puzzle file, follows the content name in
 * it to a second file and joins both in FromJson; GetPuzzleDTO later converts the result for a
 * given stage view. The parsing helpers report bad input by throwing, and the two Load functions
 * catch that, log it and return an empty result.
 */
#include "tools/creative/PuzzleData.h"

#include <array>
#include <fstream>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "framework/Const.h"
#include "puzzle/model/PuzzleDTO.h"

namespace tools::creative
{
namespace
{
// Used in both directions: to read the TemplateType field and to build the template's resource
// path. A changed name therefore affects the puzzle files and the template names alike.
constexpr std::array<std::pair<StagePositioTemplateType, std::string_view>, 5> kTemplateNames{{
    {StagePositioTemplateType::d8_2, "d8_2"},
    {StagePositioTemplateType::d5_4_4, "d5_4_4"},
    {StagePositioTemplateType::d4_5_5, "d4_5_5"},
    {StagePositioTemplateType::d4_8_8, "d4_8_8"},
    {StagePositioTemplateType::d4_6_6_6_6, "d4_6_6_6_6"},
}};

constexpr std::array<std::pair<StartEffectType, std::string_view>, 4> kEffectNames{{
    {StartEffectType::None, "None"},
    {StartEffectType::BallSort, "BallSort"},
    {StartEffectType::CameraMove, "CameraMove"},
    {StartEffectType::Animation, "Animation"},
}};

// An enumeration field given by name or by number.
template <class Enum, size_t N>
Enum EnumField(const nlohmann::json& json, const char* key,
               const std::array<std::pair<Enum, std::string_view>, N>& names, Enum fallback)
{
    // Only an absent key gives the fallback; a key with an unknown value throws below.
    if (!json.contains(key))
    {
        return fallback;
    }
    const nlohmann::json& value = json.at(key);
    for (const auto& [entry, name] : names)
    {
        // Text must equal the name exactly. A number is compared with the enumerator's value, not
        // its place in the table, and is converted to int first, so 2.7 counts as 2. An array,
        // object or null makes get throw.
        if (value.is_string() ? value.get<std::string>() == name : value.get<int>() == static_cast<int>(entry))
        {
            return entry;
        }
    }
    throw std::invalid_argument(std::string(key) + " has no value " + value.dump());
}

// Logs a missing and a damaged file differently but returns nullopt for both, so callers just pass
// the failure on. `what` serves only the log line.
std::optional<nlohmann::json> ReadJson(const std::filesystem::path& file, std::string_view what)
{
    std::ifstream stream(file);
    if (!stream)
    {
        engine::Log::Error(std::string("[CR] ") + std::string(what) + " missing: " + file.string());
        return std::nullopt;
    }
    try
    {
        return nlohmann::json::parse(stream);
    }
    catch (const nlohmann::json::exception& error)
    {
        engine::Log::Error(std::string("[CR] ") + std::string(what) + " " + file.string() +
                           " is damaged: " + error.what());
        return std::nullopt;
    }
}
} // namespace

// Gives an empty view for a value outside the table. The text is a literal, so the view stays
// valid for the whole run.
std::string_view StartEffectTypeName(StartEffectType type)
{
    for (const auto& [entry, name] : kEffectNames)
    {
        if (entry == type)
        {
            return name;
        }
    }
    return {};
}

// The reverse lookup, case-sensitive: "BallSort" is found, "ballsort" gives nullopt.
std::optional<StartEffectType> ParseStartEffectType(std::string_view name)
{
    for (const auto& [entry, text] : kEffectNames)
    {
        if (text == name)
        {
            return entry;
        }
    }
    return std::nullopt;
}

std::string_view TemplateTypeName(StagePositioTemplateType type)
{
    for (const auto& [entry, name] : kTemplateNames)
    {
        if (entry == type)
        {
            return name;
        }
    }
    return {};
}

std::optional<StagePositioTemplateType> ParseTemplateType(std::string_view name)
{
    for (const auto& [entry, text] : kTemplateNames)
    {
        if (text == name)
        {
            return entry;
        }
    }
    return std::nullopt;
}

// The project name is the folder: ProjectName "Demo" with d8_2 puts "Demo/d8_2" into the stage
// path pattern.
std::string PuzzleData::StagePositioTemplatePath() const
{
    return framework::Const::FormatPath(framework::Const::StagePositionPath,
                                        ProjectName + "/" + std::string(TemplateTypeName(TemplateType)));
}

// Builds a new object at each call, so changes to one do not reach this asset or another board.
// Every row carries eight cells, zeros included, in the order Piece1 to Piece8. The view is only
// handed on.
std::shared_ptr<puzzle::PuzzleDTO> PuzzleData::GetPuzzleDTO(puzzle::StagePositionView* view) const
{
    std::vector<std::vector<int>> rows;
    for (const StageContentData& data : StageCotent.Datas)
    {
        rows.push_back(
            {data.Piece1, data.Piece2, data.Piece3, data.Piece4, data.Piece5, data.Piece6, data.Piece7, data.Piece8});
    }
    auto dto = std::make_shared<puzzle::PuzzleDTO>(
        SkinId, std::move(rows), CurrentOrder, IsSpecialStage, IsHiddenStage, ClearPieceCount, nullptr, view,
        std::vector<data::game::StagePositionRowDTO>{}, std::vector<data::game::StageMaterialChangeSetDTO>{});
    dto->SetIsCR(true);
    return dto;
}

// A missing "Datas" throws, while a missing cell reads as 0: a row with only Piece1 = 3 and Piece3
// = 5 becomes 3, 0, 5, 0, 0, 0, 0, 0. A cell that is present but not a number throws.
StageContentList StageContentListFromJson(const nlohmann::json& json)
{
    StageContentList list;
    for (const nlohmann::json& row : json.at("Datas"))
    {
        StageContentData data;
        // Maps the loop index to the named fields; the order must follow the key numbers, since
        // index 0 reads "Piece1" and index 7 "Piece8".
        int* cells[] = {&data.Piece1, &data.Piece2, &data.Piece3, &data.Piece4,
                        &data.Piece5, &data.Piece6, &data.Piece7, &data.Piece8};
        for (int i = 0; i < 8; ++i)
        {
            *cells[i] = row.value("Piece" + std::to_string(i + 1), 0);
        }
        list.Datas.push_back(data);
    }
    return list;
}

// Absent fields are no error here: the project name, template and effect keep the defaults of
// PuzzleData, the rest become 0 or false. The content comes in already parsed.
PuzzleData PuzzleData::FromJson(const nlohmann::json& json, const StageContentList& content)
{
    PuzzleData data;
    data.ProjectName = json.value("ProjectName", data.ProjectName);
    data.SkinId = json.value("SkinId", 0);
    data.CurrentOrder = json.value("CurrentOrder", 0);
    data.StageCotent = content;
    data.IsSpecialStage = json.value("IsSpecialStage", false);
    data.IsHiddenStage = json.value("IsHiddenStage", false);
    data.ClearPieceCount = json.value("ClearPieceCount", 0);
    data.TemplateType = EnumField(json, "TemplateType", kTemplateNames, data.TemplateType);
    data.StartEffect = EnumField(json, "StartEffect", kEffectNames, data.StartEffect);
    return data;
}

std::optional<PuzzleData> PuzzleData::Load(const std::filesystem::path& file)
{
    const std::optional<nlohmann::json> json = ReadJson(file, "the puzzle");
    if (!json)
    {
        return std::nullopt;
    }
    try
    {
        // Required, unlike the fields read in FromJson. It holds a file name without its
        // extension: "stage1" means stage1.json in the puzzle file's own folder. The key's
        // spelling is part of the file format.
        const std::string contentName = json->at("StageCotent").get<std::string>();
        const std::optional<nlohmann::json> content =
            ReadJson(file.parent_path() / (contentName + ".json"), "the stage content");
        if (!content)
        {
            return std::nullopt;
        }
        return FromJson(*json, StageContentListFromJson(*content));
    }
    catch (const std::exception& error)
    {
        // The handler takes std::exception because EnumField throws std::invalid_argument, which a
        // handler for JSON errors alone would let through.
        engine::Log::Error("[CR] the puzzle " + file.string() + " is damaged: " + error.what());
        return std::nullopt;
    }
}

namespace MasterDataMock
{

// Converts each entry into a ParameterDTO in a new list, so later changes to Datas do not reach a
// list already handed out.
std::shared_ptr<const std::vector<data::game::ParameterDTO>> ParamMatserData::Rows() const
{
    return std::make_shared<const std::vector<data::game::ParameterDTO>>(Datas.begin(), Datas.end());
}

// Returns an empty set instead of nullopt on failure, so the caller can pass Rows on without a
// check.
ParamMatserData ParamMatserData::Load(const std::filesystem::path& file)
{
    ParamMatserData mock;
    const std::optional<nlohmann::json> json = ReadJson(file, "the mock parameters");
    if (!json)
    {
        return mock;
    }
    try
    {
        for (const nlohmann::json& row : json->at("Datas"))
        {
            ParameterData data;
            // Id may be absent and is then 0; Keyword and Number are required, and a row without
            // either ends the load.
            data.Id = row.value("Id", 0);
            data.Keyword = row.at("Keyword").get<std::string>();
            data.Number = row.at("Number").get<float>();
            mock.Datas.push_back(std::move(data));
        }
    }
    catch (const nlohmann::json::exception& error)
    {
        engine::Log::Error("[CR] the mock parameters " + file.string() + " are damaged: " + error.what());
        // All or nothing: if the third row is bad, the two rows already read are dropped as well.
        mock.Datas.clear();
    }
    return mock;
}

} // namespace MasterDataMock

} // namespace tools::creative
