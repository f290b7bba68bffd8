// SDL_image does the decoding and encoding; this file only moves pixels between its surfaces and plain RGBA.
#include "platform/Image.h"

#include <algorithm>
#include <cstring>

#include <SDL.h>
#include <SDL_image.h>

namespace platform
{
namespace
{

// Takes ownership of the surface and converts it to tightly packed RGBA.
Image FromSurface(SDL_Surface* surface, std::string& error)
{
    Image image;
    // Callers pass a loader's result straight in, so a null surface means that loading failed and
    // SDL_image holds the reason.
    if (!surface)
    {
        error = IMG_GetError();
        return image;
    }
    // RGBA32 means the bytes R, G, B, A in memory order on any machine. The result is a new
    // surface, so the source is freed at once, even when the conversion failed.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    if (!rgba)
    {
        error = SDL_GetError();
        return image;
    }
    image.Width = rgba->w;
    image.Height = rgba->h;
    const size_t row = static_cast<size_t>(rgba->w) * 4;
    image.Pixels.resize(row * static_cast<size_t>(rgba->h));
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y)
    {
        // Surface rows may be padded to a pitch wider than the pixels, so each row is copied
        // alone: 3 pixels take 12 bytes whatever the pitch.
        std::memcpy(image.Pixels.data() + row * static_cast<size_t>(y),
                    static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(rgba->pitch) * y, row);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

} // namespace

Image Image::Load(const std::filesystem::path& path, std::string& error)
{
    return FromSurface(IMG_Load(path.c_str()), error);
}

Image Image::LoadSvg(const std::filesystem::path& path, int width, int height, std::string& error)
{
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file)
    {
        error = SDL_GetError();
        return {};
    }
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(file, width, height);
    // IMG_LoadSizedSVG_RW leaves the stream open, so it is closed here whether or not a surface
    // came back.
    SDL_RWclose(file);
    Image fitted = FromSurface(surface, error);
    // Failures, sizes with a free side and exact fits need no margins.
    if (fitted.Empty() || width <= 0 || height <= 0 || (fitted.Width == width && fitted.Height == height))
    {
        return fitted;
    }
    // The picture fits inside the box with its aspect kept; centre it on a clear canvas of the asked size.
    Image boxed;
    boxed.Width = width;
    boxed.Height = height;
    boxed.Pixels.assign(static_cast<size_t>(width) * height * 4, 0);
    // A 100x50 picture in a 100x100 box gets left 0 and top 25, so it fills rows 25 to 74 and the
    // zeroed rest stays transparent.
    const int left = (width - fitted.Width) / 2;
    const int top = (height - fitted.Height) / 2;
    for (int y = 0; y < std::min(fitted.Height, height - top); ++y)
    {
        std::memcpy(boxed.Pixels.data() + (static_cast<size_t>(y + top) * width + left) * 4,
                    fitted.Pixels.data() + static_cast<size_t>(y) * fitted.Width * 4,
                    static_cast<size_t>(std::min(fitted.Width, width - left)) * 4);
    }
    return boxed;
}

bool Image::SavePng(const std::filesystem::path& path, int width, int height, const uint8_t* rgba, std::string& error)
{
    // The surface borrows the caller's pixels, which must be width * height * 4 bytes without
    // padding and outlive the save. SDL takes a non-const pointer, hence the cast; freeing the
    // surface leaves the pixels alone.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba), width, height, 32, width * 4,
                                                              SDL_PIXELFORMAT_RGBA32);
    if (!surface)
    {
        error = SDL_GetError();
        return false;
    }
    const bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!saved)
    {
        error = IMG_GetError();
    }
    SDL_FreeSurface(surface);
    return saved;
}

} // namespace platform
