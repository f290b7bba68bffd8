// The gallery: pictures of every screen of the game for a reviewer's eye, each shot played in a process of
// its own through the test driver (the game's singletons live once per process). A shot boots the real game
// on a fresh data folder, reaches its screen the way the whole-game tests do (the save and the master caches
// set after the boot, then the stage scene loaded again), and writes PNGs: still pictures, strips of
// consecutive frames for judging motion, and the colour check of a board.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Image.h"
#include "support/Driver.h"

namespace gallery
{

// A step that could not reach its screen.
struct Unreached : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

// The screen a shot is taken on: its size, the notch's insets and the suffix of its file names.
struct Screen
{
    int Width = 640;
    int Height = 1136;
    std::string SafeArea;
    std::string Suffix;
};

class Session
{
public:
    Session(Screen screen, std::filesystem::path output);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Opens the game on a fresh data folder; `consentRegion` starts it in a time zone that asks for consent.
    // With `boot` the frames run until the stage scene is up.
    void Open(bool consentRegion = false, bool boot = true);
    testing_support::Driver& Driver() { return *_driver; }
    const Screen& GetScreen() const { return _screen; }

    void Frames(int count) { _driver->Frames(count); }
    // Frames until `done`, at most `frames`; throws with `what` when it never came.
    void WaitFor(const std::function<bool()>& done, const std::string& what, int frames = 600);
    // Taps the `nth` control of that name on the screen (from 0, in the order of `controls`); throws when no
    // tap reaches it.
    void Tap(const std::string& name, int nth = 0);
    bool HasControl(const std::string& name);
    void TapContainer(int index);

    // The save on stage `stage` (a special stage of that order with `special`), the stage scene loaded again,
    // and frames until its board is at rest with no popup over it (unless `popupsAllowed`).
    void GoToStage(int stage, bool special = false, bool popupsAllowed = false);
    void WaitForBoard(bool popupsAllowed = false);
    // The board of stage `stage` laid out as `rows` (piece kinds of each container, bottom up); with `hidden`
    // every piece but each container's top starts covered. Takes effect at the next GoToStage.
    static void SetBoard(int stage, const std::vector<std::vector<int>>& rows, bool hidden = false);
    // A master parameter replaced in the cache and served from it.
    static void SetParameter(std::string_view keyword, float number);

    // The screen now, as it would be drawn.
    platform::Image Capture();
    // Writes `name` (with the screen's suffix) into the output folder.
    void Shot(const std::string& name);
    static void Save(const platform::Image& image, const std::filesystem::path& path);
    std::filesystem::path PathOf(const std::string& name) const;

    // A strip of `count` frames side by side, one every `every` frames, each scaled down `scale` times; the
    // first is the frame on show when it is called.
    void Strip(const std::string& name, int count = 12, int every = 2, int scale = 4);
    // The picture beside its greyscale and its look under red-green colour blindness.
    void ColourCheck(const std::string& name);

private:
    Screen _screen;
    std::filesystem::path _output;
    std::filesystem::path _folder;
    std::unique_ptr<testing_support::Driver> _driver;
};

// Pictures side by side on a light grey ground, tops aligned, with `gap` pixels between.
platform::Image SideBySide(const std::vector<platform::Image>& pictures, int gap = 8);
// Every `scale` x `scale` block averaged into one pixel.
platform::Image ScaleDown(const platform::Image& picture, int scale);
platform::Image Greyscale(const platform::Image& picture);
// Deuteranopia simulated in linear RGB with a standard full-severity matrix.
platform::Image Deuteranopia(const platform::Image& picture);

} // namespace gallery
