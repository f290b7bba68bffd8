/*
 * Writes each attribution call straight to the shared journal, keeping nothing itself.
 */
#include "platform/sdk/Attribution.h"

namespace platform::sdk
{

DesktopAttribution::DesktopAttribution(std::shared_ptr<Journal> journal)
    : _journal(std::move(journal))
{
}

void DesktopAttribution::Connect(std::string_view apiKey)
{
    // A boolean passes the journal's withholding, which replaces only text, so "hasKey" stays
    // readable.
    _journal->Write("attribution", "connect", {{"hasKey", !apiKey.empty()}});
}

void DesktopAttribution::Event(std::string_view name)
{
    _journal->WriteValue("attribution", "event", name);
}

void DesktopAttribution::AdRevenue(const AdImpression& impression)
{
    // Shorter than the analytics record: neither unit nor placement is written.
    _journal->Write("attribution", "adRevenue",
                    {{"format", impression.Format},
                     {"network", impression.Network},
                     {"revenue", impression.Revenue},
                     {"currency", impression.Currency}});
}

} // namespace platform::sdk
