/*
 * Builds two in-game popups in code and registers each builder under its popup name. Both follow
 * the same path: a popup root, a dim over the screen, a panel with its controls, and a popup
 * component on the root whose fields are pointed at those controls. Several fields may share one
 * label, so writing through one of them changes what the others show.
 */
#include "content/InGamePopupTemplates.h"

#include <string>

#include "content/InGameTemplates.h"
#include "content/Kit.h"
#include "content/Popups.h"
#include "content/Theme.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RoundedRect.h"
#include "engine/ui/UiGroup.h"
#include "framework/popups/Popup.h"
#include "scenes/popups/InGamePopups.h"

namespace content
{
namespace
{
// Places a button by its offset from the parent's bottom centre, where a positive y moves it up.
engine::Button& PlaceButton(engine::SceneObject& parent, const std::string& name, const std::string& caption,
                            glm::vec2 size, glm::vec2 at, uint32_t face, uint32_t lip)
{
    engine::Button& button = Kit::MakeButton(parent, name, caption, size, face, lip);
    button.Object().GetComponent<engine::UiRect>()->Pin({0.5f, 0}, size, at);
    return button;
}

engine::SceneObject& BuildStageSpecialChoicePopup(engine::SceneObject* parent)
{
    engine::UiRect& root = PopupRoot(parent, "StageSpecialChoicePopup");
    engine::SceneObject& object = root.Object();
    Kit::MakeDim(object, "Dim", 0.62f);
    engine::UiRect& panel = Kit::MakePanel(object, "Panel", {570, 620});
    auto& popup = object.AddComponent<scenes::StageSpecialChoicePopup>();

    // A star over a gold ribbon, and the offer on the ribbon.
    engine::UiRect& star = engine::UiRect::Create(panel.Object(), "Star");
    // Raised 70 units so that the star sticks out over the panel's top edge.
    star.Pin({0.5f, 1}, {150, 150}, {0, 70});
    auto& starDisc = star.Object().AddComponent<engine::RoundedRect>();
    // Half of the 150-unit side, which turns the square into a disc.
    starDisc.Radius = 75;
    starDisc.Color = engine::Rgb(Theme::SkinPurple);
    starDisc.BorderWidth = 10;
    starDisc.BorderColor = engine::Rgb(Theme::Gold);
    MakeIcon(star.Object(), "star", 96).Color = engine::Rgb(Theme::Gold);

    engine::UiRect& bannerRect = engine::UiRect::Create(panel.Object(), "DescriptionBanner");
    // Wider than the 570-unit panel by 40, so the ribbon stands out 20 units on each side.
    bannerRect.Pin({0.5f, 1}, {610, 220}, {0, -110});
    auto& banner = bannerRect.Object().AddComponent<engine::Image>();
    // A horizontal fill lets the ribbon be drawn in part, from none of its width to all of it, by
    // the image's fill amount.
    banner.Mode = engine::ImageMode::Filled;
    banner.Fill = engine::FillMethod::Horizontal;
    banner.Color = engine::Rgb(Theme::SkinPurple);
    engine::UiRect& description = Kit::MakeLabel(bannerRect.Object(), "Description", "", Theme::HeadingSize * 0.85f);
    description.Stretch(36, 16, 36, 16);
    Kit::LabelOf(description).AutoSize = true;
    popup._descriptionBanner = banner;
    // Both description fields get the same label; the text written last is the one that shows.
    popup._specialStageDescription = Kit::LabelOf(description);
    popup._description = Kit::LabelOf(description);

    // The caption is left empty here, as is the one of the other button; the popup's text fields
    // below are the way to set them.
    engine::Button& yes =
        PlaceButton(panel.Object(), "yesBtn", "", {340, 120}, {0, 150}, Theme::ButtonGreen, Theme::ButtonGreenLip);
    Kit::CaptionOf(yes).FontSize = Theme::TitleSize * 0.75f;
    engine::UiRect& cancel = engine::UiRect::Create(panel.Object(), "CancelGroup");
    cancel.Pin({0.5f, 0}, {280, 100}, {0, 34});
    // The group wraps only the refusing button, apart from the accepting one. Its rectangle ends
    // 134 units above the panel's bottom, 16 below the accepting button.
    popup._cancelButtonCanvasGroup = cancel.Object().AddComponent<engine::UiGroup>();
    engine::Button& no =
        Kit::MakeButton(cancel.Object(), "noBtn", "", {260, 90}, Theme::ButtonBlue, Theme::ButtonBlueLip);
    Kit::CaptionOf(no).FontSize = Theme::BodySize;
    popup._yesBtn = yes;
    popup._noBtn = no;
    popup._yesTxt = Kit::CaptionOf(yes);
    popup._noTxt = Kit::CaptionOf(no);
    // The same two captions again under a second pair of fields, so either pair reaches the same
    // text.
    popup._yesButtonText = Kit::CaptionOf(yes);
    popup._noButtonText = Kit::CaptionOf(no);
    return object;
}

// Asks a question over two buttons side by side. The question's label starts empty and is reached
// through the popup's field.
engine::SceneObject& BuildAskGoToHomePopup(engine::SceneObject* parent)
{
    engine::UiRect& root = PopupRoot(parent, "AskGoToHomePopup");
    engine::SceneObject& object = root.Object();
    Kit::MakeDim(object, "Dim");
    engine::UiRect& panel = Kit::MakePanel(object, "Panel", {560, 480});
    auto& popup = object.AddComponent<scenes::AskGoToHomePopup>();
    engine::UiRect& ask = Kit::MakeLabel(panel.Object(), "AskText", "", Theme::HeadingSize * 0.8f, Theme::Ink);
    ask.Pin({0.5f, 1}, {480, 200}, {0, -50});
    Kit::LabelOf(ask).AutoSize = true;
    popup._askText = Kit::LabelOf(ask);

    // The two offsets mirror each other: at 128 from the centre and 230 wide, each button ends 13
    // units from the middle, which leaves 26 between them. Only this one has a caption from the
    // start.
    engine::Button& no =
        PlaceButton(panel.Object(), "noBtn", "Stay", {230, 110}, {-128, 50}, Theme::ButtonBlue, Theme::ButtonBlueLip);
    engine::Button& yes =
        PlaceButton(panel.Object(), "yesBtn", "", {230, 110}, {128, 50}, Theme::ButtonOrange, Theme::ButtonOrangeLip);
    popup._yesBtn = yes;
    popup._noBtn = no;
    popup._yesTxt = Kit::CaptionOf(yes);
    popup._noTxt = Kit::CaptionOf(no);
    // A second way to the accepting button's caption, not a label of its own.
    popup._confirmText = Kit::CaptionOf(yes);
    return object;
}

} // namespace

// Hands over the builder functions without calling them. A new popup needs its line here as well
// as its builder.
void RegisterInGamePopupTemplates()
{
    Kit::RegisterPopup(framework::Popup::StageSpecialChoicePopup, BuildStageSpecialChoicePopup);
    Kit::RegisterPopup(framework::Popup::AskGoToHomePopup, BuildAskGoToHomePopup);
}

} // namespace content
