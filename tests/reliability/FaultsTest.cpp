// The game started on a disk or a network that fails it: a full or read-only data folder, a save that is
// truncated, damaged, or locked by another key or none, and a master server that drops the connection,
// answers with bytes that are not HTTP, sends it round in redirects or never answers. Each start ends on a
// popup that says what is wrong (or, where nothing needs the disk, on a board), never on a crash or a hang,
// and what was stored before is still there afterwards: the same bytes where the game could not read it,
// the same progress where it could.
//
// Each start runs in a child process, so that its disk can be confined: by a full tmpfs or a read-only bind
// mount in a mount namespace of its own where the test may mount, else by a file-size limit or a filter that
// fails every write to a file system, which bind root as much as any user.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <netinet/in.h>
#include <poll.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "data/MasterServer.h"
#include "engine/Log.h"
#include "framework/Global.h"
#include "platform/Options.h"
#include "reliability/Child.h"
#include "reliability/Player.h"
#include "reliability/Soak.h"
#include "scenes/popups/ClearPopup.h"
#include "services/PlayerService.h"
#include "support/Driver.h"
#include "support/ScratchFolder.h"

namespace
{

using framework::GlobalWord;

// A master address that misbehaves below HTTP: every connection is read and then dropped, answered with
// bytes that are not HTTP, redirected to itself, or held open unanswered until the server stops.
class BadServer
{
public:
    enum class Way
    {
        Drop,
        Garbage,
        RedirectLoop,
        Stall,
    };

    explicit BadServer(Way way)
        : _way(way)
    {
        _socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(::bind(_socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0) << std::strerror(errno);
        ::listen(_socket, 16);
        socklen_t length = sizeof address;
        ::getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length);
        _port = ntohs(address.sin_port);
        _thread = std::thread([this] { Serve(); });
    }
    ~BadServer()
    {
        _stop = true;
        _thread.join();
        ::close(_socket);
    }
    BadServer(const BadServer&) = delete;
    BadServer& operator=(const BadServer&) = delete;

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(_port) + "/exec"; }

private:
    void Serve()
    {
        std::vector<int> held;
        while (!_stop)
        {
            pollfd waiting{.fd = _socket, .events = POLLIN, .revents = 0};
            if (::poll(&waiting, 1, 50) <= 0)
            {
                continue;
            }
            const int connection = ::accept(_socket, nullptr, nullptr);
            if (connection < 0)
            {
                continue;
            }
            char request[4096];
            [[maybe_unused]] const ssize_t got = ::recv(connection, request, sizeof request, 0);
            std::string answer;
            switch (_way)
            {
            case Way::Drop:
                break;
            case Way::Garbage:
                for (int i = 0; i < 3000; ++i)
                {
                    answer.push_back(static_cast<char>((i * 7919 + 13) % 251));
                }
                break;
            case Way::RedirectLoop:
                answer =
                    "HTTP/1.1 302 Found\r\nLocation: " + Url() + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
                break;
            case Way::Stall:
                held.push_back(connection);
                continue;
            }
            [[maybe_unused]] const ssize_t sent = ::send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
            ::close(connection);
        }
        for (const int connection : held)
        {
            ::close(connection);
        }
    }

    Way _way;
    int _socket = -1;
    int _port = 0;
    std::atomic<bool> _stop = false;
    std::thread _thread;
};

// How a start's data folder is confined, inside its child.
enum class Disk
{
    Free,
    Full,       // not a byte left
    NearlyFull, // a few blocks left: the start goes through, the storing does not
    ReadOnly,
};

// How it was done: a mount of its own (a tmpfs filled to its last block, or a read-only bind), in a mount
// namespace of this process, where the process may mount and its root is a mount point (so not in a chroot);
// else with limits the kernel enforces on any user, root or not: a file-size limit, or a system-call filter
// under which every call that would write to a file system fails as on a read-only one.
enum class Confinement
{
    None,
    Mount,
    Limits,
    Impossible,
};

// The machines whose system calls the filter below knows.
#if defined(__x86_64__)
constexpr std::uint32_t FilteredArch = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
constexpr std::uint32_t FilteredArch = AUDIT_ARCH_AARCH64;
#else
constexpr std::uint32_t FilteredArch = 0;
#endif

