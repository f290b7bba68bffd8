// The data folder of one run: made if missing, checked writable, and locked so that one process uses it.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace platform
{

class DataFolder
{
public:
    // Null, with one line in `error`, when the folder cannot be made or written, or another copy holds it.
    static std::unique_ptr<DataFolder> Claim(const std::filesystem::path& path, std::string& error);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

    // Takes over an open, locked file; use Claim.
    DataFolder(std::filesystem::path path, int lock)
        : _path(std::move(path))
        , _lock(lock)
    {
    }

private:
    std::filesystem::path _path;
    int _lock;
};

} // namespace platform
