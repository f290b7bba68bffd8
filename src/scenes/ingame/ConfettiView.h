// The confetti of a clear: a shower that falls the whole time and a burst every 2 seconds at a random place
// in front of the main camera, the bursts taken in turn. It runs until the scene goes.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/async/Stream.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine
{
class Camera;
class ParticleEmitter;
class Transform;
} // namespace engine

namespace scenes
{

class ConfettiView : public engine::Component
{
public:
    // Set by the template.
    std::vector<engine::Ref<engine::ParticleEmitter>> _blasts;
    engine::Ref<engine::ParticleEmitter> _shower;
    // Not read: the bursts are placed from the screen edges instead.
    engine::Ref<engine::Transform> _bottomLeftAnchor;
    engine::Ref<engine::Transform> _topRightAnchor;
    // World units in front of the main camera.
    float _confettiZPos = 10;
    // Inset from the screen edges, pixels.
    float _confettiScreenPlay = 50;

    // Everything off until the clear.
    void Setup();
    void Show();

    // A random point between the two inset screen corners, `_confettiZPos` in front of the main camera.
    glm::vec3 GetRandomPos() const;
    glm::vec3 GetBottomLeftPos(const engine::Camera& camera, float cameraPosZ) const;
    glm::vec3 GetTopRightPos(const engine::Camera& camera, float cameraPosZ) const;

private:
    // The burst whose turn is next.
    int _blastIndex = 0;
};

} // namespace scenes
