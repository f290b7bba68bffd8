// A picture on the GPU: made from RGBA pixels, or loaded from an SVG or PNG asset at a chosen size.
//
// Pixels are handed over straight (not premultiplied) and kept premultiplied on the GPU, so that filtered and
// blended edges stay clean; everything that samples a texture expects that.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

namespace platform
{
struct Image;
}

namespace engine
{

class Texture
{
public:
    // RGBA rows, top row first; `smooth` picks linear filtering with mipmaps.
    static std::shared_ptr<Texture> FromPixels(int width, int height, const uint8_t* rgba, bool smooth = true);
    static std::shared_ptr<Texture> FromImage(const platform::Image& image, bool smooth = true);
    // An asset under the asset root: "Icons/Home" finds Icons/Home.svg or Icons/Home.png. An SVG is rasterised at
    // width x height pixels (0 follows the other side's aspect, both 0 its own size); a PNG keeps its size.
    // Null, with an error logged, when it is missing or unreadable.
    static std::shared_ptr<Texture> Load(std::string_view path, int width = 0, int height = 0);
    // A texture that a renderer draws into, with undefined contents, linear filtering and no mipmaps.
    static std::shared_ptr<Texture> Blank(int width, int height);
    // Makes Resources::Load<Texture> work: "Icons/Home" at its own size, "Icons/Home@64x48" or "Icons/Home@64"
    // (that width) for an SVG at a size.
    static void RegisterLoader();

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
