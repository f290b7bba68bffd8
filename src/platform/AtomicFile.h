// Reading small files whole, and replacing them so that a reader sees the old bytes or the new, never a mix.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform
{

enum class ReadStatus
{
    Read,
    Missing,
    Failed,
};

enum class FileAccess
{
    // 0644: preferences, save values, journals.
    Shared,
    // 0600: anything that holds a key.
    OwnerOnly,
};

// `error` is set only for Failed.
ReadStatus ReadWholeFile(const std::filesystem::path& path, std::string& bytes, std::string& error);

// Writes a temporary file beside `path`, flushes it to the disk, then renames it over `path`. On failure
// `path` is untouched, the temporary file is gone and `error` says why.
bool ReplaceFile(const std::filesystem::path& path, std::string_view bytes, FileAccess access, std::string& error);

} // namespace platform
