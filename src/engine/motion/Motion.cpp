#include "engine/motion/Motion.h"

#include "engine/motion/Tweens.h"

namespace engine
{

void Motion::Tick()
{
    Tweens::Tick();
}

void Motion::Clear()
{
    Tweens::Clear();
}

} // namespace engine
