// The desktop stand-ins' record of the outside services: one JSON object a line in journal.jsonl in the data
// folder, for example {"to":"analytics","call":"event","value":"DebugStart:0001"}. Nothing is sent anywhere.
//
// When a line would take the file past its cap, the file moves to journal.1.jsonl (replacing the one
// before) and a new one starts, so the two together never hold much more than twice the cap.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/ErrorReport.h"

namespace platform::sdk
{

class Journal
{
public:
    static constexpr std::size_t DefaultCap = 1u << 20;

    // A failure to write is reported once, until a write succeeds again.
    explicit Journal(std::filesystem::path folder, std::size_t capBytes = DefaultCap, ErrorReport onError = {});
    ~Journal();
    Journal(const Journal&) = delete;
    Journal& operator=(const Journal&) = delete;

    // Appends {"to":to,"call":call} followed by `fields` (an object). A text field whose name speaks of a
    // key, secret, token or password is written as "(withheld)": no mistake of a caller puts one in the file.
    void Write(std::string_view to, std::string_view call, const nlohmann::json& fields = nlohmann::json::object());
    // Write with the one field "value".
    void WriteValue(std::string_view to, std::string_view call, const nlohmann::json& value);

    std::filesystem::path Path() const { return _folder / "journal.jsonl"; }
    std::filesystem::path RotatedPath() const { return _folder / "journal.1.jsonl"; }

private:
    bool Open();
    void Report(const std::string& line);

    std::filesystem::path _folder;
    std::size_t _cap;
    ErrorReport _onError;
    int _fd = -1;
    std::size_t _size = 0;
    bool _reported = false;
};

} // namespace platform::sdk
