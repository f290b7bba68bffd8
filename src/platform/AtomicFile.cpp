#include "platform/AtomicFile.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>

namespace platform
{
namespace
{

std::string Reason(const char* what, const std::filesystem::path& path)
{
    return fmt::format("cannot {} {}: {}", what, path.string(), std::strerror(errno));
}

bool WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty())
    {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0)
        {
            if (errno == EINTR)
            {
                continue;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

} // namespace

ReadStatus ReadWholeFile(const std::filesystem::path& path, std::string& bytes, std::string& error)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
    {
        if (errno == ENOENT)
        {
            return ReadStatus::Missing;
        }
        error = Reason("open", path);
        return ReadStatus::Failed;
    }
    bytes.clear();
    char buffer[16384];
    for (;;)
    {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0)
        {
            break;
        }
        if (got < 0)
        {
            if (errno == EINTR)
            {
                continue;
            }
            error = Reason("read", path);
            ::close(fd);
            return ReadStatus::Failed;
        }
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return ReadStatus::Read;
}

bool ReplaceFile(const std::filesystem::path& path, std::string_view bytes, FileAccess access, std::string& error)
{
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    // Hidden and unique, so that a crash leaves at worst a stray dot-file and never a half-written original.
    std::string temp = (folder / ("." + path.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0)
    {
        error = Reason("create a file in", folder);
        return false;
    }
    // mkostemp makes the file 0600, which is what a key file needs; the rest are readable by others as usual.
    const bool ok =
        (access == FileAccess::OwnerOnly || ::fchmod(fd, 0644) == 0) && WriteAll(fd, bytes) && ::fsync(fd) == 0;
    if (!ok)
    {
        error = Reason("write", temp);
    }
    if (::close(fd) != 0 && ok)
    {
        error = Reason("close", temp);
        ::unlink(temp.c_str());
        return false;
    }
    if (!ok)
    {
        ::unlink(temp.c_str());
        return false;
    }
    if (::rename(temp.c_str(), path.c_str()) != 0)
    {
        error = Reason("replace", path);
        ::unlink(temp.c_str());
        return false;
    }
    // The rename itself lives in the folder; without this a power cut may bring back the old file.
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0)
    {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

} // namespace platform
