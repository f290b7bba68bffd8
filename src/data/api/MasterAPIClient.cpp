/*
 * Checks the text of a master answer and passes its table object to the caller's callback, and
 * separately unpacks zipped bytes in memory. Get stores the two callbacks and awaits the base
 * client's request; OnSuccess and OnError then use them. An answer of the wrong shape is sent on
 * to OnError, so bad content and failed requests end in the same log line and callback.
 */
#include "data/api/MasterAPIClient.h"

#include <memory>

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <zip.h>

#include "framework/LKDebug.h"

namespace data::api
{
namespace
{

// 32 << 20 is 33554432 bytes. It is compared with the size the archive states, before the output
// buffer is allocated.
constexpr zip_uint64_t MaxEntryBytes = 32u << 20;

// Archives of this build carry their text as it is.
std::string Unscramble(std::string text)
{
    return text;
}

// The archive is only read, so it is discarded, which frees it and its source without writing
// anything back.
struct ArchiveCloser
{
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct EntryCloser
{
    void operator()(zip_file_t* entry) const { zip_fclose(entry); }
};

} // namespace

engine::Task<> MasterAPIClient::Get(std::string url, std::function<void(const nlohmann::json&)> onSuccess,
                                    std::function<void()> onFail)
{
    // Both are set before the request starts, so they are in place when a result arrives. A client
    // holds one pair: a second Get replaces the callbacks of the first.
    _onSuccess = std::move(onSuccess);
    _onFail = std::move(onFail);
    co_await BaseAPIClient::Get(std::move(url));
}

void MasterAPIClient::OnSuccess(const std::string& text)
{
    // With exceptions turned off, malformed text gives a discarded value, which is tested first.
    // The contains check must come before the lookup, since [] on a const object needs an existing
    // key.
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    std::string problem;
    if (document.is_discarded())
    {
        problem = "the answer is not JSON";
    }
    else if (!document.is_object() || !document.contains("gameMaster"))
    {
        problem = "the answer has no \"gameMaster\"";
    }
    else if (!document["gameMaster"].is_object())
    {
        problem = "\"gameMaster\" is not an object of tables";
    }
    if (!problem.empty())
    {
        OnError(problem);
        return;
    }
    if (_onSuccess)
    {
        // The reference points into the local document and ends with this call; a callback that
        // needs the tables later must copy them, as MasterModel::Download does.
        _onSuccess(document["gameMaster"]);
    }
}

void MasterAPIClient::OnError(std::string_view message)
{
    framework::LKDebug::LogError(std::string("マスタDL失敗: ").append(message));
    if (_onFail)
    {
        _onFail();
    }
}

std::string MasterAPIClient::GetUnzipData(const std::vector<uint8_t>& bytes)
{
    zip_error_t error;
    zip_error_init(&error);
    // The 0 leaves the buffer with the caller: libzip reads straight from `bytes`, which outlives
    // the archive closed on return.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    if (!source)
    {
        zip_error_fini(&error);
        return {};
    }
    std::unique_ptr<zip_t, ArchiveCloser> archive(zip_open_from_source(source, ZIP_RDONLY, &error));
    if (!archive)
    {
        // An opened archive owns the source, but after a failed open it still belongs to this
        // function. The error text is read before zip_error_fini releases it.
        zip_source_free(source);
        framework::LKDebug::LogError(fmt::format("zip: {}", zip_error_strerror(&error)));
        zip_error_fini(&error);
        return {};
    }
    zip_error_fini(&error);
    if (zip_get_num_entries(archive.get(), 0) <= 0)
    {
        return {};
    }
    zip_stat_t stat;
    zip_stat_init(&stat);
    // The size field means something only when its bit is set in `valid`.
    if (zip_stat_index(archive.get(), 0, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
    {
        framework::LKDebug::LogError("zip: the first entry cannot be read");
        return {};
    }
    framework::LKDebug::Log(fmt::format("Total bytes: {}", stat.size));
    if (stat.size > MaxEntryBytes)
    {
        framework::LKDebug::LogError(fmt::format("zip: the first entry is larger than {} bytes", MaxEntryBytes));
        return {};
    }
    // Declared after `archive`, so it is destroyed first and the entry closes while its archive is
    // still open.
    std::unique_ptr<zip_file_t, EntryCloser> entry(zip_fopen_index(archive.get(), 0, 0));
    if (!entry)
    {
        framework::LKDebug::LogError("zip: the first entry cannot be opened");
        return {};
    }
    std::string text(static_cast<size_t>(stat.size), '\0');
    zip_uint64_t filled = 0;
    // zip_fread may return less than asked: an entry of 10 bytes can arrive as 6 and then 4. A
    // return of 0 before the stated size means that the data ended early.
    while (filled < stat.size)
    {
        const zip_int64_t got = zip_fread(entry.get(), text.data() + filled, stat.size - filled);
        if (got <= 0)
        {
            framework::LKDebug::LogError("zip: the first entry is damaged");
            return {};
        }
        filled += static_cast<zip_uint64_t>(got);
    }
    return Unscramble(std::move(text));
}

} // namespace data::api
