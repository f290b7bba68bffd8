/*
 * Passes each crash report call to the shared journal as a line of its own; nothing is held back
 * for a later report.
 */
#include "platform/sdk/CrashReports.h"

namespace platform::sdk
{

DesktopCrashReports::DesktopCrashReports(std::shared_ptr<Journal> journal)
    : _journal(std::move(journal))
{
}

void DesktopCrashReports::Start()
{
    _journal->Write("crashReports", "start");
}

void DesktopCrashReports::Log(std::string_view message)
{
    _journal->WriteValue("crashReports", "log", message);
}

void DesktopCrashReports::RecordException(std::string_view message)
{
    _journal->WriteValue("crashReports", "exception", message);
}

void DesktopCrashReports::TestCrash()
{
    // Returns normally, so callers must expect the code after it to run.
    _journal->Write("crashReports", "testCrash");
}

} // namespace platform::sdk
