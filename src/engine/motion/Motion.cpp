#include "engine/motion/Motion.h"

namespace engine
{

void Motion::Tick() {}
void Motion::Clear() {}

} // namespace engine
