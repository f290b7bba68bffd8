// The game's portrait surface: a window with an OpenGL ES 3 context, or the same context without a window.
//
// The surface has a fixed size in pixels (the game's screen). A window shows it scaled to fit, keeping the
// aspect, with bars where the window's shape differs; pointer positions come back in surface pixels.
// Headless, the context draws to an off-screen target and nothing needs a display.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Event.h"

namespace platform
{

struct WindowSettings
{
    std::string Title = "Tessary";
    int Width = 720;
    int Height = 1280;
    bool Headless = false;
    // Multisampling of the window's frame buffer; the renderer also multisamples its own targets.
    int Samples = 4;
    // PNG or SVG for the window icon; empty for none.
    std::string IconPath;
};

// The part of the surface that no notch or rounded corner covers, in pixels, origin top left.
struct SafeArea
{
    float X = 0;
    float Y = 0;
    float Width = 0;
    float Height = 0;
};

class Window
{
public:
    // Opens the window and its context; null with `error` set when that is impossible (no display).
    static std::unique_ptr<Window> Open(const WindowSettings& settings, std::string& error);
    virtual ~Window() = default;

    int Width() const { return _width; }
    int Height() const { return _height; }
    bool Headless() const { return _headless; }
    // Whether the window is minimised or hidden; such a window is not drawn.
    virtual bool Minimised() const = 0;

    // Appends what happened since the last call.
    virtual void PollEvents(std::vector<Event>& events) = 0;
    // Shows the frame that the renderer drew into the default frame buffer.
    virtual void Present() = 0;
    // The frame buffer the renderer draws the final picture into (0 for a window's own).
    virtual unsigned FrameBuffer() const = 0;
    virtual void SetTitle(const std::string& title) = 0;

protected:
    int _width = 0;
    int _height = 0;
    bool _headless = false;
};

} // namespace platform
