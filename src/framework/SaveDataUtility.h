// The key file "Data.bytes" in the data folder (the database key and the server-time cipher's key and IV),
// and the debug switches of the save package's default file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace framework
{

class SaveDataUtility
{
public:
    // The data folder's copy of the key file.
    static std::filesystem::path DataPath();
    // Empty when the key file or the tag is missing (the database then stays closed).
    static std::string GetDBKey();
    static std::string GetServerTimeKey();
    static std::string GetServerTimeIV();
    // Re-reads the key file after it has been replaced.
    static void ReloadKeyFile();

    // The stored value; the first read of a missing key stores the default.
    static bool Get(std::string_view key, bool defaultValue);
    static std::string GetStr(std::string_view key, std::string_view defaultValue);
    static int64_t GetLong(std::string_view key, int64_t defaultValue);
    static bool HasKey(std::string_view key);
    static void SetBool(std::string_view key, bool value);
    static void SetLong(std::string_view key, int64_t value);

private:
    static std::string Tag(std::string_view tag);
};

} // namespace framework
