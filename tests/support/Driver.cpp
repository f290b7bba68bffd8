/*
 * Runs the whole app headless and plays it through text commands, answering each with JSON.
 * Execute splits a line into words and picks the command; input commands become platform events
 * handed to Frame, the one place where the app advances. Controls are found by asking the UI what
 * a tap would really hit, and containers through the board state. The app moves only when frames
 * are run, so a command returns after its own few frames and anything longer needs further frames.
 */
#include "support/Driver.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include <cxxabi.h>
#include <sstream>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "framework/popups/BasePopup.h"
#include "platform/Image.h"
#include "services/DebugService.h"
#include "support/BoardState.h"

namespace testing_support
{
namespace
{

// A popup's class without its namespace ("ClearPopup"), as the state reports it.
std::string ClassName(const framework::BasePopup& popup)
{
    int status = 0;
    // The demangler returns memory from malloc, hence free as the deleter. If it fails, the raw
    // type name is used instead.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(typeid(popup).name(), nullptr, nullptr, &status), &std::free);
    std::string name = status == 0 && demangled ? demangled.get() : typeid(popup).name();
    const size_t colons = name.rfind("::");
    return colons == std::string::npos ? name : name.substr(colons + 2);
}

nlohmann::json Fail(const std::string& error)
{
    return {{"ok", false}, {"error", error}};
}

// Splits at any run of whitespace, so no word is empty and a blank line gives no words.
std::vector<std::string> Words(const std::string& line)
{
    std::istringstream stream(line);
    std::vector<std::string> words;
    for (std::string word; stream >> word;)
    {
        words.push_back(word);
    }
    return words;
}

// What follows the first `count` words, as it stands in the line (a text may hold spaces), without the
// spaces around it; `\n` in it is a line break and `\\` a backslash, as in the master sheets.
std::string Rest(const std::string& line, size_t count)
{
    std::istringstream stream(line);
    std::string word;
    // Reading word by word leaves the stream just behind the last one skipped, so getline picks up
    // the remainder with its inner spaces intact. For "tap text Next stage" and a count of 2 that
    // leaves "Next stage" after trimming.
    for (size_t i = 0; i < count && stream >> word; ++i)
    {
    }
    std::string rest;
    std::getline(stream, rest);
    const size_t first = rest.find_first_not_of(" \t");
    const size_t last = rest.find_last_not_of(" \t\r");
    rest = first == std::string::npos ? std::string() : rest.substr(first, last - first + 1);
    std::string text;
    for (size_t i = 0; i < rest.size(); ++i)
    {
        if (rest[i] == '\\' && i + 1 < rest.size() && (rest[i + 1] == 'n' || rest[i + 1] == '\\'))
        {
            // Steps over both characters of the pair at once. Two backslashes followed by n
            // therefore give one backslash and a plain n, not a line break.
            text += rest[++i] == 'n' ? '\n' : '\\';
            continue;
        }
        text += rest[i];
    }
    return text;
}

// The whole text has to be a number: stof reads 12 from "12px" but reports 2 characters used out
// of 4, so it is refused. Text without a number, or one out of range, makes stof throw and ends up
// as false too.
bool ParseNumber(const std::string& text, float& value)
{
    try
    {
        size_t used = 0;
        value = std::stof(text, &used);
        return used == text.size();
    }
    catch (...)
    {
        return false;
    }
}
} // namespace

// Parses the arguments as a command line would be, with a program name in front and headless added
// at the end. If parsing doesn't ask for a run, the app is never started and _error keeps what the
// parser wrote.
Driver::Driver(const std::vector<std::string>& arguments)
{
    std::vector<const char*> argv{"tessary-driver"};
    for (const std::string& argument : arguments)
    {
        // These pointers borrow from the caller's strings, which stay alive through the parsing
        // below.
        argv.push_back(argument.c_str());
    }
    argv.push_back("--headless");
    platform::Options options;
    const platform::ParseResult parsed =
        platform::ParseOptions(static_cast<int>(argv.size()), argv.data(), options, _error);
    if (parsed != platform::ParseResult::Run)
    {
        return;
    }
    options.JournalLinks = true;
    _started = _app.Start(options, _error);
    if (_started)
    {
        // The first frame performs the first scene load.
        Frame();
    }
}

Driver::~Driver()
{
    _app.Shutdown();
}

// Game time advances by the fixed FrameSeconds however long the frame takes, so runs don't depend
// on the speed of the machine. The observer gets the real time spent, in milliseconds, from a
// clock that never goes backwards.
void Driver::Frame(const std::vector<platform::Event>& events)
{
    const auto start = std::chrono::steady_clock::now();
    _app.Frame(FrameSeconds, events, _draw);
    if (_observer)
    {
        _observer(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
}

// Stops early once the app has asked to quit, so fewer frames than count may run.
void Driver::Frames(int count)
{
    for (int i = 0; i < count && !_app.QuitRequested(); ++i)
    {
        Frame();
    }
}

// Down and up go into separate frames, so the app sees the pointer held at the end of the first.
// The move comes before the press so that the pointer is already in place when it goes down.
void Driver::TapAt(float x, float y)
{
    Frame({{.Type = platform::EventType::PointerMove, .X = x, .Y = y},
           {.Type = platform::EventType::PointerDown, .X = x, .Y = y}});
    Frame({{.Type = platform::EventType::PointerUp, .X = x, .Y = y}});
}

// Leaves the pointer down until Release is called, so a test can run frames in between.
void Driver::Press(float x, float y)
{
    Frame({{.Type = platform::EventType::PointerMove, .X = x, .Y = y},
           {.Type = platform::EventType::PointerDown, .X = x, .Y = y}});
}

void Driver::Release(float x, float y)
{
    Frame({{.Type = platform::EventType::PointerUp, .X = x, .Y = y}});
}

// Takes four frames where TapAt takes two: one passes with the pointer held and no new event, and
// one more runs after the release.
void Driver::TapContainerAt(float x, float y)
{
    Frame({{.Type = platform::EventType::PointerMove, .X = x, .Y = y},
           {.Type = platform::EventType::PointerDown, .X = x, .Y = y}});
    Frame();
    Frame({{.Type = platform::EventType::PointerUp, .X = x, .Y = y}});
    Frame();
}

// False, with no frame run, when there is no stage, the index is outside the board or the
// container has no view.
bool Driver::TapContainer(int index)
{
    const std::optional<glm::vec2> point = ContainerTapPoint(index);
    if (!point)
    {
        return false;
    }
    TapContainerAt(point->x, point->y);
    return true;
}

void Driver::Drag(float x0, float y0, float x1, float y1)
{
    constexpr int steps = 12;
    Frame({{.Type = platform::EventType::PointerMove, .X = x0, .Y = y0},
           {.Type = platform::EventType::PointerDown, .X = x0, .Y = y0}});
    for (int i = 1; i <= steps; ++i)
    {
        // Goes from 1/12 to 1, so the last move lands on the end point and the release happens
        // where the pointer already is. From x 0 to 120 each frame moves 10. With the press and
        // the release a drag takes 14 frames.
        const float t = float(i) / steps;
        Frame({{.Type = platform::EventType::PointerMove, .X = x0 + (x1 - x0) * t, .Y = y0 + (y1 - y0) * t}});
    }
    Frame({{.Type = platform::EventType::PointerUp, .X = x1, .Y = y1}});
}

void Driver::Key(const std::string& name)
{
    Frame({{.Type = platform::EventType::KeyDown, .Key = name}});
    Frame({{.Type = platform::EventType::KeyUp, .Key = name}});
}

void Driver::Type(const std::string& text)
{
    Frame({{.Type = platform::EventType::Text, .Text = text}});
}

void Driver::Send(platform::EventType type)
{
    Frame({{.Type = type}});
}

bool Driver::Screenshot(const std::string& path, std::string& error)
{
    // Draws again before reading back, so the picture shows the state left by the last frame.
    engine::Engine::Draw();
    std::vector<uint8_t> pixels = engine::RenderSystem::ReadPixels();
    const int width = _app.Options().Width;
    const int height = _app.Options().Height;
    return platform::Image::SavePng(path, width, height, pixels.data(), error);
}

// Gathers the state without running a frame, so asking for it doesn't advance the game. The board
// entry is null outside a stage, and positions are rounded to whole pixels.
nlohmann::json Driver::State()
{
    nlohmann::json state{{"ok", true}};
    nlohmann::json scenes = nlohmann::json::array();
    for (engine::Scene* scene : engine::World::I().LoadedScenes())
    {
        scenes.push_back(scene->Name());
    }
    state["scenes"] = scenes;
    nlohmann::json popups = nlohmann::json::array();
    for (framework::BasePopup* popup : engine::World::I().FindObjectsOfType<framework::BasePopup>())
    {
        popups.push_back(ClassName(*popup));
    }
    state["popups"] = popups;
    nlohmann::json texts = nlohmann::json::array();
    for (engine::Label* label : engine::World::I().FindObjectsOfType<engine::Label>())
    {
        texts.push_back(label->PlainText());
    }
    state["texts"] = texts;
    nlohmann::json controls = nlohmann::json::array();
    for (const Control& control : Controls())
    {
        controls.push_back({{"name", control.Name},
                            {"text", control.Text},
                            {"x", std::lround(control.Bounds.Min.x)},
                            {"y", std::lround(control.Bounds.Min.y)},
                            {"w", std::lround(control.Bounds.Size().x)},
                            {"h", std::lround(control.Bounds.Size().y)}});
    }
    state["controls"] = controls;
    state["errors"] = engine::Log::ErrorCount();
    state["board"] = BoardState();
    return state;
}

std::vector<Driver::Control> Driver::Controls()
{
    // Bounds and hit tests below depend on the layout, so it is brought up to date first.
    engine::UiSystem::Layout();
    std::vector<Control> controls;
    engine::World::I().ForEachActiveComponent(
        [&](engine::Component& component)
        {
            // The walk visits components of every type; only those that handle clicks can be
            // controls.
            if (!dynamic_cast<engine::ClickHandler*>(&component))
            {
                return;
            }
            auto* rect = component.Object().GetComponent<engine::UiRect>();
            if (!rect)
            {
                return;
            }
            const engine::UiBox bounds = rect->ScreenBounds();
            // Only what a tap at its centre would reach: nothing covers it and its group lets input through.
            if (engine::UiSystem::ClickTargetAt(bounds.Center()) != &component)
            {
                return;
            }
            std::string text;
            // A control is known by the first label found at or below its object. One without a
            // label keeps an empty text and can still be tapped by name.
            if (auto* label = component.Object().GetComponentInChildren<engine::Label>())
            {
                text = label->PlainText();
            }
            controls.push_back({component.Name(), text, bounds});
        });
    return controls;
}

// Runs one command line. An answer has ok true, or ok false with an error text; a command whose
// arguments are refused runs no frame.
nlohmann::json Driver::Execute(const std::string& line)
{
    const std::vector<std::string> words = Words(line);
    if (words.empty())
    {
        return Fail("empty command");
    }
    const std::string& command = words[0];
    // Succeeds only if exactly count words follow the command and all are numbers. On failure
    // values may be partly filled, so it is read only after true.
    auto numbers = [&](size_t count, std::vector<float>& values)
    {
        if (words.size() != count + 1)
        {
            return false;
        }
        values.resize(count);
        for (size_t i = 0; i < count; ++i)
        {
            if (!ParseNumber(words[i + 1], values[i]))
            {
                return false;
            }
        }
        return true;
    };
    std::vector<float> values;

    if (command == "frames")
    {
        if (!numbers(1, values) || values[0] < 0)
        {
            return Fail("frames takes a count");
        }
        Frames(static_cast<int>(values[0]));
        return {{"ok", true}};
    }
    if (command == "tap")
    {
        // Coordinates are tried first, and the other forms follow when they don't fit. "tap
        // container 2" also has two words after the command, but "container" isn't a number, so it
        // falls through to the next check.
        if (numbers(2, values))
        {
            TapAt(values[0], values[1]);
            return {{"ok", true}};
        }
        if (words.size() == 3 && words[1] == "container")
        {
            float index = 0;
            // Indices are parsed as floats, so a fraction such as 1.5 has to be refused here
            // instead of being cut to 1.
            if (!ParseNumber(words[2], index) || index < 0 || index != std::floor(index))
            {
                return Fail("tap container takes an index from 0");
            }
            const std::optional<glm::vec2> point = ContainerTapPoint(static_cast<int>(index));
            if (!point)
            {
                return Fail("no container " + words[2] + " on the board");
            }
            TapContainerAt(point->x, point->y);
            return {{"ok", true}};
        }
        if (words.size() >= 3 && words[1] == "text")
        {
            const std::string text = Rest(line, 2);
            for (const Control& control : Controls())
            {
                // The text must match in full, and the first match wins when several controls show
                // the same one.
                if (control.Text == text)
                {
                    TapAt(control.Bounds.Center().x, control.Bounds.Center().y);
                    return {{"ok", true}};
                }
            }
            return Fail("no control showing " + text + " can be tapped");
        }
        if (words.size() == 2)
        {
            for (const Control& control : Controls())
            {
                if (control.Name == words[1])
                {
                    TapAt(control.Bounds.Center().x, control.Bounds.Center().y);
                    return {{"ok", true}};
                }
            }
            return Fail("no control named " + words[1] + " can be tapped");
        }
        return Fail("tap takes X Y, a control name, text TEXT or container I");
    }
    if (command == "drag")
    {
        if (!numbers(4, values))
        {
            return Fail("drag takes X0 Y0 X1 Y1");
        }
        Drag(values[0], values[1], values[2], values[3]);
        return {{"ok", true}};
    }
    if (command == "key")
    {
        if (words.size() < 2)
        {
            return Fail("key takes a key name");
        }
        Key(line.substr(line.find(words[1])));
        return {{"ok", true}};
    }
    if (command == "type")
    {
        // Skips the four letters and one separator, so further spaces belong to the typed text.
        // For a bare "type" the start lies past the end, and an empty text is sent.
        const size_t start = line.find("type") + 5;
        Type(start < line.size() ? line.substr(start) : "");
        return {{"ok", true}};
    }
    if (command == "pause" || command == "resume")
    {
        Send(command == "pause" ? platform::EventType::Pause : platform::EventType::Resume);
        return {{"ok", true}};
    }
    if (command == "network")
    {
        if (words.size() != 2 || (words[1] != "on" && words[1] != "off"))
        {
            return Fail("network takes on or off");
        }
        // Set before the event goes out, so whatever reacts to the change already finds the new
        // state.
        _app.Web().ForceReachable(words[1] == "on");
        Send(platform::EventType::NetworkChanged);
        return {{"ok", true}};
    }
    if (command == "clock")
    {
        // The debug menu's time page does the same: the game clock runs ahead of the wall clock.
        if (!numbers(1, values))
        {
            return Fail("clock takes seconds");
        }
        // Added to the offset already set, so the command accumulates: 60 and then 30 put the
        // clock 90 seconds ahead. Fractions of a second are cut off.
        services::DebugService::SetManualDateTime(true, services::DebugService::GetManualDiffTime() +
                                                            static_cast<int64_t>(values[0]));
        return {{"ok", true}};
    }
    if (command == "screenshot")
    {
        // The name is a single word, so a path with spaces is refused.
        if (words.size() != 2)
        {
            return Fail("screenshot takes a file name");
        }
        std::string error;
        if (!Screenshot(words[1], error))
        {
            return Fail(error);
        }
        return {{"ok", true}};
    }
    if (command == "state")
    {
        return State();
    }
    if (command == "quit")
    {
        // The pause gets a frame of its own before the quit, so the game handles being paused
        // first.
        Send(platform::EventType::Pause);
        Send(platform::EventType::Quit);
        return {{"ok", true}};
    }
    return Fail("unknown command: " + command);
}

} // namespace testing_support
