/*
 * Builds each call into one line of JSON and appends it to a file that is opened on the first
 * write and rotated by size. Write drives it all: it withholds telling text fields, calls Open,
 * rotates if needed, then writes and updates the running size.
 */
#include "platform/sdk/Journal.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>

namespace platform::sdk
{
namespace
{

// Matches any part of the name in any case: "sdkKey" is caught, and so is "monkey".
bool Withheld(std::string name)
{
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    static constexpr std::array<std::string_view, 4> words{"key", "secret", "token", "password"};
    return std::any_of(words.begin(), words.end(),
                       [&](std::string_view word) { return name.find(word) != std::string::npos; });
}

} // namespace

Journal::Journal(std::filesystem::path folder, std::size_t capBytes, ErrorReport onError)
    : _folder(std::move(folder))
    , _cap(capBytes)
    , _onError(std::move(onError))
{
}

Journal::~Journal()
{
    if (_fd >= 0)
    {
        ::close(_fd);
    }
}

bool Journal::Open()
{
    // After a failed open the descriptor stays negative, so the next Write tries again.
    if (_fd >= 0)
    {
        return true;
    }
    _fd = ::open(Path().c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (_fd < 0)
    {
        Report(fmt::format("journal: cannot open {}: {}", Path().string(), std::strerror(errno)));
        return false;
    }
    struct stat info
    {
    };
    // Counting starts from what the file already holds, so the cap carries over between runs.
    _size = ::fstat(_fd, &info) == 0 ? static_cast<std::size_t>(info.st_size) : 0;
    return true;
}

void Journal::Write(std::string_view to, std::string_view call, const nlohmann::json& fields)
{
    // The ordered type keeps "to" and "call" in front.
    nlohmann::ordered_json line;
    line["to"] = to;
    line["call"] = call;
    if (fields.is_object())
    {
        for (const auto& [name, value] : fields.items())
        {
            line[name] = value.is_string() && Withheld(name) ? nlohmann::json("(withheld)") : value;
        }
    }
    // Line breaks inside text are escaped, keeping one object to a line, and invalid UTF-8 is
    // replaced instead of throwing.
    const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";

    if (!Open())
    {
        return;
    }
    // With a cap of 100, a line of 20 bytes still fits after 80 but rotates after 90. An empty
    // file is never rotated, so a line longer than the cap is written whole.
    if (_size > 0 && _size + text.size() > _cap)
    {
        ::close(_fd);
        // Without this reset, Open would return at once and leave the closed descriptor in use.
        _fd = -1;
        if (::rename(Path().c_str(), RotatedPath().c_str()) != 0)
        {
            Report(fmt::format("journal: cannot rotate {}: {}", Path().string(), std::strerror(errno)));
        }
        // If the rename failed, this reopens the old file and the line is still appended there.
        if (!Open())
        {
            return;
        }
    }
    // One write of a whole line: with O_APPEND, a line is never split by another writer.
    const ssize_t written = ::write(_fd, text.data(), text.size());
    if (written != static_cast<ssize_t>(text.size()))
    {
        Report(fmt::format("journal: cannot write {}: {}", Path().string(),
                           written < 0 ? std::strerror(errno) : "short write"));
        return;
    }
    _size += text.size();
    // A full write rearms reporting, so the next failure is told again.
    _reported = false;
}

void Journal::WriteValue(std::string_view to, std::string_view call, const nlohmann::json& value)
{
    Write(to, call, nlohmann::json{{"value", value}});
}

void Journal::Report(const std::string& line)
{
    if (!_reported && _onError)
    {
        _onError(line);
    }
    _reported = true;
}

} // namespace platform::sdk
