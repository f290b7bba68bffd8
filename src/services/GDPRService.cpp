/*
 * Decides from a fixed list of zone ids whether the device counts as inside the consent region,
 * and prepares the mails about the player's data. The constructor fills the list and runs the
 * check, so the answer is ready before a caller can ask. Both mail methods take their texts from
 * WordService and meet in OpenMailer, which completes the body and opens the link.
 */
#include "services/GDPRService.h"

#include <algorithm>
#include <exception>

#include "data/models/DBModel.h"
#include "engine/Log.h"
#include "framework/LKApplication.h"
#include "services/WordService.h"
#include "services/native/CommonNativePlugin.h"

namespace services
{
namespace
{
// Replaces every occurrence in place, from left to right. The search resumes behind the inserted
// value, so a value containing its own placeholder cannot loop: in "a{b}{b}" with "xy" for "{b}",
// the first match is at 1, the search resumes at 3, and the result is "axyxy". The placeholder
// must not be empty, because an empty one matches at every position.
void ReplaceAll(std::string& text, std::string_view placeholder, std::string_view value)
{
    for (size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size()))
    {
        text.replace(at, placeholder.size(), value);
    }
}
} // namespace

// The list has to be complete before the body runs, because InitIsGDPRTimeZone searches it. Some
// entries lie outside "Europe/", such as "Asia/Nicosia" and "Africa/Ceuta", so a test of the
// prefix could not replace it.
GDPRService::GDPRService()
    : _gdprTimeZoneNames{
          "Europe/Vienna",    "Europe/Brussels",   "Europe/Sofia",      "Europe/Zagreb",      "Asia/Famagusta",
          "Asia/Nicosia",     "Europe/Prague",     "Europe/Copenhagen", "Europe/Tallinn",     "Europe/Helsinki",
          "Europe/Paris",     "Europe/Berlin",     "Europe/Athens",     "Europe/Budapest",    "Europe/Dublin",
          "Europe/Rome",      "Europe/Riga",       "Europe/Vilnius",    "Europe/Luxembourg",  "Europe/Malta",
          "Europe/Amsterdam", "Europe/Warsaw",     "Europe/Lisbon",     "Atlantic/Azores",    "Atlantic/Madeira",
          "Europe/Bucharest", "Europe/Bratislava", "Europe/Ljubljana",  "Europe/Madrid",      "Atlantic/Canary",
          "Africa/Ceuta",     "Europe/Stockholm",  "Europe/Vaduz",      "Atlantic/Reykjavik", "Europe/Oslo",
          "Europe/London",    "Europe/Zurich"}
{
    InitIsGDPRTimeZone();
}

void GDPRService::InitIsGDPRTimeZone()
{
    std::string id;
    // The constructor calls this method, so an exception that escaped here would keep the service
    // from being created.
    try
    {
        id = CommonNativePlugin::GetTimeZoneNeme();
    }
    catch (const std::exception& error)
    {
        engine::Log::Error(std::string("the time zone could not be read: ") + error.what());
        _isGDPRTimeZone = false;
        return;
    }
    engine::Log::Info("timeZoneName[" + id + "]");
    _isGDPRTimeZone = std::find(_gdprTimeZoneNames.begin(), _gdprTimeZoneNames.end(), id) != _gdprTimeZoneNames.end();
}

std::vector<data::game::GdprPartnerLinkDTO> GDPRService::GetGDPRPartnerLinks() const
{
    return data::DBModel::I().Game.GdprPartnerLink.Values();
}

void GDPRService::OpenContactUsMailer()
{
    WordService& words = WordService::I();
    const std::string address = words.GetWord("cs_mail_adress");
    const std::string subject = words.GetWord("cs_mail_subject");
    const std::string body = words.GetWord("cs_mail_body");
    OpenMailer(address, subject, body);
}

void GDPRService::OpenDeleteAllMyDataMailer()
{
    WordService& words = WordService::I();
    const std::string address = words.GetWord("delete_all_my_data_mail_adress");
    const std::string subject = words.GetWord("delete_all_my_data_mail_subject");
    const std::string body = words.GetWord("delete_all_my_data_mail_body");
    OpenMailer(address, subject, body);
}

void GDPRService::OpenMailer(std::string_view mailAdress, std::string_view subject, std::string_view body)
{
    // The placeholders and their values differ in length, so the filling works on an own copy of
    // the body.
    std::string filled(body);
    // Each pass also searches the values put in by earlier ones: an operating system name
    // containing "{model}" would have that part filled as well.
    ReplaceAll(filled, "{os_name}", framework::LKApplication::Device().OperatingSystem());
    ReplaceAll(filled, "{app_version}", framework::LKApplication::Version());
    ReplaceAll(filled, "{model}", framework::LKApplication::Device().Model());
    ReplaceAll(filled, "{idfa}", CommonNativePlugin::GetAndroidADID());
    // Escaping follows the filling so that the inserted values are covered too: an "&" in the
    // model name becomes "%26" and does not end the body parameter.
    framework::LKApplication::OpenURL("mailto:" + std::string(mailAdress) + "?subject=" + EscapeDataString(subject) +
                                      "&body=" + EscapeDataString(filled));
}

std::string GDPRService::GetIDFA() const
{
    return CommonNativePlugin::GetAndroidADID();
}

std::string GDPRService::EscapeDataString(std::string_view text)
{
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text)
    {
        // Where char is signed, a byte such as 0xE3 would be negative, and the shift below would
        // index outside Hex.
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                                (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' ||
                                byte == '~';
        if (unreserved)
        {
            escaped += c;
        }
        else
        {
            escaped += '%';
            // The high four bits come first: a space, 0x20, becomes "%20". Text is escaped byte by
            // byte, so a three-byte UTF-8 character takes nine characters.
            escaped += Hex[byte >> 4];
            escaped += Hex[byte & 0x0f];
        }
    }
    return escaped;
}

} // namespace services
