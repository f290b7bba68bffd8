/*
 * Builds the settings popup, the data consent popup with its partner rows, and the terms popup,
 * all as trees of UI nodes made in code. Each popup builder starts from PopupRoot, lays a dim and
 * a cream panel on it, adds the popup's component and then stores the controls in that component's
 * fields, which are the link between layout and behaviour. Small helpers make the repeated parts:
 * ink labels, link buttons, the corner cross and the switches. Nothing is built until a registered
 * builder is called; the function at the end registers the popups by id and the partner row by a
 * resource path.
 */
#include "content/SettingsTemplates.h"

#include <string>

#include "content/InGameTemplates.h"
#include "content/Kit.h"
#include "content/Popups.h"
#include "content/Theme.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RoundedRect.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiGroup.h"
#include "framework/popups/Popup.h"
#include "scenes/popups/ConfigPopup.h"
#include "scenes/popups/ConfirmationOfTermsPopup.h"
#include "scenes/popups/GDPRConfigPopup.h"
#include "scenes/popups/PartnerLinkCell.h"

namespace content
{
namespace
{
constexpr uint32_t LinkFace = 0xF6E6C8;
// Used at two strengths: see-through for the mask over a switch that is off, and solid for the tag
// with the word.
constexpr uint32_t OffShade = 0x2A2140;

// Dereferences without a check, so it is meant for buttons that carry a UiRect on their own
// object, as those from Kit::MakeButton do here.
engine::UiRect& RectOf(engine::Button& button)
{
    return *button.Object().GetComponent<engine::UiRect>();
}

// A label in ink on the cream panel, wrapped and shrunk to fit.
engine::UiRect& InkLabel(engine::SceneObject& parent, const std::string& name, const std::string& text, float size)
{
    engine::UiRect& rect = Kit::MakeLabel(parent, name, text, size, Theme::Ink);
    Kit::LabelOf(rect).AutoSize = true;
    return rect;
}

engine::Button& CloseButton(engine::SceneObject& panel)
{
    engine::Button& close = Kit::MakeButton(panel, "closeBtn", "×", {96, 96}, Theme::ButtonBlue, Theme::ButtonBlueLip);
    // Stands out 18 beyond the panel's top right corner on both sides.
    RectOf(close).Pin({1, 1}, {96, 96}, {18, 18});
    return close;
}

// A link-coloured button for lists on the cream panel: a pale face with ink text.
engine::Button& LinkButton(engine::SceneObject& parent, const std::string& name, const std::string& caption,
                           glm::vec2 size)
{
    // Kit::MakeButton takes only the colours of the face and the lip, so the caption's colour,
    // shadow and size are changed afterwards. A caller that wants another text size has to set it
    // after this call, as the partner row does.
    engine::Button& button = Kit::MakeButton(parent, name, caption, size, LinkFace, Theme::CreamShade);
    engine::Label& text = Kit::CaptionOf(button);
    text.Color = engine::Rgb(Theme::Ink);
    text.Shadow = {};
    text.FontSize = Theme::BodySize;
    return button;
}

// A sliding switch: a grey track with its knob on the left, covered while on by a green track with the
// knob on the right.
engine::Toggle& MakeSwitch(engine::SceneObject& parent, const std::string& name)
{
    // Half the height is used as the corner radius, 34 of 68, which gives the track fully round
    // ends.
    const glm::vec2 size{128, 68};
    engine::UiRect& rect = engine::UiRect::Create(parent, name);
    rect.Pin({0.5f, 0.5f}, size);
    auto& track = rect.Object().AddComponent<engine::RoundedRect>();
    track.Radius = size.y / 2;
    track.Color = engine::Rgb(0xB9AC95);
    // `side` is both the anchor and the choice of direction: 0 puts the knob at the left end moved
    // 6 inwards, 1 at the right end moved 6 back. A knob of 56 in a track of 68 also leaves 6
    // above and below, so the margin is even all round.
    auto knob = [](engine::SceneObject& on, float side)
    {
        engine::UiRect& dot = engine::UiRect::Create(on, "Knob");
        dot.Pin({side, 0.5f}, {56, 56}, {side > 0.5f ? -6.0f : 6.0f, 0});
        auto& shape = dot.Object().AddComponent<engine::RoundedRect>();
        shape.Radius = 28;
        shape.Color = engine::Rgb(Theme::White);
    };
    knob(rect.Object(), 0);
    // Stretched over the whole switch, so showing this one node hides the grey track and the left
    // knob. Neither of them has to be changed when the switch flips.
    engine::UiRect& on = engine::UiRect::Create(rect.Object(), "On");
    on.Stretch();
    auto& onTrack = on.Object().AddComponent<engine::RoundedRect>();
    onTrack.Radius = size.y / 2;
    onTrack.Color = engine::Rgb(Theme::ButtonGreen);
    knob(on.Object(), 1);
    auto& toggle = rect.Object().AddComponent<engine::Toggle>();
    // The complete "On" picture serves as the checkmark, so the toggle needs only to show or hide
    // it.
    toggle.Checkmark = on.Object();
    toggle.TintTarget = track;
    return toggle;
}

// One of the settings popup's two switches: a square button with an icon and a name, and the mask that
// says it is off.
engine::Button& SwitchButton(engine::SceneObject& panel, const std::string& name, std::string_view icon,
                             const std::string& caption, float x, engine::SceneObject*& mask)
{
    // `mask` is an output: it points at the cover node when the function returns. The button is
    // placed by `x` from the middle of the panel's top edge; the callers' -120 and 120 leave a gap
    // of 30 between two buttons 210 wide.
    const glm::vec2 size{210, 180};
    engine::Button& button = Kit::MakeButton(panel, name, "", size, Theme::ButtonBlue, Theme::ButtonBlueLip);
    RectOf(button).Pin({0.5f, 1}, size, {x, -150});
    // The caption is empty, and the icon and the name go on its parent, the button's face. The
    // mask further down goes on the button itself, so it covers the face with everything on it.
    engine::SceneObject& face = *Kit::CaptionOf(button).Object().Parent();
    engine::Image& image = MakeIcon(face, icon, 84);
    // Lifts the icon 22 above the centre to make room for the name along the bottom edge.
    image.Object().GetComponent<engine::UiRect>()->Position = {0, 22};
    engine::UiRect& label = Kit::MakeLabel(face, "Name", caption, Theme::BodySize);
    label.Pin({0.5f, 0}, {190, 44}, {0, 14});
    Kit::LabelOf(label).AutoSize = true;

    // The node is named after its button, for example "soundBtnMask", the same pattern as the
    // popup's fields for the masks.
    engine::UiRect& cover = engine::UiRect::Create(button.Object(), name + "Mask");
    cover.Stretch();
    auto& shade = cover.Object().AddComponent<engine::RoundedRect>();
    shade.Radius = 54;
    // At 0.62 opacity the icon and the name are dimmed but can still be made out.
    shade.Color = engine::Rgb(OffShade, 0.62f);
    // The word sits on a tag at the corner, clear of the icon and the name it dims.
    engine::UiRect& tag = engine::UiRect::Create(cover.Object(), "OffTag");
    tag.Pin({1, 1}, {92, 48}, {26, 26});
    auto& pill = tag.Object().AddComponent<engine::RoundedRect>();
    pill.Radius = 24;
    pill.Color = engine::Rgb(OffShade);
    engine::UiRect& off = Kit::MakeLabel(tag.Object(), "Off", "OFF", Theme::BodySize);
    off.Stretch(6, 2, 6, 2);
    Kit::LabelOf(off).AutoSize = true;
    mask = &cover.Object();
    return button;
}

// Builds the settings popup: two switches side by side at the top and a stack of links below them.
engine::SceneObject& BuildConfigPopup(engine::SceneObject* parent)
{
    engine::UiRect& root = PopupRoot(parent, "ConfigPopup");
    engine::SceneObject& object = root.Object();
    Kit::MakeDim(object, "Dim");
    engine::UiRect& panel = Kit::MakePanel(object, "Panel", {560, 830});
    auto& popup = object.AddComponent<scenes::ConfigPopup>();

    engine::UiRect& title = InkLabel(panel.Object(), "title", "Settings", Theme::HeadingSize);
    title.Pin({0.5f, 1}, {400, 80}, {0, -40});
    popup._title = Kit::LabelOf(title);
    popup._closeBtn = CloseButton(panel.Object());

    // Both start as null and are filled by the SwitchButton calls, so those calls must come before
    // the masks are dereferenced.
    engine::SceneObject* soundMask = nullptr;
    engine::SceneObject* vibeMask = nullptr;
    popup._soundBtn = SwitchButton(panel.Object(), "soundBtn", "sound", "Sound", -120, soundMask);
    popup._vibeBtn = SwitchButton(panel.Object(), "vibeBtn", "vibe", "Vibration", 120, vibeMask);
    popup._soundBtnMask = *soundMask;
    popup._vibeBtnMask = *vibeMask;

    // The links stack up, so a hidden one leaves no gap.
    engine::UiRect& links = engine::UiRect::Create(panel.Object(), "Links");
    // Four links of 92 with three gaps of 14 take 410 of the 430 high area. A fifth link wouldn't
    // fit without making it higher.
    links.Pin({0.5f, 1}, {460, 430}, {0, -366});
    auto& stack = links.Object().AddComponent<engine::StackLayout>();
    stack.Spacing = 14;
    // Makes a link and gives the stack its row height through LayoutSize, which has to match the
    // height passed to LinkButton. The returned pointer stays valid after the lambda ends, because
    // the button belongs to the scene tree.
    auto link = [&](const std::string& name, const std::string& caption)
    {
        engine::Button& button = LinkButton(links.Object(), name, caption, {460, 92});
        button.Object().AddComponent<engine::LayoutSize>().Height = 92;
        return &button;
    };
    popup._termsOfUseBtn = *link("termsOfUseBtn", "Terms of Use");
    popup._privacyPolicyBtn = *link("privacyPolicyBtn", "Privacy Policy");
    popup._contactUsBtn = *link("contactUsBtn", "Contact Us");
    popup._dataSettingBtn = *link("dataSettingBtn", "Data Settings");
    return object;
}

// Builds one row of the partner list in the data popup.
engine::SceneObject& BuildPartnerLinkCell(engine::SceneObject* parent)
{
    // UiRect::Create needs a parent to refer to, so the object is made first, at the top level of
    // the world when `parent` is null, and gets its UiRect afterwards.
    engine::SceneObject& object =
        parent ? parent->CreateChild("PartnerLinkCell") : engine::World::I().CreateObject("PartnerLinkCell");
    auto& rect = object.AddComponent<engine::UiRect>();
    rect.Pin({0.5f, 1}, {470, 76});
    // Gives the row its height in the stack that holds the partner list.
    rect.Object().AddComponent<engine::LayoutSize>().Height = 76;
    engine::Button& button = LinkButton(rect.Object(), "linkBtn", "", {470, 76});
    // Drops the fixed size, so the button keeps filling the row if the list changes the row's
    // width.
    RectOf(button).Stretch();
    engine::Label& text = Kit::CaptionOf(button);
    text.FontSize = Theme::SmallSize + 2;
    auto& cell = rect.Object().AddComponent<scenes::PartnerLinkCell>();
    // The name on the button stays empty here; the cell holds the button and its text to fill in
    // for each partner.
    cell._linkBtn = button;
    cell._btnText = text;
    return rect.Object();
}

// Builds the consent popup from top to bottom: the explanation, the sharing switch, the scrolling
// partner list, the delete button and the confirmation.
engine::SceneObject& BuildGDPRConfigPopup(engine::SceneObject* parent)
{
    engine::UiRect& root = PopupRoot(parent, "GDPRConfigPopup");
    engine::SceneObject& object = root.Object();
    Kit::MakeDim(object, "Dim");
    engine::UiRect& panel = Kit::MakePanel(object, "Panel", {580, 960});
    auto& popup = object.AddComponent<scenes::GDPRConfigPopup>();

    engine::UiRect& title = InkLabel(panel.Object(), "title", "Your Data", Theme::HeadingSize);
    title.Pin({0.5f, 1}, {400, 80}, {0, -36});
    popup._title = Kit::LabelOf(title);
    engine::UiRect& description = InkLabel(
        panel.Object(), "description",
        "We and our partners use data from this device to show ads and to make the game better.", Theme::SmallSize + 2);
    description.Pin({0.5f, 1}, {500, 100}, {0, -120});
    popup._description = Kit::LabelOf(description);

    engine::UiRect& row = engine::UiRect::Create(panel.Object(), "ShareRow");
    row.Pin({0.5f, 1}, {500, 84}, {0, -236});
    auto& rowShape = row.Object().AddComponent<engine::RoundedRect>();
    rowShape.Radius = 26;
    rowShape.Color = engine::Rgb(LinkFace);
    engine::UiRect& share = Kit::MakeLabel(row.Object(), "ShareLabel", "Share my data", Theme::BodySize, Theme::Ink);
    // The 170 kept free on the right holds the switch: it is 128 wide and sits 16 from the edge,
    // 144 in all, which leaves 26 between it and the text.
    share.Stretch(24, 0, 170, 0);
    Kit::LabelOf(share).Align = engine::TextAlign::Left;
    Kit::LabelOf(share).AutoSize = true;
    engine::Toggle& toggle = MakeSwitch(row.Object(), "shareMyDataToggle");
    // MakeSwitch centres the switch in its parent, so it is pinned again, to the right end of the
    // row.
    toggle.Object().GetComponent<engine::UiRect>()->Pin({1, 0.5f}, {128, 68}, {-16, 0});
    popup._shareMyDataToggle = toggle;

    engine::UiRect& heading = InkLabel(panel.Object(), "PartnersHeading", "Our partners", Theme::SmallSize);
    heading.Pin({0.5f, 1}, {480, 40}, {0, -338});
    engine::UiRect& view = engine::UiRect::Create(panel.Object(), "PartnerList");
    view.Pin({0.5f, 1}, {490, 250}, {0, -384});
    // Cuts off rows outside the 250 high window, since the content is allowed to be taller than
    // the view.
    view.Object().AddComponent<engine::ClipRect>();
    auto& scroll = view.Object().AddComponent<engine::ScrollView>();
    engine::UiRect& content = engine::UiRect::Create(view.Object(), "scrollViewContent");
    // Anchored along the whole top edge with the pivot at the top, the content takes the view's
    // width and grows downwards. The width of 0 means nothing is added to the anchored width, and
    // FitToContent works out the height from the rows.
    content.SetAnchors({0, 1}, {1, 1});
    content.Pivot = {0.5f, 1};
    content.Size = {0, 0};
    auto& list = content.Object().AddComponent<engine::StackLayout>();
    // Two rows of 76 fit the window. Three rows with two gaps of 10 already take 248, and the
    // insets push that past 250, so from the third partner on there is something to scroll.
    list.Spacing = 10;
    list.Inset = {10, 10, 4, 4};
    content.Object().AddComponent<engine::FitToContent>();
    scroll.Content = content;
    // The parent for the partner rows; none are made here, so the list starts out empty.
    popup._scrollViewContent = content.Object();

    engine::Button& remove = Kit::MakeButton(panel.Object(), "deleteAllMyDataBtn", "Delete My Data", {400, 88},
                                             Theme::ButtonOrange, Theme::ButtonOrangeLip);
    RectOf(remove).Pin({0.5f, 0}, {400, 88}, {0, 174});
    popup._deleteAllMyDataBtn = remove;
    popup._deleteAllMyDataBtnText = Kit::CaptionOf(remove);

    engine::Button& yes =
        Kit::MakeButton(panel.Object(), "yesBtn", "OK", {260, 104}, Theme::ButtonGreen, Theme::ButtonGreenLip);
    RectOf(yes).Pin({0.5f, 0}, {260, 104}, {0, 44});
    popup._yesBtn = yes;
    popup._yesTxt = Kit::CaptionOf(yes);
    // In the yes button's place while sharing is off.
    engine::UiRect& disable = engine::UiRect::Create(panel.Object(), "disableImageObject");
    // Stands at nearly the same height as the yes button and is wider, 440 against 260, so it
    // covers the button's place completely.
    disable.Pin({0.5f, 0}, {440, 96}, {0, 48});
    auto& disableShape = disable.Object().AddComponent<engine::RoundedRect>();
    disableShape.Radius = 30;
    disableShape.Color = engine::Rgb(0xD9CBB0);
    engine::UiRect& disableText =
        Kit::MakeLabel(disable.Object(), "Text", "Switch sharing on to go on", Theme::SmallSize + 2, Theme::Ink);
    disableText.Stretch(16, 4, 16, 4);
    Kit::LabelOf(disableText).AutoSize = true;
    // The notice and the yes button are both built active, and the popup holds both, so it can
    // show the one that fits the switch.
    popup._disableImageObject = disable.Object();

    // The boot's way out is Yes alone; the settings let the player close it.
    engine::Button& close = CloseButton(panel.Object());
    // Hidden but already stored in _closeBtn, so allowing the player to close takes no more than
    // making it active.
    close.Object().SetActive(false);
    popup._closeBtn = close;
    Kit::AddPopupStates(object, "Panel");
    return object;
}

// Builds the first-start popup. It sets up no close button, so the yes button is the only button
// here that isn't a link.
engine::SceneObject& BuildConfirmationOfTermsPopup(engine::SceneObject* parent)
{
    engine::UiRect& root = PopupRoot(parent, "ConfirmationOfTermsPopup");
    engine::SceneObject& object = root.Object();
    Kit::MakeDim(object, "Dim");
    engine::UiRect& panel = Kit::MakePanel(object, "Panel", {560, 720});
    auto& popup = object.AddComponent<scenes::ConfirmationOfTermsPopup>();

    engine::UiRect& title = InkLabel(panel.Object(), "title", "Welcome!", Theme::HeadingSize);
    title.Pin({0.5f, 1}, {440, 80}, {0, -40});
    popup._title = Kit::LabelOf(title);
    // Built without text; the popup writes it through _description.
    engine::UiRect& description = InkLabel(panel.Object(), "description", "", Theme::BodySize);
    description.Pin({0.5f, 1}, {480, 110}, {0, -130});
    popup._description = Kit::LabelOf(description);

    engine::Button& terms = LinkButton(panel.Object(), "termsOfUseBtn", "Terms of Use", {420, 88});
    RectOf(terms).Pin({0.5f, 1}, {420, 88}, {0, -262});
    popup._termsOfUseBtn = terms;
    engine::Button& privacy = LinkButton(panel.Object(), "privacyPolicyUseBtn", "Privacy Policy", {420, 88});
    RectOf(privacy).Pin({0.5f, 1}, {420, 88}, {0, -364});
    popup._privacyPolicyUseBtn = privacy;

    // The agreement: a box that ticks, and its words, one target.
    engine::UiRect& agree = engine::UiRect::Create(panel.Object(), "agreeAllToggle");
    agree.Pin({0.5f, 1}, {420, 90}, {0, -470});
    // The toggle sits on the row, and this fully transparent shape gives it a surface of 420 by 90
    // to be tapped on, instead of only the 64 wide box.
    agree.Object().AddComponent<engine::RoundedRect>().Color = {0, 0, 0, 0};
    engine::UiRect& box = engine::UiRect::Create(agree.Object(), "Box");
    box.Pin({0, 0.5f}, {64, 64}, {8, 0});
    auto& boxShape = box.Object().AddComponent<engine::RoundedRect>();
    boxShape.Radius = 16;
    boxShape.Color = engine::Rgb(Theme::White);
    boxShape.BorderWidth = 5;
    boxShape.BorderColor = engine::Rgb(Theme::CreamShade);
    engine::UiRect& tick = engine::UiRect::Create(box.Object(), "Tick");
    // Fills the whole box with the same corner radius, so a ticked box turns green all over and no
    // white edge is left.
    tick.Stretch();
    auto& tickShape = tick.Object().AddComponent<engine::RoundedRect>();
    tickShape.Radius = 16;
    tickShape.Color = engine::Rgb(Theme::ButtonGreen);
    MakeIcon(tick.Object(), "check", 46);
    engine::UiRect& words = Kit::MakeLabel(agree.Object(), "Text", "I agree to both", Theme::BodySize, Theme::Ink);
    // The box ends at 72 (8 plus 64), so starting the words at 90 leaves a gap of 18.
    words.Stretch(90, 0, 0, 0);
    Kit::LabelOf(words).Align = engine::TextAlign::Left;
    Kit::LabelOf(words).AutoSize = true;
    auto& toggle = agree.Object().AddComponent<engine::Toggle>();
    // The green fill and its check icon are one node, so they appear and disappear together.
    toggle.Checkmark = tick.Object();
    popup._agreeAllToggle = toggle;

    engine::Button& yes =
        Kit::MakeButton(panel.Object(), "yesBtn", "Start", {280, 104}, Theme::ButtonGreen, Theme::ButtonGreenLip);
    RectOf(yes).Pin({0.5f, 0}, {280, 104}, {0, 44});
    popup._yesBtn = yes;
    popup._yesTxt = Kit::CaptionOf(yes);
    Kit::AddPopupStates(object, "Panel");
    return object;
}

} // namespace

// The popups are registered by their id, while the partner row is a plain template found by its
// path, so a change to that path has to be made wherever the row is loaded as well.
void RegisterSettingsTemplates()
{
    Kit::RegisterPopup(framework::Popup::ConfigPopup, BuildConfigPopup);
    Kit::RegisterPopup(framework::Popup::GDPRConfigPopup, BuildGDPRConfigPopup);
    Kit::RegisterPopup(framework::Popup::ConfirmationOfTermsPopup, BuildConfirmationOfTermsPopup);
    engine::Resources::RegisterTemplate("BuildIn/Prefabs/Popup/GDPR/PartnerLinkCell", BuildPartnerLinkCell);
}

} // namespace content
