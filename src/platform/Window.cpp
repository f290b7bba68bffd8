// The SDL window and the surfaceless EGL context behind Window.
#include "platform/Window.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>
#include <SDL.h>

#include "platform/Image.h"

namespace platform
{
namespace
{

// The fixed-size target every frame is drawn into; a window shows it scaled.
class Surface
{
public:
    // Needs a current GL context. On failure the GL names are kept, so Destroy can still release
    // them.
    bool Create(int width, int height)
    {
        glGenFramebuffers(1, &_frameBuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, _frameBuffer);
        glGenRenderbuffers(1, &_color);
        glBindRenderbuffer(GL_RENDERBUFFER, _color);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _color);
        glGenRenderbuffers(1, &_depth);
        glBindRenderbuffer(GL_RENDERBUFFER, _depth);
        // Depth and stencil share one packed buffer, which the combined attachment point below
        // serves to both.
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _depth);
        // The check reads the framebuffer bound now, so it has to come before the default one is
        // bound again.
        const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return complete;
    }
    // The context that made the objects must still be current. Before Create, or on a second call,
    // the zero _frameBuffer means no GL function is called, so a window that never got a context
    // can be destroyed too.
    void Destroy()
    {
        if (_frameBuffer)
        {
            glDeleteFramebuffers(1, &_frameBuffer);
            glDeleteRenderbuffers(1, &_color);
            glDeleteRenderbuffers(1, &_depth);
            _frameBuffer = 0;
        }
    }
    unsigned FrameBuffer() const { return _frameBuffer; }

private:
    GLuint _frameBuffer = 0;
    GLuint _color = 0;
    GLuint _depth = 0;
};

// The name follows the keyboard layout, as it comes from the key code and not the physical
// position. A key without a name gives an empty string.
std::string KeyName(SDL_Keycode key)
{
    const char* name = SDL_GetKeyName(key);
    return name ? name : "";
}

// Draws go to the fixed-size Surface; Present scales it into the window, and Pointer maps mouse
// positions back the same way. Both rely on Fit, so a change to the letterbox moves picture and
// input together.
class DesktopWindow final : public Window
{
public:
    // The surface goes first because deleting its GL objects needs the context, and the context
    // goes before its window. Each handle is tested because Open can fail at any step and leave
    // the later ones null.
    ~DesktopWindow() override
    {
        _surface.Destroy();
        if (_context)
        {
            SDL_GL_DeleteContext(_context);
        }
        if (_window)
        {
            SDL_DestroyWindow(_window);
        }
    }

