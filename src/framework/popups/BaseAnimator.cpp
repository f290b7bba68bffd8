/*
 * Plays animator states and resumes when they end. The entry routine and PlayRoutine both let one
 * frame pass, then build a WaitForAnimation on layer 0, which remembers the state current at that
 * moment; AfterEvent or the callback runs once that wait is over.
 */
#include "framework/popups/BaseAnimator.h"

#include "engine/scene/SceneObject.h"

namespace framework
{

WaitForAnimation::WaitForAnimation(engine::StateAnimator& animator, int layerNo)
{
    Init(animator, layerNo, animator.Current(layerNo).StateId);
}

void WaitForAnimation::Init(engine::StateAnimator& animator, int layerNo, uint32_t hash)
{
    m_animator = animator;
    m_layerNo = layerNo;
    m_lastStateHash = hash;
}

bool WaitForAnimation::keepWaiting() const
{
    engine::StateAnimator* animator = m_animator.Get();
    if (!animator)
    {
        return false;
    }
    const engine::StateAnimator::LayerState state = animator->Current(m_layerNo);
    // At NormalizedTime 0.4 in the remembered state the wait goes on; at 1.0, or once another
    // state is current, it ends.
    return state.StateId == m_lastStateHash && state.NormalizedTime < 1;
}

void BaseAnimator::OnCreated()
{
    _animator = Object().GetComponent<engine::StateAnimator>();
    if (!_animator)
    {
        return;
    }
    // Captures nothing and takes the component as a parameter: a coroutine's parameters live in
    // its frame, while captures would die with this closure when OnCreated returns.
    auto entry = [](BaseAnimator& self) -> engine::Task<>
    {
        co_await engine::NextFrame();
        if (engine::StateAnimator* animator = self.Animator())
        {
            co_await WaitForAnimation(*animator, 0).Wait();
        }
        if (self.AfterEvent)
        {
            self.AfterEvent();
        }
    };
    engine::Routines::Start(*this, entry(*this));
}

void BaseAnimator::Play(const std::string& stateName, std::function<void()> callback)
{
    engine::Routines::Start(*this, PlayRoutine(stateName, std::move(callback)));
}

engine::Task<> BaseAnimator::PlayRoutine(std::string stateName, std::function<void()> callback)
{
    engine::StateAnimator* animator = _animator.Get();
    if (!animator)
    {
        throw engine::DeadReference();
    }
    animator->Play(stateName, 0, 0);
    co_await engine::NextFrame();
    // Looked up again because the animator may have gone during the frame; the callback then runs
    // without a further wait.
    if (engine::StateAnimator* playing = _animator.Get())
    {
        co_await WaitForAnimation(*playing, 0).Wait();
    }
    if (callback)
    {
        callback();
    }
}

} // namespace framework
