// A picture that a camera draws into and the UI shows (the 3D previews of the reward popups).
//
// The texture is premultiplied by alpha and its rows run top first like every other texture, so a UI quad
// shows it upright.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace engine
{

class Texture;

class RenderTexture
{
public:
    // Needs a current context; samples is the multisampling of the drawing (1 for none).
    static std::shared_ptr<RenderTexture> Create(int width, int height, int samples = 4);
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;
    ~RenderTexture();

    int Width() const { return _width; }
    int Height() const { return _height; }
    // The resolved picture, for the UI; it lives as long as someone holds it.
    const std::shared_ptr<Texture>& ColorTexture() const { return _color; }

    // The alpha of the resolved picture, a byte a pixel, top row first; for asking what a picture covers
    // after it has been drawn. Needs the context it was made under.
    std::vector<uint8_t> ReadAlpha() const;

    // For the renderer: the multisampled frame buffer drawn into, and the step that resolves it.
    unsigned DrawFrameBuffer() const { return _drawFrameBuffer; }
    void Resolve();

private:
    RenderTexture() = default;

    int _width = 0;
    int _height = 0;
    std::shared_ptr<Texture> _color;
    unsigned _drawFrameBuffer = 0;
    unsigned _colorBuffer = 0;
    unsigned _depthBuffer = 0;
    unsigned _resolveFrameBuffer = 0;
};

} // namespace engine