// Every call that opens a file for writing, or makes, removes, renames or re-modes a name, fails with EROFS.
bool RefuseWrites()
{
    if (FilteredArch == 0)
    {
        return false;
    }
    std::vector<sock_filter> program;
    const auto add = [&program](std::uint16_t code, std::uint32_t value, std::uint8_t yes = 0, std::uint8_t no = 0)
    { program.push_back({.code = code, .jt = yes, .jf = no, .k = value}); };
    const auto load = [&add](std::size_t offset) { add(BPF_LD | BPF_W | BPF_ABS, static_cast<std::uint32_t>(offset)); };
    constexpr std::uint32_t refuse = SECCOMP_RET_ERRNO | EROFS;
    load(offsetof(seccomp_data, arch));
    add(BPF_JMP | BPF_JEQ | BPF_K, FilteredArch, 1, 0);
    add(BPF_RET | BPF_K, SECCOMP_RET_KILL_PROCESS);
    load(offsetof(seccomp_data, nr));
    // An open is refused by its flags (the low word of the argument, on these little-endian machines).
    const std::pair<long, int> opens[] = {
#ifdef __NR_open
        {__NR_open, 1},
#endif
        {__NR_openat, 2},
    };
    for (const auto& [call, flags] : opens)
    {
        add(BPF_JMP | BPF_JEQ | BPF_K, static_cast<std::uint32_t>(call), 0, 4);
        load(offsetof(seccomp_data, args) + sizeof(std::uint64_t) * static_cast<std::size_t>(flags));
        add(BPF_JMP | BPF_JSET | BPF_K, O_WRONLY | O_RDWR | O_CREAT | O_TRUNC, 0, 1);
        add(BPF_RET | BPF_K, refuse);
        add(BPF_RET | BPF_K, SECCOMP_RET_ALLOW);
    }
    // Its flags sit in a structure a filter cannot read; the C library falls back to openat.
    add(BPF_JMP | BPF_JEQ | BPF_K, __NR_openat2, 0, 1);
    add(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | ENOSYS);
    const long changes[] = {
#ifdef __NR_creat
        __NR_creat,     __NR_unlink,   __NR_rename,    __NR_mkdir,     __NR_rmdir,  __NR_link,
        __NR_symlink,   __NR_mknod,    __NR_chmod,     __NR_chown,     __NR_lchown, __NR_utimes,
#endif
        __NR_unlinkat,  __NR_renameat, __NR_renameat2, __NR_mkdirat,   __NR_linkat, __NR_symlinkat,
        __NR_mknodat,   __NR_truncate, __NR_fchmod,    __NR_fchmodat,  __NR_fchown, __NR_fchownat,
        __NR_utimensat, __NR_setxattr, __NR_lsetxattr, __NR_fsetxattr,
    };
    for (const long call : changes)
    {
        add(BPF_JMP | BPF_JEQ | BPF_K, static_cast<std::uint32_t>(call), 0, 1);
        add(BPF_RET | BPF_K, refuse);
    }
    add(BPF_RET | BPF_K, SECCOMP_RET_ALLOW);
    const sock_fprog filter{.len = static_cast<unsigned short>(program.size()), .filter = program.data()};
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           ::syscall(__NR_seccomp, SECCOMP_SET_MODE_FILTER, 0, &filter) == 0;
}

