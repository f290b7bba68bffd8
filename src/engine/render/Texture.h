// A picture on the GPU: made from RGBA pixels, or loaded from an SVG or PNG asset at a chosen size.
//
// Pixels are handed over straight (not premultiplied) and kept premultiplied on the GPU, so that filtered and
// blended edges stay clean; everything that samples a texture expects that.
//
// Like a mesh, a texture remembers the drawing context it was made in (RenderSystem::ContextGeneration): a
// name from an earlier context means nothing in the current one, so it is never deleted there, and a texture
// loaded from an asset loads it again when next asked for its name. Textures made from pixels or blank are
// remade by their owners (the glyph atlas starts over, render targets are created again).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Digest.h"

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
    // The GL name in the current context, loading an asset again first when it was made under an earlier one;
    // 0 for any other texture of an earlier context.
    unsigned Id() const;
    // Made under the current drawing context.
    bool IsCurrent() const;
    // Replaces a region with new RGBA pixels (glyph atlases grow this way).
    void Update(int x, int y, int width, int height, const uint8_t* rgba);
    // Changes with every Update; no two textures share one (see Digest). A camera drawing into a render texture
    // leaves it alone: the camera's own view is part of the frame's digest.
    uint64_t Version() const { return _version; }

private:
    Texture() = default;
    void Upload(const uint8_t* rgba) const;

    mutable unsigned _id = 0;
    mutable unsigned _generation = 0;
    int _width = 0;
    int _height = 0;
    bool _mipmaps = false;
    uint64_t _version = Digest::NewVersion();
    // The asset it was loaded from, with the size asked for; empty when it was not loaded.
    std::string _asset;
    int _assetWidth = 0;
    int _assetHeight = 0;
};

} // namespace engine
