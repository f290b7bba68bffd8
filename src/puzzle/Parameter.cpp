#include "puzzle/Parameter.h"

#include <fstream>

#include "framework/LKDebug.h"

namespace puzzle
{

ParameterData Parameter::LoadData(const std::filesystem::path& file)
{
    std::ifstream stream(file);
    if (!stream)
    {
        framework::LKDebug::LogError("tuning file missing: " + file.string() + "; using the defaults");
        return {};
    }
    try
    {
        return nlohmann::json::parse(stream).get<ParameterData>();
    }
    catch (const nlohmann::json::exception& e)
    {
        framework::LKDebug::LogError("tuning file " + file.string() + " is damaged (" + e.what() +
                                     "); using the defaults");
        return {};
    }
}

} // namespace puzzle