// No file may grow past `bytes` from here on, for root as for anyone.
bool LimitFileSize(rlim_t bytes)
{
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{.rlim_cur = bytes, .rlim_max = bytes};
    return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

// A mount namespace of this process's own, whose mounts the rest of the machine never sees.
bool OwnMounts()
{
    return ::geteuid() == 0 && ::unshare(CLONE_NEWNS) == 0 &&
           ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

// Confines `folder` for the rest of this process.
Confinement Confine(const std::filesystem::path& folder, Disk disk)
{
    if (disk == Disk::Free)
    {
        return Confinement::None;
    }
    const bool mounts = OwnMounts();
    if (disk == Disk::ReadOnly)
    {
        if (mounts)
        {
            return ::mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
                           ::mount(nullptr, folder.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0
                       ? Confinement::Mount
                       : Confinement::Impossible;
        }
        return RefuseWrites() ? Confinement::Limits : Confinement::Impossible;
    }
    if (!mounts)
    {
        // A full disk takes no byte more; a nearly full one the small files, but not the save's growth.
        return LimitFileSize(disk == Disk::Full ? 1 : std::size_t{16} * 1024) ? Confinement::Limits
                                                                              : Confinement::Impossible;
    }
    // A tmpfs the size of what the folder holds, filled to its last block.
    const std::filesystem::path copy = folder.string() + ".held";
    std::filesystem::remove_all(copy);
    std::filesystem::create_directories(folder);
    std::filesystem::copy(folder, copy, std::filesystem::copy_options::recursive);
    std::uintmax_t held = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(copy))
    {
        held += entry.is_regular_file() ? entry.file_size() : 0;
    }
    const std::string size = "size=" + std::to_string(held + std::size_t{256} * 1024);
    if (::mount("tmpfs", folder.c_str(), "tmpfs", 0, size.c_str()) != 0)
    {
        return Confinement::Impossible;
    }
    std::filesystem::copy(copy, folder, std::filesystem::copy_options::recursive);
    {
        std::ofstream filler(folder / "filler", std::ios::binary);
        const std::string block(4096, '\0');
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size())))
        {
            filler.flush();
        }
    }
    if (disk == Disk::NearlyFull)
    {
        std::filesystem::resize_file(folder / "filler",
                                     std::filesystem::file_size(folder / "filler") - std::uintmax_t{16} * 1024);
    }
    std::filesystem::remove_all(copy);
    return Confinement::Mount;
}

int Play(const std::filesystem::path& folder, const std::vector<std::string>& arguments, bool playOneStage, int pipe)
{
    std::vector<std::string> all{"--data-dir", folder.string(), "--size", "640x1136"};
    all.insert(all.end(), arguments.begin(), arguments.end());
    testing_support::Driver driver(all);
    if (!driver.Started())
    {
        reliability::Tell(pipe, "not started " + driver.Error());
        return 2;
    }
    // A server that never answers is given up after three timeouts of thirty seconds each.
    const bool patient = std::getenv("TESSARY_SLOW") != nullptr;
    for (int frames = 0; frames < (patient ? 200000 : 20000); frames += 10)
    {
        const nlohmann::json state = driver.State();
        if (reliability::BoardWaits(state))
        {
            if (playOneStage)
            {
                reliability::GoodPlayer player(driver);
                for (int step = 0; step < 200 && !engine::World::I().FindObjectOfType<scenes::ClearPopup>(); ++step)
                {
                    player.Step();
                }
            }
            reliability::Tell(pipe, "board " + std::to_string(services::PlayerService::I().CurrentStageNum()));
            return 0;
        }
        // A popup that has stood for a second, with all its texts.
        if (!state["popups"].empty() && frames >= 60)
        {
            driver.Frames(60);
            reliability::Tell(pipe, "popup " + driver.State()["texts"].dump());
            return 0;
        }
        driver.Frames(10);
        // A download runs on the real clock, the frames on the virtual one.
        ::usleep(patient ? 5000 : 1000);
    }
    reliability::Tell(pipe, "stuck " + driver.State().dump());
    return 3;
}

