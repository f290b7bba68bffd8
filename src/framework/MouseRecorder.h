// Input strategies that record the pointer while a person plays and replay it later at another speed, so
// that code reading LKInput cannot tell a replay from live input. One sample a frame: the click recorder
// samples whether button 0 is held, the move recorder the pointer as a fraction of the screen size.
#pragma once

#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "engine/async/Stream.h"
#include "engine/scene/Ref.h"
#include "framework/LKInput.h"

namespace framework
{

struct MouseClickRecord
{
    // Seconds of game time, relative to the first sample once recording stops.
    float Time = 0;
    bool IsLeftDown = false;
};

struct MouseMoveRecord
{
    float Time = 0;
    // Pointer x / screen width, y / screen height.
    glm::vec2 Viewport{0};
};

struct MouseRecords
{
    std::vector<MouseClickRecord> ClickRecords;
    std::vector<MouseMoveRecord> MoveRecords;
};

void to_json(nlohmann::json& json, const MouseRecords& records);
// Throws nlohmann::json::exception when the text is not a recording.
void from_json(const nlohmann::json& json, MouseRecords& records);

// Shared by both recorders: the per-frame subscriptions and the scene-unload handlers, which end with it.
class RecorderBase : public DefaultInputStrategy, public engine::Lifetime
{
public:
    bool IsRecording = false;
    bool IsSimulating = false;

    void Dispose();

protected:
    // Calls `stop` whenever a scene is unloaded, for as long as this recorder lives.
    void StopOnSceneUnload(std::function<void()> stop);

    engine::Subscription _recordingStream;
    engine::Subscription _simulatingStream;
};

class MouseClickRecorderInputStrategy : public RecorderBase
{
public:
    ~MouseClickRecorderInputStrategy() override { Dispose(); }

    void StartRecording();
    void StopRecording();
    void StartSimulation(float speed);
    void StopSimulation();
    const std::vector<MouseClickRecord>& GetRecords() const { return _records; }
    void SetRecords(std::vector<MouseClickRecord> records) { _records = std::move(records); }

    // While replaying, only button 0 can be asked for; others throw std::logic_error.
    bool GetMouseButton(int button) override;
    bool GetMouseButtonDown(int button) override;
    bool GetMouseButtonUp(int button) override;

private:
    void SimulateStep();

    std::vector<MouseClickRecord> _records;
    float _simulateTime = 0;
    float _simulateSpeed = 1;
    size_t _simulateRecordIndex = 0;
    bool _isCurrentFrameMouseDown = false;
    bool _isCurrentFrameMouseUp = false;
    bool _isCurrentFrameMouse = false;
};

class MouseMoveRecorderInputStrategy : public RecorderBase
{
public:
    ~MouseMoveRecorderInputStrategy() override { Dispose(); }

    void StartRecording();
    void StopRecording();
    void StartSimulation(float speed);
    void StopSimulation() { IsSimulating = false; }
    const std::vector<MouseMoveRecord>& GetRecords() const { return _records; }
    void SetRecords(std::vector<MouseMoveRecord> records) { _records = std::move(records); }

    glm::vec3 mousePosition() override { return GetMousePosition(); }
    glm::vec3 GetMousePosition();
    static glm::vec2 MousePositionToViewportPosition(const glm::vec3& pixels);
    static glm::vec3 ViewportPositionToMousePosition(const glm::vec2& viewport);

private:
    void SimulateStep();

    std::vector<MouseMoveRecord> _records;
    float _simulateTime = 0;
    float _simulateSpeed = 1;
    size_t _simulateRecordIndex = 0;
    glm::vec3 _currentMousePosition{0};
};

// Both recorders together: what the creative scene installs as the current strategy.
class MouseRecorderInputStrategy : public DefaultInputStrategy
{
public:
    bool IsRecording = false;
    bool IsSimulating = false;

    void StartRecording();
    void StopRecording();
    void StartSimulation(float speed);
    void StopSimulation();

    glm::vec3 mousePosition() override { return _moveRecorderStrategy.mousePosition(); }
    bool GetMouseButton(int button) override { return _clickRecorderStrategy.GetMouseButton(button); }
    bool GetMouseButtonDown(int button) override { return _clickRecorderStrategy.GetMouseButtonDown(button); }
    bool GetMouseButtonUp(int button) override { return _clickRecorderStrategy.GetMouseButtonUp(button); }

    MouseRecords Records() const;
    void SetRecords(const MouseRecords& records);

    void Dispose();

private:
    MouseClickRecorderInputStrategy _clickRecorderStrategy;
    MouseMoveRecorderInputStrategy _moveRecorderStrategy;
};

} // namespace framework
