// A picture on the GPU: made from RGBA pixels, or loaded from an SVG or PNG asset at a chosen size.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

namespace engine
{

class Texture
{
public:
    // RGBA rows, top row first; `smooth` picks linear filtering with mipmaps.
    static std::shared_ptr<Texture> FromPixels(int width, int height, const uint8_t* rgba, bool smooth = true);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    int Width() const { return _width; }
    int Height() const { return _height; }
    unsigned Id() const { return _id; }
    // Replaces a region with new RGBA pixels (glyph atlases grow this way).
    void Update(int x, int y, int width, int height, const uint8_t* rgba);

private:
    Texture() = default;
    unsigned _id = 0;
    int _width = 0;
    int _height = 0;
    bool _mipmaps = false;
};

} // namespace engine
