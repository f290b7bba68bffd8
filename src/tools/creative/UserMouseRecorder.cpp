/*
 * Switches the game's input between normal play, recording and replay, driven by two keys. OnFrame
 * turns key presses into the start and stop methods, each of which sets the time scale, tells the
 * recorder and swaps the strategy LKInput reads from. The shared config links the two modes:
 * StopRecording stores there what Save returns, and StartSimulation loads from it. Stopping, by
 * key or by destruction, has to bring back both the time scale of 1 and the game's own strategy.
 */
#include "tools/creative/UserMouseRecorder.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Time.h"
#include "framework/LKApplication.h"
#include "framework/LKDebug.h"
#include "framework/LKInput.h"
#include "framework/MouseRecorder.h"
#include "platform/AtomicFile.h"
#include "puzzle/input/InGameInputManager.h"

namespace tools::creative
{

std::shared_ptr<UserMouseRecorderConfigData> UserMouseRecorderConfigData::Shared()
{
    static std::shared_ptr<UserMouseRecorderConfigData> shared;
    // A failed load leaves the pointer null, so the next call tries the file again; only a
    // successful load is kept for the run.
    if (!shared)
    {
        shared = Load(engine::Resources::FindFile("creative/UserMouseRecorderConfigData", {".json"}));
    }
    return shared;
}

std::shared_ptr<UserMouseRecorderConfigData> UserMouseRecorderConfigData::Load(const std::filesystem::path& file)
{
    std::string bytes;
    std::string error;
    if (file.empty() || platform::ReadWholeFile(file, bytes, error) != platform::ReadStatus::Read)
    {
        engine::Log::Error("[MouseRecorder] the recorder config is missing: " + file.string());
        return nullptr;
    }
    try
    {
        const nlohmann::json json = nlohmann::json::parse(bytes);
        auto config = std::make_shared<UserMouseRecorderConfigData>();
        // A missing key falls back to its default. A value of the wrong type, or a document that
        // is no object, throws and ends in the catch below like a parse error.
        config->RecordsData = json.value("RecordsData", std::string());
        config->MouseRecordingSpeed = json.value("MouseRecordingSpeed", 1.0f);
        config->MouseSimulateSpeed = json.value("MouseSimulateSpeed", 1.0f);
        return config;
    }
    catch (const nlohmann::json::exception& damaged)
    {
        engine::Log::Error("[MouseRecorder] the recorder config " + file.string() + " is damaged: " + damaged.what());
        return nullptr;
    }
}

UserMouseRecorder::UserMouseRecorder() = default;
UserMouseRecorder::~UserMouseRecorder() = default;

std::string UserMouseRecorder::RecordFilePath(const std::tm& local)
{
    // std::tm counts years from 1900 and months from 0, hence the two additions. The zero padding
    // keeps the fields at fixed width: tm_mon 2 and tm_mday 5 become "0305".
    return "Assets/ResourcesOutside/Data/UserMouseRecords/" +
           fmt::format("UserMouseRecord_{0:02}{1:02}{2:02}{3:02}{4:02}{5:02}.json", local.tm_year + 1900,
                       local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
}

void UserMouseRecorder::OnCreated()
{
    // The config has to be set before this runs. Without it _mouseRecorder stays null, which the
    // other entry points test before they touch the recorder or _config.
    if (!_config)
    {
        engine::Log::Warning("マウスの録画機能を有効にするには UserMouseRecorderConfigData を設定してください");
        SetEnabled(false);
        return;
    }
    _mouseRecorder = std::make_shared<framework::MouseRecorderInputStrategy>();
}

bool UserMouseRecorder::IsRecording() const
{
    return _mouseRecorder && _mouseRecorder->IsRecording;
}

bool UserMouseRecorder::IsSimulating() const
{
    return _mouseRecorder && _mouseRecorder->IsSimulating;
}

// Recording and replay exclude each other: a key first ends the other mode, then toggles its own.
// Q during a replay stops it and starts recording; P during a recording saves it and replays it at
// once, since StopRecording has already updated the config.
void UserMouseRecorder::OnFrame()
{
    if (!_mouseRecorder)
    {
        return;
    }
    if (Shared::LKInput::LKInput::GetKeyDown(Shared::LKInput::KeyCode::Q))
    {
        if (_mouseRecorder->IsSimulating)
        {
            StopSimulation();
        }
        if (_mouseRecorder->IsRecording)
        {
            StopRecording();
        }
        else
        {
            StartRecording();
        }
    }
    if (Shared::LKInput::LKInput::GetKeyDown(Shared::LKInput::KeyCode::P))
    {
        if (_mouseRecorder->IsRecording)
        {
            StopRecording();
        }
        if (_mouseRecorder->IsSimulating)
        {
            StopSimulation();
        }
        else
        {
            StartSimulation();
        }
    }
}

void UserMouseRecorder::StartRecording()
{
    engine::Time::SetTimeScale(_config->MouseRecordingSpeed);
    _mouseRecorder->StartRecording();
    Shared::LKInput::LKInput::InjectInputStrategy(_mouseRecorder);
    framework::LKDebug::Log("-- マウス録画開始 --", framework::LKDebug::LogColor::Red);
}

// The input goes back to the game before the file is written. The name is made from the local time
// at the stop, to the second.
void UserMouseRecorder::StopRecording()
{
    engine::Time::SetTimeScale(1);
    _mouseRecorder->StopRecording();
    RestoreInGameInput();
    framework::LKDebug::Log("-- マウス録画終了 --", framework::LKDebug::LogColor::Red);
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const std::filesystem::path path = framework::LKApplication::PersistentDataPath() / RecordFilePath(local);
    // What Save returns becomes the source of the next replay, in place of the one configured
    // before.
    _config->RecordsData = _mouseRecorder->Save(path.string());
}

void UserMouseRecorder::StartSimulation()
{
    // Loaded on each start, so a replay picks up the latest value in the config, including one
    // stored by an earlier recorder component.
    _mouseRecorder->Load(_config->RecordsData);
    engine::Time::SetTimeScale(_config->MouseSimulateSpeed);
    _mouseRecorder->StartSimulation(1);
    Shared::LKInput::LKInput::InjectInputStrategy(_mouseRecorder);
    framework::LKDebug::Log("-- マウスシミュレーション開始 --", framework::LKDebug::LogColor::Red);
}

void UserMouseRecorder::StopSimulation()
{
    engine::Time::SetTimeScale(1);
    _mouseRecorder->StopSimulation();
    RestoreInGameInput();
    framework::LKDebug::Log("-- マウスシミュレーション終了 --", framework::LKDebug::LogColor::Red);
}

void UserMouseRecorder::RestoreInGameInput()
{
    Shared::LKInput::LKInput::InjectInputStrategy(puzzle::InGameInputManager::InputStrategy());
}

void UserMouseRecorder::OnDestroyed()
{
    // Does not go through StopRecording, so a take still running gets no file name and RecordsData
    // keeps its earlier value.
    if (_mouseRecorder)
    {
        _mouseRecorder->Dispose();
        // A recorder that goes while it is the current strategy hands the input back to the game.
        if (Shared::LKInput::LKInput::Current() == _mouseRecorder)
        {
            RestoreInGameInput();
        }
    }
    // The time scale is global and outlasts this component, so it is reset even when no recorder
    // was made.
    engine::Time::SetTimeScale(1);
}

} // namespace tools::creative
