/*
 * Loads, installs and creates the JSON file of secrets. Reading and installing share one parser,
 * so a file is accepted for installation by the same rules that Read applies later. Copy is a read
 * followed by Install, and both writing paths, Install and EnsureDatabaseKey, go through
 * ReplaceFile with owner-only access. Buffers that held the raw file text or key bytes are wiped
 * after use, and error texts name paths and tags but no values.
 */
#include "platform/KeyFile.h"

#include <array>
#include <cerrno>
#include <cstring>

#include <sys/random.h>
#include <sys/stat.h>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/AtomicFile.h"

namespace platform
{
namespace
{

// Overwrites a buffer that held key material in a way the optimiser may not drop.
void Wipe(void* data, std::size_t size)
{
    explicit_bzero(data, size);
}

} // namespace

bool KeyFile::Parse(std::string_view bytes, std::map<std::string, std::string, std::less<>>& values)
{
    // No parser message goes anywhere: it quotes the text around the fault, which here is a secret.
    const auto parsed = nlohmann::json::parse(bytes, nullptr, false);
    // With exceptions turned off, broken JSON comes back as a discarded value, which is not an
    // object either, so this one test covers both cases.
    if (!parsed.is_object())
    {
        return false;
    }
    values.clear();
    for (const auto& [tag, value] : parsed.items())
    {
        if (!value.is_string())
        {
            // The entries before the bad one are already in `values`, so a caller must not use the
            // map after false; Read clears it.
            return false;
        }
        values.emplace(tag, value.get<std::string>());
    }
    return true;
}

bool KeyFile::Read(const std::filesystem::path& path, std::string& error)
{
    std::string bytes;
    switch (ReadWholeFile(path, bytes, error))
    {
    case ReadStatus::Missing:
        error = fmt::format("key file {} is missing", path.string());
        return false;
    case ReadStatus::Failed:
        return false;
    case ReadStatus::Read:
        break;
    }
    const bool ok = Parse(bytes, _values);
    // The wipe comes before the result is looked at, so a damaged file's text is cleared too.
    Wipe(bytes.data(), bytes.size());
    if (!ok)
    {
        _values.clear();
        error = fmt::format("key file {} is damaged (not a JSON object of texts)", path.string());
    }
    return ok;
}

std::optional<std::string> KeyFile::Value(std::string_view tag) const
{
    const auto found = _values.find(tag);
    if (found == _values.end())
    {
        return std::nullopt;
    }
    return found->second;
}

bool KeyFile::Install(std::string_view bytes, const std::filesystem::path& target, std::string& error)
{
    if (bytes.empty())
    {
        error = fmt::format("key file: the package gave no bytes; {} kept as it was", target.string());
        return false;
    }
    // The parsed values are not used; parsing only proves that the bytes are a key file before the
    // target is touched.
    std::map<std::string, std::string, std::less<>> values;
    if (!Parse(bytes, values))
    {
        error = fmt::format("key file: the package gave no key file; {} kept as it was", target.string());
        return false;
    }
    return ReplaceFile(target, bytes, FileAccess::OwnerOnly, error);
}

bool KeyFile::Copy(const std::filesystem::path& source, const std::filesystem::path& target, std::string& error)
{
    std::string bytes;
    const ReadStatus status = ReadWholeFile(source, bytes, error);
    if (status != ReadStatus::Read)
    {
        if (status == ReadStatus::Missing)
        {
            error = fmt::format("key file {} is missing", source.string());
        }
        // Appended, so the reason for the failed read stays in front.
        error += fmt::format("; {} kept as it was", target.string());
        return false;
    }
    const bool ok = Install(bytes, target, error);
    Wipe(bytes.data(), bytes.size());
    return ok;
}

bool KeyFile::EnsureDatabaseKey(const std::filesystem::path& path, std::string& error)
{
    KeyFile existing;
    std::string readError;
    if (existing.Read(path, readError))
    {
        if (!existing.Value(DatabaseKeyTag))
        {
            error = fmt::format("key file {} has no {}", path.string(), DatabaseKeyTag);
            return false;
        }
        struct stat info
        {
        };
        // 077 masks the group and other permission bits: 0644 leaves 044 and is tightened to 0600,
        // while 0600 leaves 0 and needs no chmod.
        if (::stat(path.c_str(), &info) == 0 && (info.st_mode & 077) != 0 && ::chmod(path.c_str(), 0600) != 0)
        {
            error = fmt::format("cannot make {} owner-only: {}", path.string(), std::strerror(errno));
            return false;
        }
        return true;
    }
    std::error_code ignored;
    // symlink_status does not follow links, so a dangling link counts as present. A failed lookup
    // gives a type other than not_found, so a new key is made only when the path is known to be
    // absent.
    if (std::filesystem::symlink_status(path, ignored).type() != std::filesystem::file_type::not_found)
    {
        // Present but unreadable or damaged: making a new key would lose every saved row for good.
        error = readError;
        return false;
    }
    auto key = MakeDatabaseKey(error);
    if (!key)
    {
        return false;
    }
    std::string text = nlohmann::json{{std::string(DatabaseKeyTag), *key}}.dump() + "\n";
    // The result is kept instead of returned at once, so that the key and the text are wiped on
    // failure as well.
    const bool ok = ReplaceFile(path, text, FileAccess::OwnerOnly, error);
    std::string& secret = *key;
    Wipe(secret.data(), secret.size());
    Wipe(text.data(), text.size());
    return ok;
}

std::optional<std::string> KeyFile::MakeDatabaseKey(std::string& error)
{
    std::array<unsigned char, 32> bytes{};
    std::size_t filled = 0;
    // getrandom may be interrupted by a signal or return fewer bytes than asked, so the loop goes
    // on from `filled` until all 32 are there.
    while (filled < bytes.size())
    {
        const ssize_t got = ::getrandom(bytes.data() + filled, bytes.size() - filled, 0);
        if (got < 0)
        {
            if (errno == EINTR)
            {
                continue;
            }
            error = fmt::format("no randomness for the database key: {}", std::strerror(errno));
            Wipe(bytes.data(), bytes.size());
            return std::nullopt;
        }
        filled += static_cast<std::size_t>(got);
    }
    static constexpr char digits[] = "0123456789abcdef";
    std::string key = "x'";
    // Room for x', 64 digits and the closing quote up front: growing the string later would leave
    // pieces of the key behind in freed memory.
    key.reserve(2 + 64 + 1);
    for (const unsigned char byte : bytes)
    {
        // High half first: the byte 0xA7 becomes "a7".
        key += digits[byte >> 4];
        key += digits[byte & 15];
    }
    key += '\'';
    Wipe(bytes.data(), bytes.size());
    return key;
}

} // namespace platform
