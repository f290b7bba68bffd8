// Animated PNG for the README's clip of play: each frame after the first stores only the rectangle that
// changed, so a still header and item bar cost nothing.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/Image.h"

namespace gallery
{

// Frames of one size, shown `delayMs` each, looping for ever; false with `error` set when it can't be written.
bool SaveAnimatedPng(const std::filesystem::path& path, const std::vector<platform::Image>& frames, int delayMs,
                     std::string& error);

} // namespace gallery
