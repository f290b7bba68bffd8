/*
 * Serves two separate stores: read-only tags from the key file, and switches in the local save
 * file. The key file is read on the first request for a tag and then kept in memory until
 * ReloadKeyFile drops it, whereas the switch methods pass straight through to LocalStores on each
 * call.
 */
#include "framework/SaveDataUtility.h"

#include <optional>

#include "engine/Log.h"
#include "framework/LocalStores.h"
#include "platform/KeyFile.h"

namespace framework
{
namespace
{
// Empty until a read has succeeded; Tag fills it and ReloadKeyFile clears it.
std::optional<platform::KeyFile>& Cached()
{
    static std::optional<platform::KeyFile> keyFile;
    return keyFile;
}
} // namespace

std::filesystem::path SaveDataUtility::DataPath()
{
    return LocalStores::DataDir() / "Data.bytes";
}

// Only drops the cached copy; the file is read again when the next tag is requested, so a read
// error shows up there and not here.
void SaveDataUtility::ReloadKeyFile()
{
    Cached().reset();
}

std::string SaveDataUtility::Tag(std::string_view tag)
{
    // A failed read is not cached: each later request tries the file again and logs again, so a
    // key file that appears later is picked up without a reload.
    if (!Cached())
    {
        platform::KeyFile keyFile;
        std::string error;
        if (!keyFile.Read(DataPath(), error))
        {
            engine::Log::Error(error);
            return {};
        }
        Cached() = std::move(keyFile);
    }
    // A tag the file lacks gives the same empty string as an unreadable file, but without a log
    // line.
    return Cached()->Value(tag).value_or("");
}

std::string SaveDataUtility::GetDBKey()
{
    return Tag(platform::KeyFile::DatabaseKeyTag);
}
std::string SaveDataUtility::GetServerTimeKey()
{
    return Tag(platform::KeyFile::ServerTimeKeyTag);
}
std::string SaveDataUtility::GetServerTimeIV()
{
    return Tag(platform::KeyFile::ServerTimeIvTag);
}

bool SaveDataUtility::Get(std::string_view key, bool defaultValue)
{
    return LocalStores::SaveFile().GetBool(key, defaultValue);
}

std::string SaveDataUtility::GetStr(std::string_view key, std::string_view defaultValue)
{
    return LocalStores::SaveFile().GetString(key, defaultValue);
}

int64_t SaveDataUtility::GetLong(std::string_view key, int64_t defaultValue)
{
    return LocalStores::SaveFile().GetLong(key, defaultValue);
}

bool SaveDataUtility::HasKey(std::string_view key)
{
    return LocalStores::SaveFile().HasKey(key);
}
void SaveDataUtility::SetBool(std::string_view key, bool value)
{
    LocalStores::SaveFile().SetBool(key, value);
}
void SaveDataUtility::SetLong(std::string_view key, int64_t value)
{
    LocalStores::SaveFile().SetLong(key, value);
}

} // namespace framework
