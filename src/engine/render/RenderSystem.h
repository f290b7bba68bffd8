// Drawing: every camera of the loaded scenes, then the UI canvases, into the platform's frame buffer.
//
// A frame: cameras with a render texture first, then the screen cameras, each in depth order; each draws the
// renderers of its culling mask: opaque ones grouped by mesh and material (identical ones in one instanced call)
// and nearer groups first, then contact shadows, then transparent ones and particles back to front. The 3D picture is
// multisampled and resolved into the target; the grey-out (see GreyOut) and the UI follow.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/UiDrawList.h"

namespace engine
{

class RenderSystem
{
public:
    // Needs a current OpenGL ES 3 context; `frameBuffer` is the frame buffer of the final picture.
    static bool Initialise(int width, int height, unsigned frameBuffer, std::string& error);
    // Counts the contexts drawn in so far; GPU copies made under an earlier one are made again.
    static unsigned ContextGeneration();
    // The 3D pass: every camera of the loaded scenes, in depth order (GatherScene, then DrawGathered).
    static void DrawScene();
    // Reads what the 3D pass would draw from the loaded scenes and returns its digest: the same digest draws
    // the same picture. Starts the frame's count of draw calls.
    static uint64_t GatherScene();
    // Draws what the last GatherScene read; nothing may be destroyed in between.
    static void DrawGathered();
    // The digest of a UI draw list, textures by their content version.
    static uint64_t Digest(const UiDrawList& list);
    // The UI over it, then the frame is complete in the target.
    static void DrawUi(const UiDrawList& list);
    // The last drawn frame as RGBA rows, top row first.
    static std::vector<uint8_t> ReadPixels();
    // Draw calls of the last frame, 3D and UI.
    static int DrawCalls();
    // The size of the final picture; the screen's size before Initialise.
    static glm::ivec2 ScreenSize();
    static void Shutdown();
};

} // namespace engine
