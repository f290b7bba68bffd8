// A set of named states for state animators, made once and given to any number of them: what a template
// would otherwise write state by state on each animator.
#pragma once

#include <string>
#include <vector>

#include "engine/motion/AnimationClip.h"
#include "engine/motion/StateAnimator.h"

namespace engine
{

struct AnimatorController
{
    struct State
    {
        std::string Name;
        AnimationClip Clip;
        int Layer = 0;
        float Speed = 1;
    };
    // In order; a layer's first state is its entry state.
    std::vector<State> States;

    // Adds every state to `animator`; one it already has by that name on that layer is replaced.
    void ApplyTo(StateAnimator& animator) const
    {
        for (const State& state : States)
        {
            animator.AddState(state.Name, state.Clip, state.Layer, state.Speed);
        }
    }
};

} // namespace engine
