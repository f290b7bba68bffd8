// A piece that hops in a loop on the title screens, each a little after the one before.
#pragma once

#include "engine/motion/Tweens.h"
#include "engine/scene/Component.h"

namespace content
{

// Bounces its object in a loop after `delay` seconds.
class Bouncer : public engine::Component
{
public:
    explicit Bouncer(float delay)
        : _delay(delay)
    {
    }
    void OnStarted() override
    {
        engine::Transform& transform = GetTransform();
        const glm::vec3 rest = transform.LocalPosition();
        engine::Sequence hop = engine::Tweens::NewSequence(*this);
        hop.Append(engine::Tweens::MoveLocal(*this, transform, rest + glm::vec3(0, 0.55f, 0), 0.32f)
                       .Eased(engine::Ease::QuadOut))
            .Join(engine::Tweens::Scale(*this, transform, glm::vec3(0.92f, 1.1f, 0.92f), 0.32f))
            .Append(engine::Tweens::MoveLocal(*this, transform, rest, 0.28f).Eased(engine::Ease::QuadIn))
            .Join(engine::Tweens::Scale(*this, transform, glm::vec3(1), 0.28f))
            .Append(engine::Tweens::PunchScale(*this, transform, glm::vec3(0.18f, -0.16f, 0.18f), 0.3f, 4, 0.6f))
            .AppendInterval(0.9f)
            .Delayed(_delay)
            .Looped(engine::Tween::Endless);
        hop.Play();
    }

private:
    float _delay;
};

} // namespace content
