/*
 * Plays keyframed clips by layer: AddState fills the layers, Play or the entry state picks what
 * runs, and Advance moves each layer's clock and poses it once per motion phase. The clock is kept
 * in unwrapped seconds; looping and holding are applied only when a pose is sampled. Posing writes
 * to transforms and hands float channels to the bound setters.
 */
#include "engine/motion/StateAnimator.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/Log.h"
#include "engine/motion/Roster.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace engine
{
namespace
{
detail::Roster<StateAnimator>& Animators()
{
    static detail::Roster<StateAnimator> roster;
    return roster;
}

// A clip without length counts as played through, which also avoids dividing by zero.
float NormalizedTime(double time, const AnimationClip& clip)
{
    return clip.Length > 0 ? static_cast<float>(time / clip.Length) : 1.0f;
}

// At 2.5 s, a looping clip of 1 s samples 0.5 and any other samples its end, 1. A looping clip at
// exactly its length is back at 0.
float ClipTime(double time, const AnimationClip& clip)
{
    if (clip.Length <= 0)
    {
        return 0;
    }
    if (clip.Looping)
    {
        return static_cast<float>(std::fmod(time, static_cast<double>(clip.Length)));
    }
    return static_cast<float>(std::min(time, static_cast<double>(clip.Length)));
}
} // namespace

uint32_t StateAnimator::IdOf(std::string_view name)
{
    // FNV-1a: stable across runs and builds, unlike std::hash.
    uint32_t hash = 2166136261u;
    for (const char c : name)
    {
        // The cast matters where char is signed: a byte above 127 would otherwise extend its sign
        // into the upper bits and change the hash.
        hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
    }
    // 0 is kept for a layer without states.
    return hash == 0 ? 1 : hash;
}

void StateAnimator::AddState(std::string name, AnimationClip clip, int layer, float speed)
{
    if (layer < 0)
    {
        Log::Warning(fmt::format("state {} asked for layer {}; it goes to layer 0", name, layer));
        layer = 0;
    }
    if (static_cast<size_t>(layer) >= _layers.size())
    {
        // Asking for layer 3 first also makes layers 0 to 2; they stay empty and Advance skips
        // them.
        _layers.resize(static_cast<size_t>(layer) + 1);
    }
    // The name is copied, not moved, because the search below still compares against it.
    State state{name, IdOf(name), std::move(clip), speed, {}};
    auto& states = _layers[static_cast<size_t>(layer)].States;
    auto same = std::find_if(states.begin(), states.end(), [&](const State& s) { return s.Name == name; });
    // Replacing in place keeps the index, so Entry and Current still point at the state; a layer
    // playing it carries its time over into the new clip.
    if (same != states.end())
    {
        *same = std::move(state);
    }
    else
    {
        states.push_back(std::move(state));
    }
}

void StateAnimator::SetEntryState(std::string_view name, int layer)
{
    if (layer < 0 || static_cast<size_t>(layer) >= _layers.size())
    {
        Log::Warning(fmt::format("{}: no layer {} for the entry state {}", Name(), layer, name));
        return;
    }
    Layer& target = _layers[static_cast<size_t>(layer)];
    for (size_t i = 0; i < target.States.size(); ++i)
    {
        if (target.States[i].Name == name)
        {
            // Entry counts only until the layer first enters a state; setting it later does not
            // switch what plays.
            target.Entry = static_cast<int>(i);
            return;
        }
    }
    Log::Warning(fmt::format("{}: no state {} on layer {}", Name(), name, layer));
}

bool StateAnimator::HasState(std::string_view name, int layer) const
{
    for (size_t l = 0; l < _layers.size(); ++l)
    {
        if (layer >= 0 && static_cast<size_t>(layer) != l)
        {
            continue;
        }
        for (const State& state : _layers[l].States)
        {
            if (state.Name == name)
            {
                return true;
            }
        }
    }
    return false;
}

bool StateAnimator::Play(std::string_view name, float normalizedTime, int layer)
{
    for (size_t l = 0; l < _layers.size(); ++l)
    {
        if (layer >= 0 && static_cast<size_t>(layer) != l)
        {
            continue;
        }
        auto& states = _layers[l].States;
        for (size_t i = 0; i < states.size(); ++i)
        {
            if (states[i].Name == name)
            {
                Enter(_layers[l], static_cast<int>(i), normalizedTime);
                // An inactive animator still takes the state; its pose then shows in the first
                // motion phase that advances it.
                if (IsActiveAndEnabled())
                {
                    Pose(_layers[l]);
                }
                return true;
            }
        }
    }
    Log::Warning(fmt::format("{}: no state {} to play on layer {}", Name(), name, layer));
    return false;
}

StateAnimator::LayerState StateAnimator::Current(int layer) const
{
    if (layer < 0 || static_cast<size_t>(layer) >= _layers.size())
    {
        return {};
    }
    const Layer& current = _layers[static_cast<size_t>(layer)];
    if (current.States.empty())
    {
        return {};
    }
    // Before its first frame a layer is at the start of its entry state.
    const int index = current.Current >= 0 ? current.Current : current.Entry;
    // The index is valid here: the layer has states, states are never removed, and Entry starts at
    // 0.
    const State& state = current.States[static_cast<size_t>(index)];
    const double time = current.Current >= 0 ? current.Time : 0;
    return {state.Id, NormalizedTime(time, state.Clip), state.Clip.Looping};
}

void StateAnimator::BindFloat(std::string name, const Lifetime& owner, std::function<void(float)> set)
{
    // Pose only skips bindings whose owner is gone; this is where they are removed. Live bindings
    // of the same name are kept, and each gets the value.
    std::erase_if(_bindings, [](const Binding& binding) { return !binding.Owner->Alive; });
    _bindings.push_back({std::move(name), owner.LifeOf(), std::move(set)});
}

void StateAnimator::OnEnabled()
{
    _enabledFrame = Time::FrameCount();
    Animators().Enlist(*this);
}

void StateAnimator::TickAll()
{
    Animators().ForEach([](StateAnimator& animator) { animator.Advance(); });
}

void StateAnimator::ClearAll()
{
    Animators().Clear();
}

void StateAnimator::Enter(Layer& layer, int state, float normalizedTime)
{
    layer.Current = state;
    // Normalized 1.5 on a clip of 2 s starts at 3 s; a negative value starts at 0.
    layer.Time = std::max(0.0f, normalizedTime) * layer.States[static_cast<size_t>(state)].Clip.Length;
    layer.PlayFrame = Time::FrameCount();
}

void StateAnimator::Advance()
{
    const int64_t frame = Time::FrameCount();
    for (Layer& layer : _layers)
    {
        if (layer.States.empty())
        {
            continue;
        }
        if (layer.Current < 0)
        {
            // The entry state began when the animator was enabled.
            Enter(layer, std::clamp(layer.Entry, 0, static_cast<int>(layer.States.size()) - 1), 0);
            // Replaces the frame that Enter stamped: an animator enabled this frame holds its
            // start pose, while one enabled in an earlier frame moves on at once.
            layer.PlayFrame = _enabledFrame;
        }
        if (layer.PlayFrame != frame)
        {
            const State& state = layer.States[static_cast<size_t>(layer.Current)];
            // The speeds multiply, so a state at 0.5 under an animator at 2 runs at normal pace. A
            // negative product plays backwards and stops at 0.
            layer.Time = std::max(0.0, layer.Time + static_cast<double>(Time::DeltaTime()) * _speed * state.Speed);
        }
        Pose(layer);
    }
}

SceneObject* StateAnimator::TargetOf(State& state, size_t channel)
{
    // A state just added or replaced has no targets yet; this gives it an empty one for each
    // channel.
    if (state.Targets.size() != state.Clip.Channels.size())
    {
        state.Targets.assign(state.Clip.Channels.size(), nullptr);
    }
    if (SceneObject* known = state.Targets[channel].Get())
    {
        return known;
    }
    const std::string& path = state.Clip.Channels[channel].Path;
    // A child made later, or made again, is found then.
    SceneObject* found = path.empty() ? &Object() : Object().Find(path);
    // A failed search stores null, so the path is looked up again at every pose until the object
    // exists.
    state.Targets[channel] = found;
    return found;
}

// Needs a current state; both callers enter one first.
void StateAnimator::Pose(Layer& layer)
{
    State& state = layer.States[static_cast<size_t>(layer.Current)];
    const float time = ClipTime(layer.Time, state.Clip);
    for (size_t c = 0; c < state.Clip.Channels.size(); ++c)
    {
        const AnimationChannel& channel = state.Clip.Channels[c];
        if (channel.Property == ChannelProperty::Float)
        {
            if (channel.Values.Empty())
            {
                continue;
            }
            const float value = channel.Values.Sample(time, 0);
            // By index: a setter may bind more.
            for (size_t b = 0; b < _bindings.size(); ++b)
            {
                if (_bindings[b].Name == channel.Path && _bindings[b].Owner->Alive)
                {
                    // Runs a copy, because a setter that binds more can reallocate the list and
                    // destroy the function while it is being called.
                    auto set = _bindings[b].Set;
                    Guarded("animator binding", [&] { set(value); });
                }
            }
            continue;
        }
        // A channel without keys leaves its target alone; sampling it would write the zero
        // fallback, which would collapse a scale.
        SceneObject* target = channel.Vectors.Empty() ? nullptr : TargetOf(state, c);
        if (!target)
        {
            continue;
        }
        Transform& transform = target->GetTransform();
        const glm::vec3 value = channel.Vectors.Sample(time, glm::vec3(0));
        switch (channel.Property)
        {
        case ChannelProperty::LocalPosition:
            transform.SetLocalPosition(value);
            break;
        case ChannelProperty::LocalRotation:
            transform.SetLocalEulerAngles(value);
            break;
        case ChannelProperty::LocalScale:
            transform.SetLocalScale(value);
            break;
        // Never reached, since float channels were dealt with above.
        case ChannelProperty::Float:
            break;
        }
    }
}

} // namespace engine
