// Drawing: every camera of the loaded scenes, then the UI canvases, into the platform's frame buffer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/UiDrawList.h"

namespace engine
{

class RenderSystem
{
public:
    // Needs a current OpenGL ES 3 context; `target` is the frame buffer of the final picture.
    static bool Initialise(int width, int height, unsigned target, std::string& error);
    // The 3D pass: every camera of the loaded scenes, in depth order.
    static void DrawScene();
    // The UI over it, then the frame is complete in the target.
    static void DrawUi(const UiDrawList& list);
    // The last drawn frame as RGBA rows, top row first.
    static std::vector<uint8_t> ReadPixels();
    // Draw calls of the last frame.
    static int DrawCalls();
    static void Shutdown();
};

} // namespace engine
