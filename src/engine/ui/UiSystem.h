// The UI's pointer pass: each press and release of the frame goes to the topmost element under the pointer.
#pragma once

#include "engine/render/UiDrawList.h"

namespace engine
{

class UiSystem
{
public:
    static void DispatchPointerEvents();
    // Fills the list with every active canvas of the loaded scenes, back to front.
    static void BuildDrawList(UiDrawList& list);
};

} // namespace engine