// A start of the game on `folder`, in a child: frames until a board waits (then, if asked, plays that stage
// to its clear) or a popup stands. Tells "board S" or "popup <its texts>", or "stuck" when neither came; then,
// once the game has shut down, "save <verdict> <stage>" as the disk it ran on holds the save.
reliability::ChildOutcome Start(const std::filesystem::path& folder, const std::vector<std::string>& arguments,
                                Disk disk = Disk::Free, bool playOneStage = false)
{
    return reliability::InChild(
        [&](int pipe)
        {
            engine::Log::SetEcho(false);
            // Found before any mount: in a namespace of its own, a chrooted process's link to its program
            // can read as the path outside the chroot.
            std::vector<std::string> all = arguments;
            all.insert(all.end(), {"--share-dir", platform::FindShareDir().string()});
            const Confinement confinement = Confine(folder, disk);
            if (confinement == Confinement::Impossible)
            {
                reliability::Tell(pipe, "cannot confine the disk");
                return 5;
            }
            reliability::Tell(pipe, confinement == Confinement::Mount ? "confined by a mount" : "confined by limits");
            const int code = Play(folder, all, playOneStage, pipe);
            const reliability::Save save = reliability::ReadSave(folder);
            reliability::Tell(pipe, "save " + save.Integrity + " " + std::to_string(save.Stage));
            // What a tmpfs of this process held goes with it: a copy beside the folder, for the next start.
            if (confinement == Confinement::Mount && disk != Disk::ReadOnly)
            {
                const std::filesystem::path after = folder.string() + ".after";
                std::filesystem::remove_all(after);
                std::filesystem::copy(folder, after, std::filesystem::copy_options::recursive);
                std::filesystem::remove(after / "filler");
            }
            return code;
        });
}