    // The steps depend on their order: hints before SDL starts, GL attributes before the window,
    // the window before the context, and the context before the surface. On false, error holds the
    // reason and the destructor releases what was made.
    bool Open(const WindowSettings& settings, std::string& error)
    {
        _width = settings.Width;
        _height = settings.Height;
        const char* display = std::getenv("DISPLAY");
        const char* wayland = std::getenv("WAYLAND_DISPLAY");
        // A variable set to an empty string counts as not set: DISPLAY="" with no WAYLAND_DISPLAY
        // stops here. If SDL_VIDEODRIVER exists, the choice is left to SDL and the driver test
        // below.
        if ((!display || !*display) && (!wayland || !*wayland) && !std::getenv("SDL_VIDEODRIVER"))
        {
            error = "cannot open a window: no display (DISPLAY and WAYLAND_DISPLAY are not set)";
            return false;
        }
        // Makes SDL use EGL instead of GLX under X11.
        SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
        // Stops SDL from also sending made-up touch events for the mouse.
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0)
        {
            error = std::string("cannot open a window: ") + SDL_GetError();
            return false;
        }
        // SDL falls back to drivers that show nothing to anyone; a window needs a real display.
        const char* driver = SDL_GetCurrentVideoDriver();
        if (!driver || std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0 ||
            std::strcmp(driver, "evdev") == 0 || std::strcmp(driver, "KMSDRM") == 0)
        {
            error = std::string("cannot open a window: no display (video driver ") + (driver ? driver : "none") + ")";
            return false;
        }
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        // The window itself needs no depth buffer: drawing uses the one in Surface, and only
        // colour is copied over.
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
        // Start at a size that fits most desktops, in the surface's shape.
        SDL_DisplayMode mode{};
        int shownHeight = std::min(_height, 960);
        if (SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.h > 0)
        {
            // At most 85 percent of the desktop's height. A 1080x1920 surface on a desktop 1080
            // high starts at min(1920, 960) = 960, then min(960, 918) = 918, and its width becomes
            // 1080 * 918 / 1920 = 516.
            shownHeight = std::min(shownHeight, mode.h * 85 / 100);
        }
        const int shownWidth = std::max(1, _width * shownHeight / std::max(1, _height));
        // With high DPI allowed, the drawable can have more pixels than the window has points, so
        // Present measures the drawable while Pointer measures the window.
        _window = SDL_CreateWindow(settings.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, shownWidth,
                                   shownHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!_window)
        {
            error = std::string("cannot open a window: ") + SDL_GetError();
            return false;
        }
        _context = SDL_GL_CreateContext(_window);
        if (!_context)
        {
            error = std::string("cannot create an OpenGL ES 3 context: ") + SDL_GetError();
            return false;
        }
        // Asks for swaps in step with the display's refresh. The result is ignored, so a driver
        // that refuses does not stop the window from opening.
        SDL_GL_SetSwapInterval(1);
        if (!settings.IconPath.empty())
        {
            SetIcon(settings.IconPath);
        }
        // The context became current when it was created, which Create relies on.
        if (!_surface.Create(_width, _height))
        {
            error = "cannot create the drawing surface";
            return false;
        }
        // Turns on SDL_TEXTINPUT, the source of Text events.
        SDL_StartTextInput();
        return true;
    }

    bool Minimised() const override
    {
        // A hidden window counts as minimised too, as neither shows a frame.
        return (SDL_GetWindowFlags(_window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
    }

    // Empties SDL's queue without waiting and appends to events in order of arrival; what the
    // vector already holds is kept.
    void PollEvents(std::vector<Event>& events) override
    {
        SDL_Event e;
        while (SDL_PollEvent(&e))
        {
            switch (e.type)
            {
            case SDL_QUIT:
                // Pause comes before Quit, so code that reacts to Pause runs on the way out as
                // well.
                events.push_back({.Type = EventType::Pause});
                events.push_back({.Type = EventType::Quit});
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_MINIMIZED)
                {
                    events.push_back({.Type = EventType::Pause});
                }
                else if (e.window.event == SDL_WINDOWEVENT_RESTORED)
                {
                    events.push_back({.Type = EventType::Resume});
                    // The window's content may be gone after a restore, so a redraw is asked for
                    // as well.
                    events.push_back({.Type = EventType::Exposed});
                }
                else if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
                         e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                {
                    // A resize only asks for a redraw: the surface keeps its size and Present
                    // works out the new scale.
                    events.push_back({.Type = EventType::Exposed});
                }
                else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                {
                    // Losing focus is reported on its own and does not send Pause; only minimising
                    // and quitting do.
                    events.push_back({.Type = EventType::FocusLost});
                }
                else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
                {
                    events.push_back({.Type = EventType::FocusGained});
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
            {
                Event event = Pointer(e.button.x, e.button.y);
                event.Type = e.type == SDL_MOUSEBUTTONDOWN ? EventType::PointerDown : EventType::PointerUp;
                // Left is 0 and right is 1; the middle button and any side buttons all become 2.
                event.Button = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
                events.push_back(event);
                break;
            }
            case SDL_MOUSEMOTION:
            {
                Event event = Pointer(e.motion.x, e.motion.y);
                event.Type = EventType::PointerMove;
                events.push_back(event);
                break;
            }
            case SDL_MOUSEWHEEL:
                // The precise value keeps the fractions of a step that touchpads and fine wheels
                // send.
                events.push_back({.Type = EventType::Scroll, .ScrollY = e.wheel.preciseY});
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // Auto-repeat is dropped, so a held key gives one KeyDown and one KeyUp. Typed
                // characters still repeat, since they arrive as SDL_TEXTINPUT.
                if (!e.key.repeat)
                {
                    events.push_back({.Type = e.type == SDL_KEYDOWN ? EventType::KeyDown : EventType::KeyUp,
                                      .Key = KeyName(e.key.keysym.sym)});
                }
                break;
            case SDL_TEXTINPUT:
                events.push_back({.Type = EventType::Text, .Text = e.text.text});
                break;
            default:
                break;
            }
        }
    }

    // Leaves the viewport, the clear colour and the framebuffer binding changed, so the code that
    // draws the next frame must set its own.
    void Present() override
    {
        int drawableWidth = 0;
        int drawableHeight = 0;
        SDL_GL_GetDrawableSize(_window, &drawableWidth, &drawableHeight);
        const Letterbox box = Fit(drawableWidth, drawableHeight);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glViewport(0, 0, drawableWidth, drawableHeight);
        glClearColor(0.1f, 0.1f, 0.12f, 1);
        // Paints the whole window, so the bars beside the picture hold no remains of earlier
        // frames.
        glClear(GL_COLOR_BUFFER_BIT);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, _surface.FrameBuffer());
        // Copies colour only, which GL_LINEAR requires. GL counts Y from the bottom and the mouse
        // from the top, but the box is centred, so the same box.Y fits both to within a pixel.
        glBlitFramebuffer(0, 0, _width, _height, box.X, box.Y, box.X + box.Width, box.Y + box.Height,
                          GL_COLOR_BUFFER_BIT, GL_LINEAR);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        SDL_GL_SwapWindow(_window);
    }

    unsigned FrameBuffer() const override { return _surface.FrameBuffer(); }
    void SetTitle(const std::string& title) override { SDL_SetWindowTitle(_window, title.c_str()); }

private:
    struct Letterbox
    {
        int X, Y, Width, Height;
    };

    // Finds the largest centred box with the surface's shape. A 1080x1920 surface in a 1000x960
    // window has scale min(0.93, 0.5) = 0.5, so the box is 540x960 at X = (1000 - 540) / 2 = 230,
    // Y = 0.
    Letterbox Fit(int windowWidth, int windowHeight) const
    {
        const double scale = std::min(double(windowWidth) / _width, double(windowHeight) / _height);
        // At least 1, because Pointer divides by the box's size and a window can shrink to almost
        // nothing.
        const int width = std::max(1, int(_width * scale));
        const int height = std::max(1, int(_height * scale));
        return {(windowWidth - width) / 2, (windowHeight - height) / 2, width, height};
    }

    // A picture the window manager can't take (or no file) leaves the default icon; it is not worth failing for.
    void SetIcon(const std::string& path)
    {
        constexpr int kIconSize = 256;
        std::string error;
        // The comparison is case-sensitive: a file ending in ".SVG" goes to Image::Load.
        const bool vector = std::filesystem::path(path).extension() == ".svg";
        // An SVG has to be given a pixel size to be drawn at; other pictures are loaded without
        // one.
        Image icon = vector ? Image::LoadSvg(path, kIconSize, kIconSize, error) : Image::Load(path, error);
        if (icon.Empty())
        {
            return;
        }
        // The SDL surface borrows icon's pixels without copying them, so icon must outlive it. A
        // row is Width * 4 bytes, one byte for each of R, G, B and A.
        if (SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.Pixels.data(), icon.Width, icon.Height, 32,
                                                                      icon.Width * 4, SDL_PIXELFORMAT_RGBA32))
        {
            SDL_SetWindowIcon(_window, surface);
            // SDL has made its own copy for the window by now; this frees the wrapper and not the
            // borrowed pixels.
            SDL_FreeSurface(surface);
        }
    }

    // Window points to surface pixels, through the letterbox.
    Event Pointer(int x, int y) const
    {
        int windowWidth = 0;
        int windowHeight = 0;
        // Mouse events come in window points, not drawable pixels, so the box is worked out from
        // the window size here.
        SDL_GetWindowSize(_window, &windowWidth, &windowHeight);
        const Letterbox box = Fit(windowWidth, windowHeight);
        Event event;
        // With a box at X 230 and 540 wide, and a surface 1080 wide, x = 500 gives 270 * 1080 /
        // 540 = 540, the middle. Positions over the bars are not clamped: x = 100 gives -260.
        event.X = float(x - box.X) * float(_width) / float(box.Width);
        event.Y = float(y - box.Y) * float(_height) / float(box.Height);
        // Type is left for the caller to set.
        return event;
    }

    SDL_Window* _window = nullptr;
    SDL_GLContext _context = nullptr;
    Surface _surface;
};

