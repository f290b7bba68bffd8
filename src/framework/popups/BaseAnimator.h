// A component that plays named states on its object's animator and waits for them: the base of popups.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/async/Task.h"
#include "engine/motion/StateAnimator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace framework
{

// Waits while a layer still plays the state it played when the wait began and has not reached its end.
class WaitForAnimation
{
public:
    WaitForAnimation() = default;
    WaitForAnimation(engine::StateAnimator& animator, int layerNo);
    void Init(engine::StateAnimator& animator, int layerNo, uint32_t hash);
    bool keepWaiting() const;

    // A routine's wait on this condition.
    engine::WaitWhile Wait() const
    {
        return engine::WaitWhile([copy = *this] { return copy.keepWaiting(); });
    }

private:
    engine::Ref<engine::StateAnimator> m_animator;
    uint32_t m_lastStateHash = 0;
    int m_layerNo = 0;
};

class BaseAnimator : public engine::Component
{
public:
    // The animator on the same object, found at creation; null when there is none.
    engine::StateAnimator* Animator() const { return _animator.Get(); }
    // Runs once the entry state has finished.
    std::function<void()> AfterEvent;

    void OnCreated() override;
    void Play(const std::string& stateName, std::function<void()> callback);
    // Plays the state on layer 0, waits a frame, then until it has played once or was left, then calls back.
    // Without an animator it fails with DeadReference.
    engine::Task<> PlayRoutine(std::string stateName, std::function<void()> callback);

private:
    engine::Ref<engine::StateAnimator> _animator;
};

} // namespace framework
