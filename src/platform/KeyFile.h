// The key file: the few secrets the game reads at run time (the database key above all), as a JSON object
// of tag → text. A release ships one in its package; without one, the first start makes the database key.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform
{

class KeyFile
{
public:
    static constexpr std::string_view DatabaseKeyTag = "DBKey";
    static constexpr std::string_view ServerTimeKeyTag = "ServerTimeKey";
    static constexpr std::string_view ServerTimeIvTag = "ServerTimeIV";

    // Reads the file at `path`; false with `error` when it is missing or damaged. Errors name the file,
    // never its contents.
    bool Read(const std::filesystem::path& path, std::string& error);
    // The text under `tag`, or nothing.
    std::optional<std::string> Value(std::string_view tag) const;

    // Writes `bytes` (a key file as read from the package) to `target`, readable by the owner only. Bytes
    // that are empty or not a key file are refused and `target` is left as it was, so that a failed read
    // never replaces a good key.
    static bool Install(std::string_view bytes, const std::filesystem::path& target, std::string& error);
    // Install of the file at `source`; an unreadable source is refused the same way.
    static bool Copy(const std::filesystem::path& source, const std::filesystem::path& target, std::string& error);

    // Makes sure that `path` holds a database key. When there is no file, writes one with a fresh key; an
    // existing file is kept whatever it holds (the database was encrypted with it), and is an error when it
    // is damaged or has no database key. Makes an existing file owner-only when it was readable by others.
    static bool EnsureDatabaseKey(const std::filesystem::path& path, std::string& error);
    // A fresh 256-bit key from the system's randomness, in the raw-key form x'<64 hex digits>' that the
    // database takes without deriving anything from it.
    static std::optional<std::string> MakeDatabaseKey(std::string& error);

private:
    static bool Parse(std::string_view bytes, std::map<std::string, std::string, std::less<>>& values);

    std::map<std::string, std::string, std::less<>> _values;
};

} // namespace platform
