// Files for tests: a fresh temporary folder removed with everything in it at the end, and whole-file reads
// and writes.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <sys/stat.h>

namespace platform_tests
{

// Gives a test a uniquely named folder under the system's temporary directory and deletes the
// whole tree when the object goes. Copying is off, because two owners would delete the same
// folder. The free functions work on paths built with operator/, and read and write in binary so
// that bytes come back unchanged.
class TempFolder
{
public:
    TempFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "tessary-XXXXXX").string();
        // mkdtemp fills in the X characters in place, so it needs a writable buffer.
        _path = ::mkdtemp(pattern.data());
    }
    ~TempFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path operator/(const std::string& name) const { return _path / name; }

private:
    std::filesystem::path _path;
};

// A file that can't be opened reads as an empty string.
inline std::string Slurp(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

inline void Spill(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

inline unsigned Mode(const std::filesystem::path& path)
{
    struct stat info
    {
    };
    ::stat(path.c_str(), &info);
    return info.st_mode & 0777;
}

} // namespace platform_tests
