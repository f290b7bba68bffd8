// The kinds of popup, which key their templates under "Prefabs/Popup".
#pragma once

#include <string_view>

namespace framework
{

enum class Popup
{
    Common = 0,
    ClearPopup = 1,
    NormalSkinPopup = 2,
    SpecialSkinPopup = 3,
    SelectBoxPopup = 4,
    ItemPopup = 5,
    ConfirmationOfTermsPopup = 6,
    ConfigPopup = 7,
    GDPRConfigPopup = 8,
    StageSpecialChoicePopup = 9,
    AskGoToHomePopup = 10,
    Loading = 12,
    LogBarPopup = 13,
    ContinuePopup = 14,
    RaceStartPopup = 15,
    RaceResultPopup = 16,
    RaceRankingPopup = 17,
};

// The template path of a kind under "Prefabs/Popup"; empty for a value that names no kind.
std::string_view PopupPath(Popup type);

} // namespace framework
