// Plays the real game without a display, on a virtual clock of 60 frames a second, through the real UI
// pass and raycast. Whole-game tests, soak runs and benchmarks use it as a class; tessary-driver wraps it
// for scripts with one command a line and one line of JSON for each answer.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/App.h"
#include "engine/ui/UiRect.h"

namespace testing_support
{

class Driver
{
public:
    // `arguments` are the game's own options; the driver adds --headless.
    explicit Driver(const std::vector<std::string>& arguments);
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    bool Started() const { return _started; }
    const std::string& Error() const { return _error; }

    // One command of the driver's language; the answer is {"ok":true,...} or {"ok":false,"error":"..."}.
    nlohmann::json Execute(const std::string& line);

    void Frames(int count);
    void TapAt(float x, float y);
    // Press, a frame, release, a frame, at the tap point of container `index` (from 0); false when the board
    // has no such container.
    bool TapContainer(int index);
    void Drag(float x0, float y0, float x1, float y1);
    // One frame each: the pointer goes down, or up, at (x, y).
    void Press(float x, float y);
    void Release(float x, float y);
    void Key(const std::string& name);
    void Type(const std::string& text);
    void Send(platform::EventType type);
    bool Screenshot(const std::string& path, std::string& error);
    nlohmann::json State();
    bool QuitRequested() const { return _app.QuitRequested(); }

    // With drawing on, every frame draws and presents as the window's loop does (benchmarks); off by default,
    // where only screenshots draw.
    void SetDrawing(bool draw) { _draw = draw; }
    // Called after every frame with its wall-clock length in milliseconds, presenting included.
    void ObserveFrames(std::function<void(double)> observer) { _observer = std::move(observer); }
    app::App& Game() { return _app; }

    static constexpr float FrameSeconds = 1.0f / 60.0f;

    // A control that a tap would reach, named after its object.
    struct Control
    {
        std::string Name;
        std::string Text;
        engine::UiBox Bounds;
    };
    std::vector<Control> Controls();

private:
    void Frame(const std::vector<platform::Event>& events = {});
    void TapContainerAt(float x, float y);

    app::App _app;
    bool _started = false;
    bool _draw = false;
    std::function<void(double)> _observer;
    std::string _error;
};

} // namespace testing_support
