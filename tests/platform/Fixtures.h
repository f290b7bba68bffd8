// What the platform tests stand on: a fresh temporary folder removed with everything in it at the end,
// whole-file reads and writes, and an environment variable set for the length of a test.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include <sys/stat.h>

namespace platform_tests
{

class TempFolder
{
public:
    TempFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "tessary-XXXXXX").string();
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

class EnvironmentScope
{
public:
    EnvironmentScope(const char* name, const char* value)
        : _name(name)
    {
        if (const char* old = std::getenv(name))
        {
            _old = old;
        }
        ::setenv(name, value, 1);
    }
    ~EnvironmentScope()
    {
        if (_old)
        {
            ::setenv(_name.c_str(), _old->c_str(), 1);
        }
        else
        {
            ::unsetenv(_name.c_str());
        }
    }
    EnvironmentScope(const EnvironmentScope&) = delete;
    EnvironmentScope& operator=(const EnvironmentScope&) = delete;

private:
    std::string _name;
    std::optional<std::string> _old;
};

} // namespace platform_tests
