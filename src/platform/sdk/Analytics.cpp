/*
 * Turns each analytics call into one journal line at once, with no state beyond the shared
 * journal.
 */
#include "platform/sdk/Analytics.h"

namespace platform::sdk
{

DesktopAnalytics::DesktopAnalytics(std::shared_ptr<Journal> journal)
    : _journal(std::move(journal))
{
}

void DesktopAnalytics::Start()
{
    _journal->Write("analytics", "start");
}

void DesktopAnalytics::DesignEvent(std::string_view name)
{
    _journal->WriteValue("analytics", "event", name);
}

void DesktopAnalytics::DesignEvent(std::string_view name, double value)
{
    // The name stays under "value", as in the overload without a number, so both kinds of event
    // are found by the same field; the number goes under "amount".
    _journal->Write("analytics", "event", {{"value", name}, {"amount", value}});
}

void DesktopAnalytics::SetCustomDimension(int slot, std::string_view value)
{
    _journal->Write("analytics", "customDimension", {{"slot", slot}, {"value", value}});
}

void DesktopAnalytics::AdRevenue(const AdImpression& impression)
{
    // Placement is not among the fields written.
    _journal->Write("analytics", "adRevenue",
                    {{"format", impression.Format},
                     {"unit", impression.UnitId},
                     {"network", impression.Network},
                     {"revenue", impression.Revenue},
                     {"currency", impression.Currency}});
}

} // namespace platform::sdk
