// Input strategies that record the pointer while a person plays and replay it later at another speed, so
// that code reading LKInput cannot tell a replay from live input. One sample a frame: the click recorder
// samples whether button 0 is held, the move recorder the pointer as a fraction of the screen size.
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "engine/async/Stream.h"
#include "engine/scene/Ref.h"
#include "engine/scene/World.h"
#include "framework/LKInput.h"
#include "framework/LKResource.h"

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

// What both recorders share: one sample a frame while recording, the replay clock, and the per-frame
// subscriptions and scene-unload handlers, which end with the recorder.
template <class Record>
class RecorderBase : public Shared::LKInput::DefaultInputStrategy, public engine::Lifetime
{
public:
    bool IsRecording = false;
    bool IsSimulating = false;

    ~RecorderBase() override { Dispose(); }

    void StartRecording()
    {
        _records.clear();
        IsRecording = true;
        _recordingStream.Dispose();
        _recordingStream =
            engine::Streams::EveryFrame().Subscribe([this](const engine::Unit&) { _records.push_back(Sample()); });
        StopOnSceneUnload([this] { StopRecording(); });
    }

    // The first sample comes to time 0.
    void StopRecording()
    {
        IsRecording = false;
        _recordingStream.Dispose();
        if (!_records.empty())
        {
            const float first = _records.front().Time;
            for (Record& record : _records)
            {
                record.Time -= first;
            }
        }
    }

    const std::vector<Record>& GetRecords() const { return _records; }
    void SetRecords(std::vector<Record> records) { _records = std::move(records); }

    void Dispose()
    {
        _recordingStream.Dispose();
        _simulatingStream.Dispose();
        EndBindings();
    }

protected:
    virtual Record Sample() = 0;
    // One step of the replay, after every frame update; its answers hold during the next frame.
    virtual void SimulateStep() = 0;

    void BeginSimulation(float speed, std::function<void()> stop)
    {
        IsSimulating = true;
        _simulateTime = 0;
        _simulateSpeed = speed;
        _simulateRecordIndex = 0;
        _simulatingStream.Dispose();
        _simulatingStream = engine::Streams::EndOfFrame().Subscribe([this](const engine::Unit&) { SimulateStep(); });
        StopOnSceneUnload(std::move(stop));
    }

    // Calls `stop` whenever a scene is unloaded, for as long as this recorder lives.
    void StopOnSceneUnload(std::function<void()> stop)
    {
        engine::Listen(*this, engine::World::I().SceneUnloaded(), [stop = std::move(stop)](engine::Scene&) { stop(); });
    }

    std::vector<Record> _records;
    float _simulateTime = 0;
    float _simulateSpeed = 1;
    size_t _simulateRecordIndex = 0;
    engine::Subscription _recordingStream;
    engine::Subscription _simulatingStream;
};

class MouseClickRecorderInputStrategy : public RecorderBase<MouseClickRecord>
{
public:
    void StartSimulation(float speed)
    {
        BeginSimulation(speed, [this] { StopSimulation(); });
    }
    void StopSimulation();

    // While replaying, only button 0 can be asked for; others throw std::logic_error.
    bool GetMouseButton(int button) override;
    bool GetMouseButtonDown(int button) override;
    bool GetMouseButtonUp(int button) override;

private:
    MouseClickRecord Sample() override;
    void SimulateStep() override;

    bool _isCurrentFrameMouseDown = false;
    bool _isCurrentFrameMouseUp = false;
    bool _isCurrentFrameMouse = false;
};

class MouseMoveRecorderInputStrategy : public RecorderBase<MouseMoveRecord>
{
public:
    void StartSimulation(float speed)
    {
        BeginSimulation(speed, [this] { StopSimulation(); });
    }
    void StopSimulation() { IsSimulating = false; }

    glm::vec3 mousePosition() override { return GetMousePosition(); }
    glm::vec3 GetMousePosition();
    static glm::vec2 MousePositionToViewportPosition(const glm::vec3& pixels);
    static glm::vec3 ViewportPositionToMousePosition(const glm::vec2& viewport);

private:
    MouseMoveRecord Sample() override;
    void SimulateStep() override;

    glm::vec3 _currentMousePosition{0};
};

// Both recorders together: what the creative scene installs as the current strategy.
class MouseRecorderInputStrategy : public Shared::LKInput::DefaultInputStrategy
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

    // Writes the recording held now as JSON to `filePath`, making its folders: the path, to be read back by
    // Load, or empty with an error line when it cannot be written.
    std::string Save(const std::string& filePath);
    // Reads a recording that Save wrote. An empty path keeps the recording held; a missing or damaged file
    // logs an error and leaves no recording, so that a replay plays nothing.
    void Load(const std::string& filePath);
    // The same from a text asset that holds what Save wrote.
    void Load(const TextAsset& textAsset);

    void Dispose();

private:
    // A damaged text logs an error naming `source` and leaves no recording.
    void LoadText(const std::string& text, const std::string& source);

    MouseClickRecorderInputStrategy _clickRecorderStrategy;
    MouseMoveRecorderInputStrategy _moveRecorderStrategy;
};

} // namespace framework
