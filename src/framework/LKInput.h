// Game code asks LKInput for pointer and key state, never the engine: the current strategy answers, so
// swapping it (blocked by the UI, recorded, replayed) changes where input comes from without touching the
// callers. The pointer is mouse button 0; a touch arrives as button 0.
#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "engine/Input.h"

namespace Shared::LKInput
{

using KeyCode = engine::KeyCode;

class IInputStrategy
{
public:
    virtual ~IInputStrategy() = default;
    // Screen pixels, origin top left, z 0.
    virtual glm::vec3 mousePosition() = 0;
    virtual bool GetMouseButton(int button) = 0;
    virtual bool GetMouseButtonDown(int button) = 0;
    virtual bool GetMouseButtonUp(int button) = 0;
    virtual bool GetKey(KeyCode key) = 0;
    virtual bool GetKeyDown(KeyCode key) = 0;
    virtual bool GetKeyUp(KeyCode key) = 0;
};

// The engine's input as it is.
class DefaultInputStrategy : public IInputStrategy
{
public:
    glm::vec3 mousePosition() override;
    bool GetMouseButton(int button) override { return engine::Input::GetMouseButton(button); }
    bool GetMouseButtonDown(int button) override { return engine::Input::GetMouseButtonDown(button); }
    bool GetMouseButtonUp(int button) override { return engine::Input::GetMouseButtonUp(button); }
    bool GetKey(KeyCode key) override { return engine::Input::GetKey(key); }
    bool GetKeyDown(KeyCode key) override { return engine::Input::GetKeyDown(key); }
    bool GetKeyUp(KeyCode key) override { return engine::Input::GetKeyUp(key); }
};

class LKInput
{
public:
    static glm::vec3 mousePosition() { return Strategy().mousePosition(); }
    static bool GetMouseButton(int button) { return Strategy().GetMouseButton(button); }
    static bool GetMouseButtonDown(int button) { return Strategy().GetMouseButtonDown(button); }
    static bool GetMouseButtonUp(int button) { return Strategy().GetMouseButtonUp(button); }
    static bool GetKey(KeyCode key) { return Strategy().GetKey(key); }
    static bool GetKeyDown(KeyCode key) { return Strategy().GetKeyDown(key); }
    static bool GetKeyUp(KeyCode key) { return Strategy().GetKeyUp(key); }

    // The last assignment wins; the strategy is shared, so owners keep theirs alive.
    static void InjectInputStrategy(std::shared_ptr<IInputStrategy> inputStrategy);
    static const std::shared_ptr<IInputStrategy>& Current() { return Holder(); }

private:
    static IInputStrategy& Strategy() { return *Holder(); }
    static std::shared_ptr<IInputStrategy>& Holder();
};

} // namespace Shared::LKInput
