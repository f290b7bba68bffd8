// A fresh folder under the temporary directory (TMPDIR, else /tmp) for one test, removed with everything in
// it when the test ends, passed or failed, even where the test took away its own write permissions.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace testing_support
{

class ScratchFolder
{
public:
    // `name` only helps a person who finds one left behind by a killed run.
    explicit ScratchFolder(const std::string& name = "test")
    {
        std::string pattern = (std::filesystem::temp_directory_path() / ("tessary-" + name + "-XXXXXX")).string();
        if (::mkdtemp(pattern.data()))
        {
            _path = pattern;
        }
    }
    ~ScratchFolder() { Remove(_path); }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path operator/(const std::string& name) const { return _path / name; }

    // Removes `path` and all below it, first giving its owner back the right to do so; says on standard
    // error what could not be removed, without throwing.
    static void Remove(const std::filesystem::path& path)
    {
        std::error_code error;
        if (path.empty() || !std::filesystem::exists(std::filesystem::symlink_status(path, error)))
        {
            return;
        }
        const auto owner = std::filesystem::perms::owner_all;
        if (std::filesystem::is_directory(std::filesystem::symlink_status(path, error)))
        {
            std::filesystem::permissions(path, owner, std::filesystem::perm_options::add, error);
            for (auto entry = std::filesystem::recursive_directory_iterator(
                     path, std::filesystem::directory_options::skip_permission_denied, error);
                 !error && entry != std::filesystem::recursive_directory_iterator(); entry.increment(error))
            {
                if (entry->is_directory(error) && !entry->is_symlink(error))
                {
                    std::filesystem::permissions(entry->path(), owner, std::filesystem::perm_options::add, error);
                }
            }
        }
        std::filesystem::remove_all(path, error);
        if (error)
        {
            std::fprintf(stderr, "could not remove %s: %s\n", path.c_str(), error.message().c_str());
        }
    }

private:
    std::filesystem::path _path;
};

} // namespace testing_support
