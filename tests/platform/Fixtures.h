// What the platform tests stand on: a fresh temporary folder removed with everything in it at the end,
// whole-file reads and writes, and an environment variable set for the length of a test.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include <sys/stat.h>

#include "support/ScratchFolder.h"

namespace platform_tests
{

using TempFolder = testing_support::ScratchFolder;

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

// A quiet 16-bit mono square wave of `seconds` at `rate` samples a second, as the bytes of a WAV file.
inline std::string Wav(float seconds, std::uint32_t rate = 8000)
{
    const auto put = [](std::string& bytes, std::uint32_t value, int size)
    {
        for (int i = 0; i < size; ++i)
        {
            bytes += static_cast<char>((value >> (8 * i)) & 0xff);
        }
    };
    const auto samples = static_cast<std::uint32_t>(static_cast<float>(rate) * seconds);
    std::string data;
    for (std::uint32_t i = 0; i < samples; ++i)
    {
        put(data, (i / 20) % 2 ? 0x0200 : 0xfe00, 2);
    }
    std::string wav = "RIFF";
    put(wav, 36 + static_cast<std::uint32_t>(data.size()), 4);
    wav += "WAVEfmt ";
    put(wav, 16, 4);
    put(wav, 1, 2);
    put(wav, 1, 2);
    put(wav, rate, 4);
    put(wav, rate * 2, 4);
    put(wav, 2, 2);
    put(wav, 16, 2);
    wav += "data";
    put(wav, static_cast<std::uint32_t>(data.size()), 4);
    return wav + data;
}

} // namespace platform_tests
