// Records the pointer while a person plays the creative stage and replays it through LKInput, so that a take
// can be repeated exactly, also at another speed: Q starts and stops a recording, P a replay. A finished
// recording is written to the data folder and named in the config, which outlives scene reloads, so a take
// recorded before R can be replayed after it.
#pragma once

#include <ctime>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace framework
{
class MouseRecorderInputStrategy;
}

namespace tools::creative
{

struct UserMouseRecorderConfigData
{
    // The recording to replay and where a finished one is put: a file path, empty for the one held in
    // memory.
    std::string RecordsData;
    // Time scale while recording.
    float MouseRecordingSpeed = 1;
    // Time scale while replaying.
    float MouseSimulateSpeed = 1;

    // The scene's config, read from the JSON file once per run and shared from then on; null, with an error
    // line, while the file is missing or damaged.
    static std::shared_ptr<UserMouseRecorderConfigData> Shared();
    static std::shared_ptr<UserMouseRecorderConfigData> Load(const std::filesystem::path& file);
};

class UserMouseRecorder : public engine::Component
{
public:
    // Set by the scene.
    std::shared_ptr<UserMouseRecorderConfigData> _config;

    UserMouseRecorder();
    ~UserMouseRecorder() override;

    void OnCreated() override;
    void OnFrame() override;
    void OnDestroyed() override;

    bool IsRecording() const;
    bool IsSimulating() const;
    framework::MouseRecorderInputStrategy* Recorder() const { return _mouseRecorder.get(); }

    // "Assets/ResourcesOutside/Data/UserMouseRecords/UserMouseRecord_<yyyyMMddHHmmss>.json", from `local`.
    static std::string RecordFilePath(const std::tm& local);

private:
    void StartRecording();
    void StopRecording();
    void StartSimulation();
    void StopSimulation();
    void RestoreInGameInput();

    std::shared_ptr<framework::MouseRecorderInputStrategy> _mouseRecorder;
};

} // namespace tools::creative
