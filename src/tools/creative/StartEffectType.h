// The opening animations a creative stage can ask for; only BallSort has an effect.
#pragma once

#include <optional>
#include <string_view>

namespace tools::creative
{

enum class StartEffectType
{
    None = 0,
    BallSort = 1,
    CameraMove = 2,
    Animation = 3,
};

std::string_view StartEffectTypeName(StartEffectType type);
std::optional<StartEffectType> ParseStartEffectType(std::string_view name);

} // namespace tools::creative
