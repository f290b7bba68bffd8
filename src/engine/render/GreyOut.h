// Greys out the 3D picture so that one thing stands out: while Strength is above zero, everything drawn is
// desaturated and dimmed, then the objects on the kept layers are drawn again over it in full colour (still
// hidden by what stands in front of them). The strongest enabled one in the loaded scenes counts.
//
// The UI is drawn over it as usual; a UI command marked SceneGreyOut moves the grey-out to its place in the UI,
// so that the UI before it is greyed too.
#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

namespace engine
{

class GreyOut : public Component
{
public:
    // 0 (off) to 1 (fully grey and dim); tween it to fade.
    float Strength = 0;
    // Bit n keeps layer n in colour.
    uint32_t KeepLayers = 0;
};

} // namespace engine
