// The UI's pointer pass: each press and release of the frame goes to the topmost element under the pointer.
#pragma once

namespace engine
{

class UiSystem
{
public:
    static void DispatchPointerEvents();
};

} // namespace engine
