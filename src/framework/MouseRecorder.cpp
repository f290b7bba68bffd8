/*
 * Records the mouse as timed samples and replays them through the same input calls. One strategy
 * handles the button, another the position; MouseRecorderInputStrategy drives both and carries
 * their records to and from JSON. In a replay, SimulateStep advances a clock by the frame time
 * times the speed and sets the state that the getters return until the next step. Positions are
 * stored as fractions of the screen, so a recording can replay at a different resolution.
 */
#include "framework/MouseRecorder.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "platform/AtomicFile.h"

namespace framework
{
namespace
{
// Sample times and the replay clock are sums of float frame times; without some slack a sample recorded
// exactly one frame later can miss its frame by a rounding error and replay a frame late.
constexpr float kTimeSlack = 1e-4f;
} // namespace

// The JSON library finds this pair of functions by name and argument type. The keys written here
// must match those that from_json reads, or saved recordings stop loading.
void to_json(nlohmann::json& json, const MouseRecords& records)
{
    nlohmann::json clicks = nlohmann::json::array();
    for (const MouseClickRecord& click : records.ClickRecords)
    {
        clicks.push_back({{"Time", click.Time}, {"IsLeftDown", click.IsLeftDown}});
    }
    nlohmann::json moves = nlohmann::json::array();
    for (const MouseMoveRecord& move : records.MoveRecords)
    {
        moves.push_back({{"Time", move.Time}, {"Viewport", {{"x", move.Viewport.x}, {"y", move.Viewport.y}}}});
    }
    json = {{"ClickRecords", clicks}, {"MoveRecords", moves}};
}

namespace
{
// A number of a recording: a time, or a position as a fraction of the screen, which a pointer outside the
// window takes a little past 0 or 1 but never a whole screen further. Anything else is a damaged file, which
// would otherwise replay a pointer at infinity.
float RecordNumber(const nlohmann::json& json, const char* key, double least, double most)
{
    const nlohmann::json& number = json.at(key);
    const double value = number.get<double>();
    // Written as a negated range test so that NaN, which fails both comparisons, is refused too.
    if (!(value >= least && value <= most))
    {
        // Thrown as a JSON exception so that the handler in LoadText treats it like a syntax
        // error.
        throw nlohmann::json::other_error::create(501, std::string(key) + " is out of range", &number);
    }
    return static_cast<float>(value);
}
constexpr double LongestTime = 24 * 60 * 60;
} // namespace

void from_json(const nlohmann::json& json, MouseRecords& records)
{
    records = {};
    for (const nlohmann::json& click : json.at("ClickRecords"))
    {
        records.ClickRecords.push_back(
            {RecordNumber(click, "Time", 0, LongestTime), click.at("IsLeftDown").get<bool>()});
    }
    for (const nlohmann::json& move : json.at("MoveRecords"))
    {
        const nlohmann::json& viewport = move.at("Viewport");
        records.MoveRecords.push_back({RecordNumber(move, "Time", 0, LongestTime),
                                       {RecordNumber(viewport, "x", -1, 2), RecordNumber(viewport, "y", -1, 2)}});
    }
}

// Reads through this class's own GetMouseButton, so a sample taken during a replay holds the
// replayed button.
MouseClickRecord MouseClickRecorderInputStrategy::Sample()
{
    return {static_cast<float>(engine::Time::Now()), GetMouseButton(0)};
}

// Once IsSimulating is off, the button getters read the real mouse again.
void MouseClickRecorderInputStrategy::StopSimulation()
{
    IsSimulating = false;
    _simulatingStream.Dispose();
}

void MouseClickRecorderInputStrategy::SimulateStep()
{
    // At speed 2 a frame of 0.02 seconds moves the replay clock by 0.04, so one step may cover
    // several samples.
    const float target = _simulateTime + engine::Time::DeltaTime() * _simulateSpeed;
    bool consumed = false;
    bool down = false;
    while (_simulateRecordIndex < _records.size() && _records[_simulateRecordIndex].Time <= target + kTimeSlack)
    {
        consumed = true;
        // Samples that fall into one step are merged, and one held sample is enough to make the
        // step held. A short press therefore survives a slow frame or a fast replay.
        down = down || _records[_simulateRecordIndex].IsLeftDown;
        ++_simulateRecordIndex;
    }
    const MouseClickRecord* next = _simulateRecordIndex < _records.size() ? &_records[_simulateRecordIndex] : nullptr;
    if (consumed)
    {
        // Must be set before _isCurrentFrameMouse is overwritten, since a press is a held step
        // that follows one that was not held.
        _isCurrentFrameMouseDown = down && !_isCurrentFrameMouse;
        _isCurrentFrameMouse = down;
        // The release is found by looking ahead: it is raised in the last held step. With samples
        // held at 0.1 and free at 0.2, a step to 0.1 reports held and released, and the step to
        // 0.2 reports neither.
        _isCurrentFrameMouseUp = down && next && !next->IsLeftDown;
    }
    else
    {
        // With no sample due, the button keeps its state, except that a release reported in the
        // previous step now takes effect. The press and release flags last for one step.
        _isCurrentFrameMouse = _isCurrentFrameMouse && !_isCurrentFrameMouseUp;
        _isCurrentFrameMouseDown = false;
        _isCurrentFrameMouseUp = false;
    }
    _simulateTime = target;
}

bool MouseClickRecorderInputStrategy::GetMouseButton(int button)
{
    if (!IsSimulating)
    {
        return DefaultInputStrategy::GetMouseButton(button);
    }
    // A recording stores the left button alone, so there is no answer for another one.
    if (button != 0)
    {
        throw std::logic_error("a replay holds button 0 only");
    }
    return _isCurrentFrameMouse;
}

bool MouseClickRecorderInputStrategy::GetMouseButtonDown(int button)
{
    if (!IsSimulating)
    {
        return DefaultInputStrategy::GetMouseButtonDown(button);
    }
    if (button != 0)
    {
        throw std::logic_error("a replay holds button 0 only");
    }
    return _isCurrentFrameMouseDown;
}

bool MouseClickRecorderInputStrategy::GetMouseButtonUp(int button)
{
    if (!IsSimulating)
    {
        return DefaultInputStrategy::GetMouseButtonUp(button);
    }
    if (button != 0)
    {
        throw std::logic_error("a replay holds button 0 only");
    }
    return _isCurrentFrameMouseUp;
}

glm::vec2 MouseMoveRecorderInputStrategy::MousePositionToViewportPosition(const glm::vec3& pixels)
{
    return {pixels.x / static_cast<float>(engine::Screen::Width()),
            pixels.y / static_cast<float>(engine::Screen::Height())};
}

// The inverse of MousePositionToViewportPosition, using the current screen size: pixel 960 of a
// 1920 wide screen is stored as 0.5 and comes back as 640 on a 1280 wide one. The depth is 0.
glm::vec3 MouseMoveRecorderInputStrategy::ViewportPositionToMousePosition(const glm::vec2& viewport)
{
    return {viewport.x * static_cast<float>(engine::Screen::Width()),
            viewport.y * static_cast<float>(engine::Screen::Height()), 0};
}

MouseMoveRecord MouseMoveRecorderInputStrategy::Sample()
{
    return {static_cast<float>(engine::Time::Now()), MousePositionToViewportPosition(GetMousePosition())};
}

void MouseMoveRecorderInputStrategy::SimulateStep()
{
    if (_records.empty())
    {
        return;
    }
    const float t = _simulateTime + engine::Time::DeltaTime() * _simulateSpeed;
    // Moves to the latest sample whose time has come but stays on the last one, so the index
    // remains valid after the recording runs out.
    while (_simulateRecordIndex + 1 < _records.size() && t + kTimeSlack >= _records[_simulateRecordIndex + 1].Time)
    {
        ++_simulateRecordIndex;
    }
    const MouseMoveRecord& a = _records[_simulateRecordIndex];
    const glm::vec3 from = ViewportPositionToMousePosition(a.Viewport);
    if (_simulateRecordIndex + 1 < _records.size())
    {
        const MouseMoveRecord& b = _records[_simulateRecordIndex + 1];
        const float span = b.Time - a.Time;
        // Between samples at 1.0 and 1.5, a clock at 1.2 gives 0.4 of the way. The clamp holds the
        // pointer at the first sample until its time comes. Two samples with the same time take
        // the later position, which avoids a division by zero.
        const float blend = span > 0 ? std::clamp((t - a.Time) / span, 0.0f, 1.0f) : 1.0f;
        _currentMousePosition = glm::mix(from, ViewportPositionToMousePosition(b.Viewport), blend);
    }
    else
    {
        // After the last sample the pointer rests where the recording ended.
        _currentMousePosition = from;
    }
    _simulateTime = t;
}

glm::vec3 MouseMoveRecorderInputStrategy::GetMousePosition()
{
    // An empty recording leaves _currentMousePosition without a replayed value, because
    // SimulateStep returns early, so the real pointer is used instead.
    if (IsSimulating && !_records.empty())
    {
        return _currentMousePosition;
    }
    return DefaultInputStrategy::mousePosition();
}

void MouseRecorderInputStrategy::StartRecording()
{
    IsRecording = true;
    _clickRecorderStrategy.StartRecording();
    _moveRecorderStrategy.StartRecording();
}

void MouseRecorderInputStrategy::StopRecording()
{
    IsRecording = false;
    _clickRecorderStrategy.StopRecording();
    _moveRecorderStrategy.StopRecording();
}

// Both parts get the same speed; otherwise clicks would drift away from the pointer positions they
// were recorded with.
void MouseRecorderInputStrategy::StartSimulation(float speed)
{
    IsSimulating = true;
    _clickRecorderStrategy.StartSimulation(speed);
    _moveRecorderStrategy.StartSimulation(speed);
}

void MouseRecorderInputStrategy::StopSimulation()
{
    IsSimulating = false;
    _clickRecorderStrategy.StopSimulation();
    _moveRecorderStrategy.StopSimulation();
}

MouseRecords MouseRecorderInputStrategy::Records() const
{
    return {_clickRecorderStrategy.GetRecords(), _moveRecorderStrategy.GetRecords()};
}

void MouseRecorderInputStrategy::SetRecords(const MouseRecords& records)
{
    _clickRecorderStrategy.SetRecords(records.ClickRecords);
    _moveRecorderStrategy.SetRecords(records.MoveRecords);
}

// Returns the path on success and an empty string on failure, after logging the cause.
std::string MouseRecorderInputStrategy::Save(const std::string& filePath)
{
    const std::filesystem::path path(filePath);
    std::error_code made;
    // A bare file name goes in the working folder, which is there already.
    if (path.has_parent_path())
    {
        std::filesystem::create_directories(path.parent_path(), made);
    }
    std::string error;
    // A folder that could not be created ends the condition before a write is tried, and `made`
    // then supplies the message instead of `error`.
    if (made || !platform::ReplaceFile(path, nlohmann::json(Records()).dump(), platform::FileAccess::Shared, error))
    {
        engine::Log::Error("[MouseRecorder] the recording cannot be written to " + filePath + ": " +
                           (made ? made.message() : error));
        return {};
    }
    return filePath;
}

void MouseRecorderInputStrategy::Load(const std::string& filePath)
{
    // An empty path keeps the present records, whereas a file that cannot be read replaces them
    // with none.
    if (filePath.empty())
    {
        return;
    }
    std::string bytes;
    std::string error;
    const platform::ReadStatus status = platform::ReadWholeFile(filePath, bytes, error);
    if (status != platform::ReadStatus::Read)
    {
        engine::Log::Error("[MouseRecorder] the recording " + filePath + " cannot be read: " +
                           (status == platform::ReadStatus::Missing ? std::string("it is missing") : error));
        SetRecords({});
        return;
    }
    LoadText(bytes, filePath);
}

void MouseRecorderInputStrategy::Load(const TextAsset& textAsset)
{
    LoadText(textAsset.Text, "asset");
}

void MouseRecorderInputStrategy::LoadText(const std::string& text, const std::string& source)
{
    try
    {
        // Parsing and conversion finish before SetRecords runs, so a damaged text cannot leave
        // half a recording; the handler then installs an empty one.
        SetRecords(nlohmann::json::parse(text).get<MouseRecords>());
    }
    catch (const nlohmann::json::exception& damaged)
    {
        engine::Log::Error("[MouseRecorder] the recording " + source + " is damaged: " + damaged.what());
        SetRecords({});
    }
}

void MouseRecorderInputStrategy::Dispose()
{
    _clickRecorderStrategy.Dispose();
    _moveRecorderStrategy.Dispose();
}

} // namespace framework
