// The size of the game's screen in pixels and the part of it that no notch covers.
#pragma once

namespace engine
{

class Screen
{
public:
    static int Width() { return _width; }
    static int Height() { return _height; }
    // Origin top left, in pixels; the whole screen unless a notch or rounded corners take some.
    struct Area
    {
        float X = 0;
        float Y = 0;
        float Width = 0;
        float Height = 0;
    };
    static Area SafeArea() { return _safe; }

    // Set once by the app when the surface exists.
    static void Set(int width, int height, Area safe)
    {
        _width = width;
        _height = height;
        _safe = safe;
    }

private:
    static inline int _width = 640;
    static inline int _height = 1136;
    static inline Area _safe{0, 0, 640, 1136};
};

} // namespace engine
