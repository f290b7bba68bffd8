// The body of a test's forked child. The child is a copy of the test, gtest and all: left to itself, an
// exception or a failed check in it would carry on through the rest of the test body and print results of
// its own, as if it were the test. Here it ends where its body ends, whatever happens, and says what failed
// on a descriptor the parent reads.
#pragma once

#include <exception>
#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

namespace testing_support
{

// Exit codes of a child whose body did not return by itself.
inline constexpr int ChildThrew = 70;
inline constexpr int ChildFailedACheck = 71;

// Writes "failed FILE:LINE: MESSAGE" for each failed check to a descriptor, and nothing else.
class ChildFailures : public ::testing::EmptyTestEventListener
{
public:
    explicit ChildFailures(int descriptor)
        : _descriptor(descriptor)
    {
    }

    void OnTestPartResult(const ::testing::TestPartResult& result) override
    {
        if (!result.failed())
        {
            return;
        }
        ++_count;
        std::string line = std::string("failed ") + (result.file_name() ? result.file_name() : "?") + ":" +
                           std::to_string(result.line_number()) + ": " + result.summary();
        for (char& c : line)
        {
            c = c == '\n' ? ' ' : c;
        }
        line += '\n';
        [[maybe_unused]] const ssize_t written = ::write(_descriptor, line.data(), line.size());
    }

    int Count() const { return _count; }

private:
    int _descriptor;
    int _count = 0;
};

// Call in the child straight after fork(). Runs `body` and ends the process with its value; a check that
// failed in it is written to `report` and makes the exit code ChildFailedACheck if the body returned 0; an
// exception is written there too and ends it with ChildThrew. Never returns.
[[noreturn]] inline void EndChild(const std::function<int()>& body, int report = STDERR_FILENO)
{
    ::testing::TestEventListeners& listeners = ::testing::UnitTest::GetInstance()->listeners();
    delete listeners.Release(listeners.default_result_printer());
    delete listeners.Release(listeners.default_xml_generator());
    auto* failures = new ChildFailures(report);
    listeners.Append(failures);
    int code = ChildThrew;
    try
    {
        code = body();
    }
    catch (const std::exception& error)
    {
        const std::string line = std::string("failed exception: ") + error.what() + "\n";
        [[maybe_unused]] const ssize_t written = ::write(report, line.data(), line.size());
    }
    catch (...)
    {
        const std::string line = "failed exception of an unknown type\n";
        [[maybe_unused]] const ssize_t written = ::write(report, line.data(), line.size());
    }
    if (code == 0 && failures->Count() > 0)
    {
        code = ChildFailedACheck;
    }
    ::_exit(code);
}

} // namespace testing_support
