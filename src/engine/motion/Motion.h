// The motion phase of the frame: tweens, animators and particles advance here.
#pragma once

namespace engine
{

class Motion
{
public:
    static void Tick();
    // Ends everything (at shutdown).
    static void Clear();
};

} // namespace engine
