// Drawing: every camera of the loaded scenes, then the UI canvases, into the platform's frame buffer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine
{

class RenderSystem
{
public:
    // Needs a current OpenGL ES 3 context; `target` is the frame buffer of the final picture.
    static bool Initialise(int width, int height, unsigned target, std::string& error);
    static void Draw();
    // The last drawn frame as RGBA rows, top row first.
    static std::vector<uint8_t> ReadPixels();
    // Draw calls of the last frame.
    static int DrawCalls();
    static void Shutdown();
};

} // namespace engine
