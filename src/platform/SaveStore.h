// The save package's default file: yes/no switches, 64-bit numbers and texts under string keys, in a JSON
// file that is replaced whole at every change (the manual clock offset of the debug menu lives here).
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/ErrorReport.h"

namespace platform
{

class SaveStore
{
public:
    // Reads the file at `path`; a missing file is empty, a damaged one reads as empty and is reported in one
    // line (it is replaced at the next change).
    explicit SaveStore(std::filesystem::path path, ErrorReport onError = {});

    // The stored value; when `key` is missing, stores `fallback` under it and returns it, so that the first
    // read creates the entry. A key that holds another kind of value returns `fallback` and is left alone.
    bool GetBool(std::string_view key, bool fallback);
    std::int64_t GetLong(std::string_view key, std::int64_t fallback);
    std::string GetString(std::string_view key, std::string_view fallback);

    // Each change is written at once; false (and one reported line) when the file could not be replaced, in
    // which case the value is still held in memory.
    bool SetBool(std::string_view key, bool value);
    bool SetLong(std::string_view key, std::int64_t value);
    bool SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    bool DeleteKey(std::string_view key);

private:
    bool Store(std::string_view key, nlohmann::json value);
    bool Write();

    std::filesystem::path _path;
    ErrorReport _onError;
    nlohmann::json _values = nlohmann::json::object();
};

} // namespace platform
