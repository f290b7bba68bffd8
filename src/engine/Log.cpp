/*
 * Sends a log line to standard error and then to the listener, counting errors on the way. Info,
 * Warning, Error and CaughtException all end in Write, which works on the counter, echo switch and
 * listener kept in this namespace. Only the echoed text goes through Echoed; the listener gets the
 * message with its tags.
 */
#include "engine/Log.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/ui/RichText.h"

namespace engine::Log
{
namespace
{
int errors = 0;
bool echo = true;
std::function<void(LogChannel, std::string_view)> listener;

// What a line outside any colour tag is given; no tag names it.
constexpr glm::vec4 Uncoloured{-1, -1, -1, -1};

// Clamps before scaling, so 1.7 gives 255; 0.5 becomes 127.5 and rounds to 128.
int Channel(float value)
{
    return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
}
} // namespace

std::string Echoed(std::string_view message, bool terminal)
{
    if (!terminal)
    {
        return StripRichText(message);
    }
    std::string shown;
    for (const TextRun& run : ParseRichText(message, 1, Uncoloured))
    {
        if (run.Color == Uncoloured)
        {
            shown += EncodeUtf8(run.Text);
            continue;
        }
        // A 24-bit foreground colour code, reset after the run so that it does not colour what
        // follows: (1, 0, 0) starts with 38;2;255;0;0.
        shown += fmt::format("\x1b[38;2;{};{};{}m{}\x1b[0m", Channel(run.Color.r), Channel(run.Color.g),
                             Channel(run.Color.b), EncodeUtf8(run.Text));
    }
    return shown;
}

void Write(LogChannel channel, std::string_view message)
{
    if (channel == LogChannel::Error)
    {
        ++errors;
    }
    if (echo)
    {
        // Asked once, at the first echoed line, and kept for the rest of the process.
        static const bool terminal = ::isatty(STDERR_FILENO) == 1;
        const char* tag = channel == LogChannel::Error ? "E " : channel == LogChannel::Warning ? "W " : "I ";
        const std::string shown = Echoed(message, terminal);
        std::fputs(tag, stderr);
        std::fwrite(shown.data(), 1, shown.size(), stderr);
        std::fputc('\n', stderr);
    }
    if (listener)
    {
        // A copy, so that a listener may replace itself.
        auto current = listener;
        current(channel, message);
    }
}

void Info(std::string_view message)
{
    Write(LogChannel::Info, message);
}
void Warning(std::string_view message)
{
    Write(LogChannel::Warning, message);
}
void Error(std::string_view message)
{
    Write(LogChannel::Error, message);
}
int ErrorCount()
{
    return errors;
}
void SetListener(std::function<void(LogChannel, std::string_view)> newListener)
{
    listener = std::move(newListener);
}
void SetEcho(bool on)
{
    echo = on;
}

// Rethrows to learn the exception's type, so `error` must not be null. Anything not derived from
// std::exception is logged as "unknown exception".
void CaughtException(std::string_view where, std::exception_ptr error)
{
    std::string what = "unknown exception";
    try
    {
        std::rethrow_exception(std::move(error));
    }
    catch (const std::exception& e)
    {
        what = e.what();
    }
    catch (...)
    {
    }
    Error(fmt::format("exception in {}: {}", where, what));
}

} // namespace engine::Log
