// Which consents the game asks for, and the mails about the player's data. Whether the device is in the
// region whose law requires consent is decided once, when the service is first used, from the device's
// time-zone id; a change of zone counts from the next start.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/tables/game/GdprPartnerLinkDAO.h"
#include "framework/Singleton.h"

namespace services
{

class GDPRService : public framework::Singleton<GDPRService>
{
public:
    GDPRService();

    bool IsGDPRTimeZone() const { return _isGDPRTimeZone; }
    // Matches the device's zone id against the list, exactly: aliases and other spellings of a listed zone
    // are outside. A zone that cannot be read counts as outside.
    void InitIsGDPRTimeZone();

    // The rows of gdpr_partner_link in table order, as the master data hold them now.
    std::vector<data::game::GdprPartnerLinkDTO> GetGDPRPartnerLinks() const;

    void OpenContactUsMailer();
    void OpenDeleteAllMyDataMailer();
    // Fills the body's {os_name}, {app_version}, {model} and {idfa}, in that order, then opens a mailto link
    // with the subject and body percent-encoded. The address goes in as it is.
    void OpenMailer(std::string_view mailAdress, std::string_view subject, std::string_view body);
    // The advertising id; empty where the platform has none.
    std::string GetIDFA() const;

    // Every byte but the unreserved letters, digits, "-", ".", "_" and "~" as "%XX".
    static std::string EscapeDataString(std::string_view text);

private:
    std::vector<std::string> _gdprTimeZoneNames;
    bool _isGDPRTimeZone = false;
};

} // namespace services
