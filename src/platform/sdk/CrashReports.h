// Crash reports: breadcrumbs, caught exceptions, and the test reports of the debug menu. The desktop
// version journals each call; its test crash is journalled too and the game carries on.
#pragma once

#include <memory>
#include <string_view>

#include "platform/sdk/Journal.h"

namespace platform::sdk
{

class CrashReports
{
public:
    virtual ~CrashReports() = default;

    virtual void Start() = 0;
    // A line that goes with the next report.
    virtual void Log(std::string_view message) = 0;
    // An exception that was caught and survived, sent as a report of its own.
    virtual void RecordException(std::string_view message) = 0;
    // Ends the process the way a crash would, so that the report path can be seen working.
    virtual void TestCrash() = 0;
};

class DesktopCrashReports final : public CrashReports
{
public:
    explicit DesktopCrashReports(std::shared_ptr<Journal> journal);

    void Start() override;
    void Log(std::string_view message) override;
    void RecordException(std::string_view message) override;
    // Journalled only: on the desktop a crash would take the session down and report to no one.
    void TestCrash() override;

private:
    std::shared_ptr<Journal> _journal;
};

} // namespace platform::sdk
