// Plays named, keyframed states on layers over its object and its named descendants, in the motion phase.
//
// Each layer has one current state; before anything is played it is the layer's entry state. A state runs
// its clip at the state's speed times the animator's. Its normalized time is time over the clip's length and
// grows past 1: a looping clip wraps its pose, another holds its last pose. Layers apply in order, later over
// earlier. A state played in a frame holds its start pose there and advances from the next frame, like a
// tween. Content code writes the states:
//
//     auto& animator = popup.AddComponent<StateAnimator>();
//     animator.AddState("Show", ClipBuilder(0.3f)
//                                   .Scale("Window", {{0, glm::vec3(0.6f)}, {0.3f, glm::vec3(1), Ease::BackOut}})
//                                   .Float("Alpha", {{0, 0}, {0.2f, 1}}));
//     animator.BindFloat("Alpha", group, [&group](float alpha) { group.SetAlpha(alpha); });
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/motion/AnimationClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine
{

class SceneObject;

class StateAnimator final : public Component
{
public:
    // What a layer plays. StateId is 0 for a layer without states (or out of range).
    struct LayerState
    {
        uint32_t StateId = 0;
        float NormalizedTime = 0;
        bool Looping = false;
    };

    // The identity of a state of that name on any layer: never 0, the same on every run.
    static uint32_t IdOf(std::string_view name);

    // Makes the layer when needed; a layer's first state is its entry state. A second state of the same name
    // on a layer replaces the first.
    void AddState(std::string name, AnimationClip clip, int layer = 0, float speed = 1);
    void SetEntryState(std::string_view name, int layer = 0);
    static constexpr int AnyLayer = -1;

    bool HasState(std::string_view name, int layer = AnyLayer) const;
    int LayerCount() const { return static_cast<int>(_layers.size()); }

    // Plays a state from a normalized time (0 its start, 1 the end of one pass), on the first layer that has
    // it unless one is named. A missing state is logged and changes nothing; the result says whether it
    // played. The pose shows at once when the animator is active and enabled.
    bool Play(std::string_view name, float normalizedTime = 0, int layer = AnyLayer);
    LayerState Current(int layer = 0) const;

    // Multiplies every state's speed. At 0 each layer holds its time, which is how a pose is sampled.
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    // The float channel `name` calls `set` with its value while `owner` lives.
    void BindFloat(std::string name, const Lifetime& owner, std::function<void(float)> set);

    void OnEnabled() override;

    // The motion phase: every active animator.
    static void TickAll();
    static void ClearAll();

private:
    struct State
    {
        std::string Name;
        uint32_t Id = 0;
        AnimationClip Clip;
        float Speed = 1;
        // The objects its channels move, found by path on first use.
        std::vector<Ref<SceneObject>> Targets;
    };
    struct Layer
    {
        std::vector<State> States;
        int Entry = 0;
        int Current = -1;
        double Time = 0;
        int64_t PlayFrame = -1;
    };
    struct Binding
    {
        std::string Name;
        Life Owner;
        std::function<void(float)> Set;
    };

    void Advance();
    void Enter(Layer& layer, int state, float normalizedTime);
    void Pose(Layer& layer);
    SceneObject* TargetOf(State& state, size_t channel);

    std::vector<Layer> _layers;
    std::vector<Binding> _bindings;
    float _speed = 1;
    int64_t _enabledFrame = -1;
};

} // namespace engine
