/*
 * Turns straight RGBA pixels into premultiplied OpenGL ES textures and keeps their names valid
 * across drawing contexts. Asset paths pass through SplitSize when they come from Resources, then
 * LoadAsset and FromImage, and reach FromPixels and Upload, which creates the GL object. The
 * generation stored at creation decides later whether the name may be used or deleted. Id is the
 * gate for that check: it can upload again, so it needs a current context, as do creation and
 * Update.
 */
#include "engine/render/Texture.h"

#include <charconv>
#include <string>
#include <vector>

#include <GLES3/gl3.h>

#include "engine/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Resources.h"
#include "platform/Image.h"

namespace engine
{
namespace
{

std::vector<uint8_t> Premultiplied(int width, int height, const uint8_t* rgba)
{
    // The cast makes the whole product size_t, so a large picture does not overflow int.
    std::vector<uint8_t> pixels(rgba, rgba + static_cast<size_t>(width) * height * 4);
    for (size_t i = 0; i < pixels.size(); i += 4)
    {
        const unsigned alpha = pixels[i + 3];
        for (size_t c = 0; c < 3; ++c)
        {
            // Adding 127 rounds to nearest: 200 at alpha 128 gives (25600 + 127) / 255 = 100. At
            // alpha 255 a channel is unchanged.
            pixels[i + c] = static_cast<uint8_t>((pixels[i + c] * alpha + 127) / 255);
        }
    }
    return pixels;
}

// "Name@64x48" or "Name@64": the size asked for, and the path without it.
std::string_view SplitSize(std::string_view path, int& width, int& height)
{
    // The last '@' counts, so earlier ones stay part of the name.
    const size_t at = path.rfind('@');
    if (at == std::string_view::npos)
    {
        return path;
    }
    const std::string_view size = path.substr(at + 1);
    const char* end = size.data() + size.size();
    auto parsed = std::from_chars(size.data(), end, width);
    if (parsed.ec != std::errc())
    {
        width = 0;
        return path;
    }
    if (parsed.ptr != end && *parsed.ptr == 'x')
    {
        parsed = std::from_chars(parsed.ptr + 1, end, height);
    }
    // Anything left over makes the whole path a plain name: "Home@2x" parses width 2, finds no
    // digits after the 'x', and comes back uncut with both sizes 0.
    if (parsed.ec != std::errc() || parsed.ptr != end)
    {
        width = height = 0;
        return path;
    }
    return path.substr(0, at);
}

} // namespace

std::shared_ptr<Texture> Texture::FromPixels(int width, int height, const uint8_t* rgba, bool smooth)
{
    // The constructor is private, so make_shared cannot be used here.
    std::shared_ptr<Texture> texture(new Texture());
    texture->_width = width;
    texture->_height = height;
    texture->_mipmaps = smooth;
    // Upload reads the size and the mipmap flag, so they are set first.
    texture->Upload(rgba);
    return texture;
}

// Const because Id calls it to remake the texture; the name and generation it writes are mutable.
// It leaves the texture bound.
void Texture::Upload(const uint8_t* rgba) const
{
    const std::vector<uint8_t> pixels = Premultiplied(_width, _height, rgba);
    _generation = RenderSystem::ContextGeneration();
    glGenTextures(1, &_id);
    glBindTexture(GL_TEXTURE_2D, _id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _width, _height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // A mipmap filter is chosen only when the levels are generated below; without them the texture
    // would be incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, _mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, _mipmaps ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (_mipmaps)
    {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
}

std::shared_ptr<Texture> Texture::FromImage(const platform::Image& image, bool smooth)
{
    if (image.Empty())
    {
        return nullptr;
    }
    return FromPixels(image.Width, image.Height, image.Pixels.data(), smooth);
}

namespace
{
platform::Image LoadAsset(std::string_view path, int width, int height)
{
    // The order decides: an SVG wins over a PNG of the same name, and the empty extension accepts
    // a path that already carries its own.
    const std::filesystem::path file = Resources::FindFile(path, {".svg", ".png", ""});
    if (file.empty())
    {
        Log::Error("no picture at " + std::string(path));
        return {};
    }
    std::string error;
    platform::Image image = file.extension() == ".svg" ? platform::Image::LoadSvg(file, width, height, error)
                                                       : platform::Image::Load(file, error);
    if (image.Empty())
    {
        Log::Error("cannot read the picture " + file.string() + ": " + error);
    }
    return image;
}
} // namespace

std::shared_ptr<Texture> Texture::Load(std::string_view path, int width, int height)
{
    std::shared_ptr<Texture> texture = FromImage(LoadAsset(path, width, height));
    if (texture)
    {
        // Keeps the size asked for, not the size that came out, so that Id can repeat the same
        // request.
        texture->_asset = std::string(path);
        texture->_assetWidth = width;
        texture->_assetHeight = height;
    }
    return texture;
}

std::shared_ptr<Texture> Texture::Blank(int width, int height)
{
    std::shared_ptr<Texture> texture(new Texture());
    texture->_width = width;
    texture->_height = height;
    texture->_generation = RenderSystem::ContextGeneration();
    glGenTextures(1, &texture->_id);
    glBindTexture(GL_TEXTURE_2D, texture->_id);
    // Immutable storage with a single level: the size is fixed from here on.
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

void Texture::RegisterLoader()
{
    // Resources caches by the full path, so "Icons/Home" and "Icons/Home@64" become two separate
    // textures.
    Resources::SetLoader<Texture>(
        [](std::string_view path)
        {
            int width = 0;
            int height = 0;
            const std::string_view file = SplitSize(path, width, height);
            return Load(file, width, height);
        });
}

Texture::~Texture()
{
    // In a newer context the same number may belong to another texture, which deleting it would
    // destroy.
    if (_id && IsCurrent())
    {
        glDeleteTextures(1, &_id);
    }
}

bool Texture::IsCurrent() const
{
    return _generation == RenderSystem::ContextGeneration();
}

unsigned Texture::Id() const
{
    // Clearing the name first means a failed reload leaves 0, and later calls return that without
    // reading the file again.
    if (_id && !IsCurrent())
    {
        _id = 0;
        if (!_asset.empty())
        {
            const platform::Image image = LoadAsset(_asset, _assetWidth, _assetHeight);
            // Upload reads _width x _height pixels, so a picture of any other size must not reach
            // it.
            if (image.Width == _width && image.Height == _height)
            {
                Upload(image.Pixels.data());
            }
        }
    }
    return _id;
}

void Texture::Update(int x, int y, int width, int height, const uint8_t* rgba)
{
    _version = Digest::NewVersion();
    const std::vector<uint8_t> pixels = Premultiplied(width, height, rgba);
    // Id comes before the write because it may have to recreate the texture under this context.
    glBindTexture(GL_TEXTURE_2D, Id());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    if (_mipmaps)
    {
        // The write above touches only the full-size level; the smaller ones are rebuilt from it.
        glGenerateMipmap(GL_TEXTURE_2D);
    }
}

} // namespace engine
