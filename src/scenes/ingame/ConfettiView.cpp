/*
 * Runs the particle effects for a cleared stage. Setup switches the emitters off, and Show starts
 * the shower and a timer whose ticks each place and play one burst. _blastIndex carries the turn
 * from tick to tick, and the position helpers turn inset screen corners into world points through
 * the main camera.
 */
#include "scenes/ingame/ConfettiView.h"

#include "engine/Screen.h"
#include "engine/async/StreamTime.h"
#include "engine/motion/ParticleEmitter.h"
#include "engine/render/Camera.h"
#include "engine/scene/Random.h"
#include "engine/scene/SceneObject.h"
#include "framework/managers/LKVibrateManager.h"

namespace scenes
{
namespace
{
// The screen conversion takes a depth along the view; the bursts sit at a world z relative to the camera's.
float DepthFor(const engine::Camera& camera, float worldZ)
{
    // Only z is compared, so this is the true depth for a camera looking straight along +z. With
    // the camera at z -10 and a burst at z 0 it gives 10.
    return worldZ - camera.GetTransform().Position().z;
}
} // namespace

void ConfettiView::Setup()
{
    if (engine::ParticleEmitter* shower = _shower.Get())
    {
        shower->Object().SetActive(false);
    }
    for (const engine::Ref<engine::ParticleEmitter>& blast : _blasts)
    {
        if (engine::ParticleEmitter* emitter = blast.Get())
        {
            emitter->Object().SetActive(false);
        }
    }
}

void ConfettiView::Show()
{
    if (engine::ParticleEmitter* shower = _shower.Get())
    {
        shower->Object().SetActive(true);
    }
    // Each call of Show starts a timer of its own, and they would all advance the same
    // _blastIndex, so call it once per clear.
    engine::Streams::Interval(2).Subscribe(*this,
                                           [this](const engine::Unit&)
                                           {
                                               // An empty list has to leave here, because the
                                               // modulo below would divide by zero.
                                               if (_blasts.empty())
                                               {
                                                   return;
                                               }
                                               const size_t index = static_cast<size_t>(_blastIndex);
                                               // Advanced before the checks below, so an empty slot
                                               // costs one tick and does not block the sequence.
                                               // With three bursts the index runs 0, 1, 2, 0.
                                               _blastIndex = (_blastIndex + 1) % static_cast<int>(_blasts.size());
                                               engine::ParticleEmitter* blast = _blasts[index].Get();
                                               if (!blast || !engine::Camera::Main())
                                               {
                                                   return;
                                               }
                                               blast->GetTransform().SetPosition(GetRandomPos());
                                               blast->Object().SetActive(true);
                                               if (framework::LKVibrateManager* vibrate =
                                                       framework::LKVibrateManager::Instance())
                                               {
                                                   vibrate->PlayVibrate(framework::VibrateType::Selection);
                                               }
                                               // Nothing here switches a burst off again, so from
                                               // its second turn on SetActive changes nothing and
                                               // only Play starts it.
                                               blast->Play();
                                           });
}

// The main camera is used untested: the caller makes sure there is one, as the timer in Show does.
glm::vec3 ConfettiView::GetRandomPos() const
{
    const engine::Camera& camera = *engine::Camera::Main();
    const float cz = camera.GetTransform().Position().z;
    const glm::vec3 low = GetBottomLeftPos(camera, cz);
    const glm::vec3 high = GetTopRightPos(camera, cz);
    return {engine::Random::Range(low.x, high.x), engine::Random::Range(low.y, high.y), _confettiZPos + cz};
}

glm::vec3 ConfettiView::GetBottomLeftPos(const engine::Camera& camera, float cameraPosZ) const
{
    // The camera's z is added here and taken off again in DepthFor, so the depth comes out as
    // _confettiZPos as long as cameraPosZ belongs to the same camera.
    return camera.ScreenToWorldPoint(
        {_confettiScreenPlay, _confettiScreenPlay, DepthFor(camera, _confettiZPos + cameraPosZ)});
}

glm::vec3 ConfettiView::GetTopRightPos(const engine::Camera& camera, float cameraPosZ) const
{
    // A 1080 by 1920 screen with an inset of 50 gives the pixel (1030, 1870). An inset above half
    // the width or height would put this corner below the other one.
    return camera.ScreenToWorldPoint({static_cast<float>(engine::Screen::Width()) - _confettiScreenPlay,
                                      static_cast<float>(engine::Screen::Height()) - _confettiScreenPlay,
                                      DepthFor(camera, _confettiZPos + cameraPosZ)});
}

} // namespace scenes
