// The engine log: every line of the game goes through here, to standard error and to any listener.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine
{

enum class LogChannel
{
    Info,
    Warning,
    Error,
};

namespace Log
{
void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);
void Write(LogChannel channel, std::string_view message);

// Error lines and caught exceptions so far; the test driver reports it.
int ErrorCount();

// Called for every line after it is written; one listener, replaced by the next call (the debug log bar,
// the test driver). An empty function removes it.
void SetListener(std::function<void(LogChannel, std::string_view)> listener);

// Lines go to standard error unless switched off (benchmarks, fuzzers). The game's texts carry their colour
// tags (<color=red>...</color>): on a terminal they are shown as its colours, elsewhere they are dropped.
// Listeners and the error count see every line as it was written.
void SetEcho(bool on);

// A line as standard error shows it: the tags as terminal colour codes when `terminal`, else removed.
std::string Echoed(std::string_view message, bool terminal);

// Logs an exception caught at a boundary (hook, handler, tween callback, routine) and counts it as an error.
void CaughtException(std::string_view where, std::exception_ptr error);
} // namespace Log

// Runs a call at one of those boundaries: an exception is logged and ends that call alone.
template <class F>
void Guarded(std::string_view where, F&& call)
{
    try
    {
        call();
    }
    catch (...)
    {
        Log::CaughtException(where, std::current_exception());
    }
}

} // namespace engine
