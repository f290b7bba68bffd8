/*
 * Loads one JSON object from disk at construction and serves typed reads and writes from that copy
 * in memory. Reads go through Find; writes change the object and raise a dirty flag, and Save is
 * the one step that turns the object back into text and replaces the file. Changes that are not
 * followed by a successful Save are lost with the object.
 */
#include "platform/Preferences.h"

#include <fmt/format.h>

#include "platform/AtomicFile.h"

namespace platform
{

Preferences::Preferences(std::filesystem::path path, ErrorReport onError)
    : _path(std::move(path))
    , _onError(std::move(onError))
{
    std::string bytes;
    std::string error;
    switch (ReadWholeFile(_path, bytes, error))
    {
    case ReadStatus::Missing:
        return;
    case ReadStatus::Failed:
        if (_onError)
        {
            _onError(fmt::format("preferences: {}; starting from defaults", error));
        }
        return;
    case ReadStatus::Read:
        break;
    }
    // With exceptions turned off, bad text gives a discarded value, which is not an object, so
    // broken JSON and valid JSON such as [1] both end in the branch below.
    auto parsed = nlohmann::json::parse(bytes, nullptr, false);
    if (!parsed.is_object())
    {
        if (_onError)
        {
            _onError(fmt::format("preferences: {} is damaged; starting from defaults", _path.string()));
        }
        return;
    }
    _values = std::move(parsed);
}

// The pointer leads into _values, so it must be used before the next change to the set.
const nlohmann::json* Preferences::Find(std::string_view key) const
{
    const auto found = _values.find(key);
    return found == _values.end() ? nullptr : &*found;
}

int Preferences::GetInt(std::string_view key, int fallback) const
{
    const auto* value = Find(key);
    // A value stored by SetFloat fails this test even when it is whole: 3.0f is kept as a
    // fraction, so GetInt returns the fallback.
    return value && value->is_number_integer() ? value->get<int>() : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const
{
    const auto* value = Find(key);
    return value && value->is_number() ? value->get<float>() : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const
{
    const auto* value = Find(key);
    return value && value->is_string() ? value->get<std::string>() : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value)
{
    _values[std::string(key)] = value;
    _dirty = true;
}

void Preferences::SetFloat(std::string_view key, float value)
{
    // Stored as a double so that the text in the file reads back as the very same float.
    _values[std::string(key)] = static_cast<double>(value);
    _dirty = true;
}

void Preferences::SetString(std::string_view key, std::string_view value)
{
    _values[std::string(key)] = value;
    _dirty = true;
}

bool Preferences::HasKey(std::string_view key) const
{
    return Find(key) != nullptr;
}

void Preferences::DeleteKey(std::string_view key)
{
    const auto found = _values.find(key);
    if (found != _values.end())
    {
        _values.erase(found);
        _dirty = true;
    }
}

void Preferences::DeleteAll()
{
    // An empty object rather than a null value, so the next Save writes {}.
    _values = nlohmann::json::object();
    _dirty = true;
}

bool Preferences::Save()
{
    if (!_dirty)
    {
        return true;
    }
    std::string error;
    // The replace handler swaps invalid UTF-8 for the replacement character, where the default
    // handler would throw.
    if (!ReplaceFile(_path, _values.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n",
                     FileAccess::Shared, error))
    {
        if (_onError)
        {
            _onError("preferences: " + error);
        }
        return false;
    }
    _dirty = false;
    return true;
}

} // namespace platform
