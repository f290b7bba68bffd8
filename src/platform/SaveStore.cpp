/*
 * Keeps a JSON object in memory and mirrors it to its file at each change, with no separate save
 * step. Setters, and getters that miss, go through Store, which updates the object and calls
 * Write; DeleteKey erases and calls Write itself. Write puts out the whole object, so a change
 * whose write failed reaches the file with the next write that succeeds.
 */
#include "platform/SaveStore.h"

#include <fmt/format.h>

#include "platform/AtomicFile.h"

namespace platform
{

SaveStore::SaveStore(std::filesystem::path path, ErrorReport onError)
    : _path(std::move(path))
    , _onError(std::move(onError))
{
    std::string bytes;
    std::string error;
    const ReadStatus status = ReadWholeFile(_path, bytes, error);
    if (status == ReadStatus::Missing)
    {
        return;
    }
    // A failed read becomes a null value, which is not an object, so it shares the branch below
    // with damaged text; status then picks the message.
    auto parsed = status == ReadStatus::Read ? nlohmann::json::parse(bytes, nullptr, false) : nlohmann::json();
    if (!parsed.is_object())
    {
        if (_onError)
        {
            _onError(status == ReadStatus::Failed
                         ? fmt::format("save values: {}; starting from defaults", error)
                         : fmt::format("save values: {} is damaged; starting from defaults", _path.string()));
        }
        return;
    }
    _values = std::move(parsed);
}

bool SaveStore::GetBool(std::string_view key, bool fallback)
{
    const auto found = _values.find(key);
    if (found == _values.end())
    {
        // The result of the write is dropped: the caller gets the fallback either way, and a
        // failure shows only through _onError.
        Store(key, fallback);
        return fallback;
    }
    return found->is_boolean() ? found->get<bool>() : fallback;
}

std::int64_t SaveStore::GetLong(std::string_view key, std::int64_t fallback)
{
    const auto found = _values.find(key);
    if (found == _values.end())
    {
        Store(key, fallback);
        return fallback;
    }
    // A stored 2 is returned, while a stored 2.0 counts as a fraction and gives the fallback.
    return found->is_number_integer() ? found->get<std::int64_t>() : fallback;
}

std::string SaveStore::GetString(std::string_view key, std::string_view fallback)
{
    const auto found = _values.find(key);
    if (found == _values.end())
    {
        Store(key, fallback);
        return std::string(fallback);
    }
    return found->is_string() ? found->get<std::string>() : std::string(fallback);
}

bool SaveStore::SetBool(std::string_view key, bool value)
{
    return Store(key, value);
}

bool SaveStore::SetLong(std::string_view key, std::int64_t value)
{
    return Store(key, value);
}

bool SaveStore::SetString(std::string_view key, std::string_view value)
{
    return Store(key, value);
}

bool SaveStore::HasKey(std::string_view key) const
{
    return _values.find(key) != _values.end();
}

bool SaveStore::DeleteKey(std::string_view key)
{
    const auto found = _values.find(key);
    if (found == _values.end())
    {
        // Nothing changed, so the file is not touched and a missing key counts as success.
        return true;
    }
    _values.erase(found);
    return Write();
}

bool SaveStore::Store(std::string_view key, nlohmann::json value)
{
    // This also overwrites a value of another kind, so a setter can change the type held under a
    // key.
    _values[std::string(key)] = std::move(value);
    return Write();
}

bool SaveStore::Write()
{
    std::string error;
    // Invalid UTF-8 in a text is replaced instead of making dump throw.
    const std::string text = _values.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    if (ReplaceFile(_path, text, FileAccess::Shared, error))
    {
        return true;
    }
    if (_onError)
    {
        _onError("save values: " + error);
    }
    return false;
}

} // namespace platform
