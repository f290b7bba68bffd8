/*
 * Claims a folder in steps that must all succeed: create it, lock a file inside it, then write a
 * probe file. A failure closes what was opened and fills `error`; success hands the locked
 * descriptor to the DataFolder, whose destructor releases it.
 */
#include "platform/DataFolder.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform
{

std::unique_ptr<DataFolder> DataFolder::Claim(const std::filesystem::path& path, std::string& error)
{
    std::error_code made;
    std::filesystem::create_directories(path, made);
    if (made || !std::filesystem::is_directory(path))
    {
        error = "cannot create the data folder " + path.string() + (made ? ": " + made.message() : "");
        return nullptr;
    }
    const std::filesystem::path lockPath = path / ".lock";
    const int lock = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lock < 0)
    {
        error = "the data folder " + path.string() + " is not writable: " + std::strerror(errno);
        return nullptr;
    }
    // LOCK_NB fails at once instead of waiting for the holder. The lock lives with the open
    // descriptor, not with the file, so a `.lock` left behind by a run that died does not block
    // the next one.
    if (::flock(lock, LOCK_EX | LOCK_NB) != 0)
    {
        ::close(lock);
        error = "another copy of Tessary is already using the data folder " + path.string();
        return nullptr;
    }
    // A lock file can exist in a folder that has since turned read-only; prove that writing works.
    const std::filesystem::path probe = path / ".write-check";
    const int file = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const ssize_t written = file < 0 ? -1 : ::write(file, "ok", 2);
    // The reason is taken before close and unlink can change errno. A short write sets no errno,
    // hence ENOSPC.
    if (written != 2)
    {
        // Why, in words: a full disk says so, like a read-only one.
        const std::string reason = written < 0 ? std::strerror(errno) : std::strerror(ENOSPC);
        if (file >= 0)
        {
            ::close(file);
            ::unlink(probe.c_str());
        }
        ::close(lock);
        error = "the data folder " + path.string() + " is not writable: " + reason;
        return nullptr;
    }
    ::close(file);
    ::unlink(probe.c_str());
    return std::make_unique<DataFolder>(path, lock);
}

DataFolder::~DataFolder()
{
    if (_lock >= 0)
    {
        ::flock(_lock, LOCK_UN);
        ::close(_lock);
    }
}

} // namespace platform
