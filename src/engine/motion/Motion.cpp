/*
 * Runs the four motion systems one after another in each motion phase, and empties them in the
 * same order; it holds no state itself.
 */
#include "engine/motion/Motion.h"

#include "engine/motion/ParticleEmitter.h"
#include "engine/motion/RotationConstraint.h"
#include "engine/motion/StateAnimator.h"
#include "engine/motion/Tweens.h"

namespace engine
{

void Motion::Tick()
{
    Tweens::Tick();
    StateAnimator::TickAll();
    ParticleEmitter::TickAll();
    RotationConstraint::TickAll();
}

void Motion::Clear()
{
    Tweens::Clear();
    StateAnimator::ClearAll();
    ParticleEmitter::ClearAll();
    RotationConstraint::ClearAll();
}

} // namespace engine
