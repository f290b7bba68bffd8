// The two master documents; the lower-cased name ("version", "game") names the download sheet.
#pragma once

#include <string_view>

namespace data
{

enum class MasterType
{
    None = 0,
    Version = 1,
    Game = 2,
};

constexpr std::string_view MasterTypeName(MasterType type)
{
    switch (type)
    {
    case MasterType::Version:
        return "version";
    case MasterType::Game:
        return "game";
    default:
        return "none";
    }
}

} // namespace data
