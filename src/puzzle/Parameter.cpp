/*
 * Reads the tuning file into ParameterData and converts the move-speed mode to and from JSON.
 * Failures are logged and answered with defaults, so LoadData's caller gets usable values either
 * way.
 */
#include "puzzle/Parameter.h"

#include <fstream>

#include "engine/Log.h"

namespace puzzle
{

void to_json(nlohmann::json& json, MovePieceSpeedType type)
{
    json = type == MovePieceSpeedType::Speed ? "Speed" : "Duration";
}

void from_json(const nlohmann::json& json, MovePieceSpeedType& type)
{
    if (json == "Speed" || json == 0)
    {
        type = MovePieceSpeedType::Speed;
        return;
    }
    // Set before the check, so an unknown value such as "Fast" or 2 is logged and still ends as
    // Duration.
    type = MovePieceSpeedType::Duration;
    if (json != "Duration" && json != 1)
    {
        engine::Log::Error("tuning: MovePieceSpeedType " + json.dump() + " is not Speed or Duration; Duration is used");
    }
}

ParameterData Parameter::LoadData(const std::filesystem::path& file)
{
    std::ifstream stream(file);
    if (!stream)
    {
        engine::Log::Error("tuning file missing: " + file.string() + "; using the defaults");
        return {};
    }
    try
    {
        // A key absent from the file keeps its default. A value of the wrong type throws, and then
        // the whole file is dropped for the defaults, not just that field.
        return nlohmann::json::parse(stream).get<ParameterData>();
    }
    catch (const nlohmann::json::exception& e)
    {
        engine::Log::Error("tuning file " + file.string() + " is damaged (" + e.what() + "); using the defaults");
        return {};
    }
}

} // namespace puzzle