std::string Slurp(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

class Faults : public ::testing::Test
{
protected:
    // A data folder whose save stands on stage 2: a first start that played stage 1 to its clear.
    std::filesystem::path Played(const std::string& name)
    {
        std::filesystem::path folder = _root / name;
        if (!std::filesystem::exists(_root / "played"))
        {
            const reliability::ChildOutcome first = Start(_root / "played", {}, Disk::Free, true);
            EXPECT_EQ(first.Told("board"), "2") << ::testing::PrintToString(first.Lines);
        }
        std::filesystem::copy(_root / "played", folder, std::filesystem::copy_options::recursive);
        return folder;
    }

    testing_support::ScratchFolder _scratch{"faults"};
    const std::filesystem::path& _root = _scratch.Path();
};

// The popup's texts hold both `title` and `description`.
::testing::AssertionResult Says(const reliability::ChildOutcome& outcome, std::string_view title,
                                std::string_view description)
{
    const std::string told = outcome.Told("popup");
    const nlohmann::json texts = nlohmann::json::parse(told.empty() ? "[]" : told);
    for (const std::string_view text : {title, description})
    {
        if (std::find(texts.begin(), texts.end(), std::string(text)) == texts.end())
        {
            return ::testing::AssertionFailure()
                   << "no \"" << text << "\" in " << ::testing::PrintToString(outcome.Lines);
        }
    }
    return ::testing::AssertionSuccess();
}

TEST_F(Faults, AMasterServerThatFailsBelowHttpEndsTheFirstStartOnTheNetworkPopupAndTheNextStartRecovers)
{
    struct Case
    {
        std::string Name;
        BadServer::Way Way;
    };
    std::vector<Case> cases = {
        {"drops the connection", BadServer::Way::Drop},
        {"answers with garbage", BadServer::Way::Garbage},
        {"redirects to itself", BadServer::Way::RedirectLoop},
    };
    // The request's timeout is thirty seconds of real time, and a download tries three times.
    if (std::getenv("TESSARY_SLOW"))
    {
        cases.push_back({"never answers", BadServer::Way::Stall});
    }
    reliability::SheetsFromTheSource();
    const reliability::ServerProcess<data_tests::MasterServer> good;
    for (const Case& fault : cases)
    {
        SCOPED_TRACE(fault.Name);
        const std::filesystem::path folder = _root / ("server-" + std::to_string(static_cast<int>(fault.Way)));
        {
            const reliability::ServerProcess<BadServer> bad(fault.Way);
            const reliability::ChildOutcome failed = Start(folder, {"--master-url", bad.Url()});
            EXPECT_TRUE(Says(failed, GlobalWord::FailDownloadMasterdataTitle, GlobalWord::FailDownloadMasterdataWord));
        }
        const reliability::ChildOutcome recovered = Start(folder, {"--master-url", good.Url()});
        EXPECT_EQ(recovered.Told("board"), "1") << ::testing::PrintToString(recovered.Lines);
    }
}

TEST_F(Faults, ASaveThatCannotBeOpenedStopsTheBootOnItsPopupAndKeepsEveryByte)
{
    struct Case
    {
        std::string Name;
        std::function<void(const std::filesystem::path&)> Spoil;
        std::string_view Description;
    };
    const std::vector<Case> cases = {
        {"truncated",
         [](const std::filesystem::path& folder)
         { std::filesystem::resize_file(folder / "tmp.png", std::filesystem::file_size(folder / "tmp.png") / 2); },
         GlobalWord::SaveUnreadableDesc},
        {"corrupted",
         [](const std::filesystem::path& folder)
         {
             std::fstream file(folder / "tmp.png", std::ios::in | std::ios::out | std::ios::binary);
             file.seekp(9000);
             file.write(std::string(64, '\x33').data(), 64);
         },
         GlobalWord::SaveUnreadableDesc},
        {"under another key",
         [](const std::filesystem::path& folder)
         {
             std::string error;
             const std::string other = *platform::KeyFile::MakeDatabaseKey(error);
             std::filesystem::remove(folder / "Data.bytes");
             platform::KeyFile::Install(R"({"DBKey":")" + other + R"("})", folder / "Data.bytes", error);
         },
         GlobalWord::SaveUnreadableDesc},
        {"without its key", [](const std::filesystem::path& folder) { std::filesystem::remove(folder / "Data.bytes"); },
         GlobalWord::SaveUnreadableDesc},
    };
    for (const Case& fault : cases)
    {
        SCOPED_TRACE(fault.Name);
        const std::filesystem::path folder = Played("save-" + fault.Name);
        fault.Spoil(folder);
        const std::string before = Slurp(folder / "tmp.png");
        const reliability::ChildOutcome outcome = Start(folder, {});
        EXPECT_TRUE(Says(outcome, GlobalWord::FailDownloadMasterdataTitle, fault.Description));
        EXPECT_TRUE(Slurp(folder / "tmp.png") == before) << "the save was changed";
    }
}

TEST_F(Faults, AFullOrReadOnlyDiskIsSaidAndKeepsWhatWasStored)
{
    struct Case
    {
        std::string Name;
        Disk Confined;
        bool Played;      // on a save that stands on stage 2, else on a first start
        bool StartsAtAll; // the folder can be claimed, so the game gets as far as a board or a popup
    };
    const std::vector<Case> cases = {
        {"full, on a save", Disk::Full, true, false},
        {"nearly full, on a save", Disk::NearlyFull, true, true},
        {"read-only, on a save", Disk::ReadOnly, true, false},
        {"full, on a first start", Disk::Full, false, false},
        {"nearly full, on a first start", Disk::NearlyFull, false, true},
    };
    for (const Case& fault : cases)
    {
        SCOPED_TRACE(fault.Name);
        const std::string name = "disk-" + std::to_string(&fault - cases.data());
        const std::filesystem::path folder = fault.Played ? Played(name) : _root / name;
        const reliability::ChildOutcome outcome = Start(folder, {}, fault.Confined, true);
        if (outcome.Exit == 5)
        {
            GTEST_SKIP() << "this machine lets the test neither mount nor filter system calls";
        }
        EXPECT_EQ(outcome.Signal, 0);
        if (fault.StartsAtAll)
        {
            EXPECT_TRUE(!outcome.Told("board").empty() || !outcome.Told("popup").empty())
                << ::testing::PrintToString(outcome.Lines);
        }
        else
        {
            // One line that says why: the folder, and the system's reason.
            EXPECT_NE(outcome.Told("not").find("is not writable: "), std::string::npos)
                << ::testing::PrintToString(outcome.Lines);
        }
        // As the confined disk held it when the game had shut down: sound, and no progress lost.
        const std::string save = outcome.Told("save");
        if (fault.Played)
        {
            EXPECT_TRUE(save == "ok 2" || save == "ok 3") << save;
        }
        else
        {
            EXPECT_TRUE(save == "no save 0" || save.starts_with("ok ")) << save;
        }
        // With room again, the game goes on from what was stored.
        const std::filesystem::path after = folder.string() + ".after";
        const std::string board = Start(std::filesystem::exists(after) ? after : folder, {}).Told("board");
        EXPECT_EQ(board, fault.Played ? (save == "ok 3" ? "3" : "2") : "1");
    }
}

} // namespace
