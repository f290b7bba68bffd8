// The platform's haptic engine as the vibration manager sees it, and the kinds of vibration it asks for.
#pragma once

#include <array>

namespace framework
{

enum class VibrateType
{
    None = 0,
    Heavy = 1,
    Medium = 2,
    Selection = 3,
};
constexpr auto DefinedValues(VibrateType)
{
    return std::array{VibrateType::None, VibrateType::Heavy, VibrateType::Medium, VibrateType::Selection};
}

class IVibrate
{
public:
    virtual ~IVibrate() = default;
    // Before the first PlayVibrate; Release undoes it.
    virtual void Initialize() = 0;
    virtual void PlayVibrate(VibrateType Type) = 0;
    virtual void Release() = 0;
};

} // namespace framework