// An OpenGL ES 3 context with no window and no display, on Mesa's surfaceless platform.
class HeadlessWindow final : public Window
{
public:
    // GL objects are deleted while the context is current; then the context is released,
    // destroyed, and the display closed. Without a display there is no context either, so nothing
    // more is done.
    ~HeadlessWindow() override
    {
        _surface.Destroy();
        if (_display != EGL_NO_DISPLAY)
        {
            eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
            if (_context != EGL_NO_CONTEXT)
            {
                eglDestroyContext(_display, _context);
            }
            eglTerminate(_display);
        }
    }

    bool Open(const WindowSettings& settings, std::string& error)
    {
        _width = settings.Width;
        _height = settings.Height;
        _headless = true;
        // An extension function has to be looked up at run time. If it is absent, _display stays
        // EGL_NO_DISPLAY and the test below reports it.
        auto getPlatformDisplay =
            reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
        if (getPlatformDisplay)
        {
            _display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        }
        if (_display == EGL_NO_DISPLAY || !eglInitialize(_display, nullptr, nullptr))
        {
            error = "cannot open a headless OpenGL ES display (Mesa's EGL is needed)";
            return false;
        }
        // Chooses the API that eglCreateContext makes its context for, so it has to come first.
        eglBindAPI(EGL_OPENGL_ES_API);
        // The default surface type asks for window configurations, which a surfaceless display has none of.
        const EGLint configAttributes[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT, EGL_SURFACE_TYPE, EGL_PBUFFER_BIT,
                                           EGL_NONE};
        EGLConfig config = nullptr;
        EGLint count = 0;
        // eglChooseConfig can succeed and still match nothing, so count is tested as well.
        if (!eglChooseConfig(_display, configAttributes, &config, 1, &count) || count == 0)
        {
            error = "no OpenGL ES 3 configuration on the headless display";
            return false;
        }
        const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
        _context = eglCreateContext(_display, config, EGL_NO_CONTEXT, contextAttributes);
        // The context is made current without any surface, which leaves the framebuffer in
        // _surface as the place to draw.
        if (_context == EGL_NO_CONTEXT || !eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, _context))
        {
            error = "cannot create a headless OpenGL ES 3 context";
            return false;
        }
        if (!_surface.Create(_width, _height))
        {
            error = "cannot create the drawing surface";
            return false;
        }
        return true;
    }

    bool Minimised() const override { return false; }
    void PollEvents(std::vector<Event>&) override {}
    // There is nothing to show, so this waits until the GL work issued so far is done.
    void Present() override { glFinish(); }
    unsigned FrameBuffer() const override { return _surface.FrameBuffer(); }
    void SetTitle(const std::string&) override {}

private:
    EGLDisplay _display = EGL_NO_DISPLAY;
    EGLContext _context = EGL_NO_CONTEXT;
    Surface _surface;
};

} // namespace

// Creates the kind of window asked for and returns it only when fully open. On failure the
// half-opened object is destroyed on return, its destructor releases what it had acquired, and the
// caller gets null with the reason in error.
std::unique_ptr<Window> Window::Open(const WindowSettings& settings, std::string& error)
{
    if (settings.Headless)
    {
        auto window = std::make_unique<HeadlessWindow>();
        if (!window->Open(settings, error))
        {
            return nullptr;
        }
        return window;
    }
    auto window = std::make_unique<DesktopWindow>();
    if (!window->Open(settings, error))
    {
        return nullptr;
    }
    return window;
}

} // namespace platform
