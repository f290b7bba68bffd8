// The engine's key-value preferences: whole numbers, fractions and texts under string keys, kept in a JSON
// file in the data folder (the debug switches live here).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/ErrorReport.h"

namespace platform
{

class Preferences
{
public:
    // Reads the file at `path`. A missing file is an empty set; a damaged one reads as empty too and is
    // reported in one line. Nothing is written until Save.
    explicit Preferences(std::filesystem::path path, ErrorReport onError = {});

    // A key stored with another kind of value reads as `fallback`, except that a whole number reads as a
    // fraction too.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Replaces the file when something changed since it was read or last saved; false (and one reported
    // line) when it could not be written, and the values stay in memory for the next try.
    bool Save();

private:
    const nlohmann::json* Find(std::string_view key) const;

    std::filesystem::path _path;
    ErrorReport _onError;
    nlohmann::json _values = nlohmann::json::object();
    bool _dirty = false;
};

} // namespace platform
