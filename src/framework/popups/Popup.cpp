/*
 * Turns a popup kind into its template path through one lookup table; the keys are the enum
 * values, so their numbers and gaps do not matter here.
 */
#include "framework/popups/Popup.h"

#include <map>

namespace framework
{

std::string_view PopupPath(Popup type)
{
    // Built once, on the first call. The views point at string literals, so a returned path stays
    // valid for the whole run.
    static const std::map<Popup, std::string_view> paths = {
        {Popup::Common, "CmnPopup"},
        {Popup::ClearPopup, "ClearPopup"},
        {Popup::NormalSkinPopup, "NormalSkinPopup"},
        {Popup::SpecialSkinPopup, "SpecialSkinPopup"},
        {Popup::SelectBoxPopup, "SelectBoxPopup"},
        {Popup::ItemPopup, "ItemPopup"},
        {Popup::ConfirmationOfTermsPopup, "GDPR/ConfirmationOfTermsPopup"},
        {Popup::ConfigPopup, "GDPR/ConfigPopup"},
        {Popup::GDPRConfigPopup, "GDPR/GDPRConfigPopup"},
        {Popup::StageSpecialChoicePopup, "StageSpecialChoicePopup"},
        {Popup::AskGoToHomePopup, "AskGoToHomePopup"},
        {Popup::Loading, "LoadingPopup"},
        {Popup::LogBarPopup, "LogBarPopup"},
        {Popup::ContinuePopup, "ContinuePopup"},
        {Popup::RaceStartPopup, "Race/RaceStartPopup"},
        {Popup::RaceResultPopup, "Race/RaceResultPopup"},
        {Popup::RaceRankingPopup, "Race/RaceRankingPopup"},
    };
    auto found = paths.find(type);
    // A kind without a row gives an empty view, so a new enum value needs a row here too.
    return found == paths.end() ? std::string_view() : found->second;
}

} // namespace framework
