// Pictures as plain RGBA pixels: decoded from PNG (or any format SDL_image reads), rasterised from SVG at a
// chosen size, and written back as PNG for screenshots.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace platform
{

struct Image
{
    int Width = 0;
    int Height = 0;
    // Straight (not premultiplied) RGBA, 4 bytes a pixel, rows top first with no padding.
    std::vector<uint8_t> Pixels;

    bool Empty() const { return Width <= 0 || Height <= 0; }

    // An empty image with `error` set when the file is missing or not a picture.
    static Image Load(const std::filesystem::path& path, std::string& error);
    // Rasterises at width x height pixels, the picture keeping its aspect and centred with clear margins; a size
    // of 0 follows the other side's aspect, both 0 keep the size written in the file.
    static Image LoadSvg(const std::filesystem::path& path, int width, int height, std::string& error);
    static bool SavePng(const std::filesystem::path& path, int width, int height, const uint8_t* rgba,
                        std::string& error);
};

} // namespace platform
