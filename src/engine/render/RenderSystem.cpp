#include "engine/render/RenderSystem.h"

#include <GLES3/gl3.h>

namespace engine
{
namespace
{
int width = 0;
int height = 0;
unsigned target = 0;
int drawCalls = 0;
} // namespace

bool RenderSystem::Initialise(int w, int h, unsigned frameBuffer, std::string&)
{
    width = w;
    height = h;
    target = frameBuffer;
    return true;
}

void RenderSystem::DrawScene()
{
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glViewport(0, 0, width, height);
    glClearColor(0.35f, 0.62f, 0.9f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    drawCalls = 0;
}

std::vector<uint8_t> RenderSystem::ReadPixels()
{
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    // OpenGL's rows run bottom up.
    const size_t row = static_cast<size_t>(width) * 4;
    for (int y = 0; y < height / 2; ++y)
    {
        std::swap_ranges(rgba.begin() + static_cast<long>(y * row), rgba.begin() + static_cast<long>((y + 1) * row),
                         rgba.begin() + static_cast<long>((height - 1 - y) * row));
    }
    return rgba;
}

void RenderSystem::DrawUi(const UiDrawList&) {}

int RenderSystem::DrawCalls()
{
    return drawCalls;
}
void RenderSystem::Shutdown() {}

} // namespace engine
