// Draws a UI draw list into the headless context's frame buffer and reads it back, so tests can look at the
// UI without the renderer; and saves the picture as a PNG for a person to look at.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <SDL_image.h>

#include "engine/render/Texture.h"
#include "engine/render/UiDrawList.h"

namespace ui_test
{

// Keeps one shader program and a white texture for any number of Draw calls. The GL context must
// be current when it is built, when it draws and when it is destroyed.
class UiPicture
{
public:
    UiPicture()
    {
        // The source starts right after the opening bracket because #version must come first in a
        // GLSL ES 3.00 shader. The shader turns pixels counted from the top left into clip space,
        // where y points up: on a 640 x 1136 screen, (160, 284) becomes (-0.5, 0.5).
        const char* vertex = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform vec2 screen;
out vec2 fragmentUv;
out vec4 fragmentColor;
void main() {
    fragmentUv = uv;
    fragmentColor = color;
    gl_Position = vec4(position.x / screen.x * 2.0 - 1.0, 1.0 - position.y / screen.y * 2.0, 0.0, 1.0);
})";
        const char* fragment = R"(#version 300 es
precision mediump float;
in vec2 fragmentUv;
in vec4 fragmentColor;
uniform sampler2D picture;
out vec4 result;
void main() { result = texture(picture, fragmentUv) * fragmentColor; })";
        _program = glCreateProgram();
        for (auto [type, source] : {std::pair{GL_VERTEX_SHADER, vertex}, std::pair{GL_FRAGMENT_SHADER, fragment}})
        {
            GLuint shader = glCreateShader(type);
            glShaderSource(shader, 1, &source, nullptr);
            glCompileShader(shader);
            glAttachShader(_program, shader);
            // The shader is attached, so GL only marks it here and frees it together with the
            // program.
            glDeleteShader(shader);
        }
        glLinkProgram(_program);
        const uint8_t white[4] = {255, 255, 255, 255};
        // Stands in for a command without a texture: multiplying by white leaves the vertex colour
        // as it is.
        _white = engine::Texture::FromPixels(1, 1, white, false);
    }

    // RGBA rows, top row first.
    std::vector<uint8_t> Draw(const engine::UiDrawList& list, int width, int height, unsigned frameBuffer,
                              const uint8_t background[3])
    {
        glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer);
        glViewport(0, 0, width, height);
        glClearColor(background[0] / 255.0f, background[1] / 255.0f, background[2] / 255.0f, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glEnable(GL_BLEND);
        // Alpha has its own factors so that the picture stays opaque. Drawing alpha 0.5 over the
        // background's 1 gives 0.5 + 1 * 0.5 = 1; with the colour factors it would give 0.25 + 0.5
        // = 0.75 and a see-through PNG.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glUseProgram(_program);
        glUniform2f(glGetUniformLocation(_program, "screen"), float(width), float(height));
        GLuint vao = 0, buffers[2] = {};
        glGenVertexArrays(1, &vao);
        // Bound before the buffers, because the vertex array records the index buffer and the
        // attribute layout.
        glBindVertexArray(vao);
        glGenBuffers(2, buffers);
        glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(list.Vertices.size() * sizeof(engine::UiVertex)), list.Vertices.data(),
                     GL_STREAM_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(list.Indices.size() * sizeof(uint32_t)), list.Indices.data(),
                     GL_STREAM_DRAW);
        const auto stride = GLsizei(sizeof(engine::UiVertex));
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(engine::UiVertex, Position));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(engine::UiVertex, Uv));
        glEnableVertexAttribArray(2);
        // Colours are stored as four bytes; GL_TRUE scales them from 0..255 to 0..1 for the
        // shader.
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, (void*)offsetof(engine::UiVertex, Color));
        // Commands are drawn in list order without a depth test of their own, so later ones cover
        // earlier ones.
        for (const engine::UiDrawCommand& command : list.Commands)
        {
            glBindTexture(GL_TEXTURE_2D, (command.Source ? command.Source : _white)->Id());
            if (command.Clip.Enabled)
            {
                glEnable(GL_SCISSOR_TEST);
                // GL measures the scissor box from the bottom edge, the clip from the top. In a
                // picture 1136 high, a clip from y 100 to 300 gets the lower edge 1136 - 300 = 836
                // and the height 200.
                glScissor(GLint(command.Clip.Min.x), GLint(float(height) - command.Clip.Max.y),
                          GLsizei(command.Clip.Max.x - command.Clip.Min.x),
                          GLsizei(command.Clip.Max.y - command.Clip.Min.y));
            }
            else
            {
                glDisable(GL_SCISSOR_TEST);
            }
            // With an index buffer bound, the pointer argument is an offset in bytes: first index
            // 6 means byte 24.
            glDrawElements(GL_TRIANGLES, GLsizei(command.IndexCount), GL_UNSIGNED_INT,
                           (void*)(uintptr_t(command.FirstIndex) * sizeof(uint32_t)));
        }
        // glClear obeys the scissor test, so a clip left on would limit the clearing at the next
        // Draw.
        glDisable(GL_SCISSOR_TEST);
        glDeleteBuffers(2, buffers);
        glDeleteVertexArrays(1, &vao);
        std::vector<uint8_t> rgba(size_t(width) * height * 4);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        const size_t row = size_t(width) * 4;
        // glReadPixels returns the bottom row first, so rows are swapped from the outside in. With
        // an odd height the middle row stays: of 5 rows, 0 and 4 then 1 and 3 change places.
        for (int y = 0; y < height / 2; ++y)
        {
            std::swap_ranges(rgba.begin() + long(y * row), rgba.begin() + long((y + 1) * row),
                             rgba.begin() + long((height - 1 - y) * row));
        }
        return rgba;
    }

    ~UiPicture() { glDeleteProgram(_program); }

    // Takes rows as Draw returns them, width * height * 4 bytes. Returns false if the surface
    // can't be made or the file can't be written.
    static bool SavePng(const std::vector<uint8_t>& rgba, int width, int height, const std::string& path)
    {
        // The surface uses the vector's memory without copying or owning it, hence the const_cast.
        // ABGR8888 names a packed 32-bit value, which on a little-endian machine lies in memory as
        // R, G, B, A.
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba.data()), width, height, 32,
                                                                  width * 4, SDL_PIXELFORMAT_ABGR8888);
        const bool saved = surface && IMG_SavePNG(surface, path.c_str()) == 0;
        // SDL accepts null here, so a failed creation needs no branch of its own.
        SDL_FreeSurface(surface);
        return saved;
    }

private:
    GLuint _program = 0;
    std::shared_ptr<engine::Texture> _white;
};

} // namespace ui_test
