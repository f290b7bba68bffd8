#include "engine/Log.h"

#include <cstdio>
#include <exception>
#include <stdexcept>

#include <fmt/format.h>

namespace engine::Log
{
namespace
{
int errors = 0;
bool echo = true;
std::function<void(LogChannel, std::string_view)> listener;
} // namespace

void Write(LogChannel channel, std::string_view message)
{
    if (channel == LogChannel::Error)
    {
        ++errors;
    }
    if (echo)
    {
        const char* tag = channel == LogChannel::Error ? "E " : channel == LogChannel::Warning ? "W " : "I ";
        std::fputs(tag, stderr);
        std::fwrite(message.data(), 1, message.size(), stderr);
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
