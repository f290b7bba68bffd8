// The rendering layer numbers behind the layer names of Const; cameras draw the layers in their culling mask.
#pragma once

#include <cstdint>
#include <string_view>

namespace puzzle
{

struct Layers
{
    static constexpr int Default = 0;
    static constexpr int UI = 5;
    static constexpr int PostProcessing = 8;
    static constexpr int TutorialFocus = 9;
    static constexpr int Invisible = 10;

    // -1 for a name that is no layer.
    static constexpr int NameToLayer(std::string_view name)
    {
        if (name == "Default")
        {
            return Default;
        }
        if (name == "UI")
        {
            return UI;
        }
        if (name == "PostProcessing")
        {
            return PostProcessing;
        }
        if (name == "TutorialFocus")
        {
            return TutorialFocus;
        }
        if (name == "Invisible")
        {
            return Invisible;
        }
        return -1;
    }
    static constexpr uint32_t Mask(int layer) { return layer < 0 ? 0u : 1u << layer; }
};

} // namespace puzzle
