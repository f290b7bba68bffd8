/*
 * Draws go to multisampled colour and depth buffers, which a texture cannot back here, and Resolve
 * then averages them into a single-sample texture through a second frame buffer. The UI and
 * ReadAlpha see only that texture, so Resolve has to run after the drawing and before either of
 * them. The GL names belong to this object, while the texture is shared and may outlive it.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>

#include <GLES3/gl3.h>

#include "engine/render/Texture.h"

namespace engine
{

std::shared_ptr<RenderTexture> RenderTexture::Create(int width, int height, int samples)
{
    std::shared_ptr<RenderTexture> target(new RenderTexture());
    target->_width = std::max(width, 1);
    target->_height = std::max(height, 1);
    target->_color = Texture::Blank(target->_width, target->_height);
    GLint maxSamples = 1;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // A request for 16 samples where the driver allows 4 gets 4. The inner max keeps the upper
    // bound from falling below the lower one, which std::clamp requires.
    samples = std::clamp(samples, 1, std::max(maxSamples, 1));

    glGenFramebuffers(1, &target->_drawFrameBuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, target->_drawFrameBuffer);
    glGenRenderbuffers(1, &target->_colorBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, target->_colorBuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, target->_width, target->_height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, target->_colorBuffer);
    glGenRenderbuffers(1, &target->_depthBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, target->_depthBuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, target->_width, target->_height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, target->_depthBuffer);

    glGenFramebuffers(1, &target->_resolveFrameBuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, target->_resolveFrameBuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target->_color->Id(), 0);
    // Leaves frame buffer 0 bound, not the one bound before the call, so a caller in the middle of
    // a pass must bind its own again.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return target;
}

RenderTexture::~RenderTexture()
{
    if (_drawFrameBuffer)
    {
        glDeleteFramebuffers(1, &_drawFrameBuffer);
        glDeleteFramebuffers(1, &_resolveFrameBuffer);
        glDeleteRenderbuffers(1, &_colorBuffer);
        glDeleteRenderbuffers(1, &_depthBuffer);
    }
}

std::vector<uint8_t> RenderTexture::ReadAlpha() const
{
    std::vector<uint8_t> rgba(static_cast<size_t>(_width) * _height * 4);
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    glBindFramebuffer(GL_FRAMEBUFFER, _resolveFrameBuffer);
    // Keeps rows tightly packed: an alignment of 8 would pad a 12-byte row to 16.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
    std::vector<uint8_t> alpha(static_cast<size_t>(_width) * _height);
    for (size_t i = 0; i < alpha.size(); ++i)
    {
        alpha[i] = rgba[i * 4 + 3];
    }
    return alpha;
}

void RenderTexture::Resolve()
{
    // Both bindings stay changed afterwards. The two rectangles are equal because a multisampled
    // blit cannot scale.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _drawFrameBuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _resolveFrameBuffer);
    glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

} // namespace engine
