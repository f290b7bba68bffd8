// Keyframed clips for the state animator, and the builder that content code writes them with.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/motion/Curve.h"

namespace engine
{

enum class ChannelProperty
{
    LocalPosition,
    // Local Euler angles in degrees, interpolated angle by angle.
    LocalRotation,
    LocalScale,
    // A value that another component takes through StateAnimator::BindFloat (an alpha, a fill).
    Float,
};

struct AnimationChannel
{
    ChannelProperty Property = ChannelProperty::LocalPosition;
    // Transform channels: a descendant of the animator's object ("Window", "Window/Title"), empty for the
    // object itself. Float channels: the name it is bound by.
    std::string Path;
    Curve<glm::vec3> Vectors;
    Curve<float> Values;
};

// Key times are seconds from the start of the clip.
struct AnimationClip
{
    float Length = 0;
    bool Looping = false;
    std::vector<AnimationChannel> Channels;
};

// Writes a clip channel by channel:
//     ClipBuilder(0.3f).Scale("Window", {{0, glm::vec3(0.6f)}, {0.3f, glm::vec3(1), Ease::BackOut}})
//                      .Float("Alpha", {{0, 0}, {0.2f, 1}})
class ClipBuilder
{
public:
    explicit ClipBuilder(float seconds) { _clip.Length = seconds; }

    ClipBuilder& Looping(bool looping = true)
    {
        _clip.Looping = looping;
        return *this;
    }
    ClipBuilder& Position(std::string path, std::initializer_list<CurveKey<glm::vec3>> keys)
    {
        return Vector(ChannelProperty::LocalPosition, std::move(path), keys);
    }
    ClipBuilder& Rotation(std::string path, std::initializer_list<CurveKey<glm::vec3>> degrees)
    {
        return Vector(ChannelProperty::LocalRotation, std::move(path), degrees);
    }
    ClipBuilder& Scale(std::string path, std::initializer_list<CurveKey<glm::vec3>> keys)
    {
        return Vector(ChannelProperty::LocalScale, std::move(path), keys);
    }
    ClipBuilder& Float(std::string name, std::initializer_list<CurveKey<float>> keys)
    {
        _clip.Channels.push_back({ChannelProperty::Float, std::move(name), {}, Curve<float>(keys)});
        return *this;
    }

    AnimationClip Build() const { return _clip; }
    operator AnimationClip() const { return _clip; }

private:
    ClipBuilder& Vector(ChannelProperty property, std::string path, std::initializer_list<CurveKey<glm::vec3>> keys)
    {
        _clip.Channels.push_back({property, std::move(path), Curve<glm::vec3>(keys), {}});
        return *this;
    }

    AnimationClip _clip;
};

} // namespace engine
