/*
 * Builds the framework's popups, the toast banner and its layer, and the popup manager's own
 * canvas. A popup template starts from PopupRoot, adds its dim and panel where it has them, and
 * then hands the parts to its view component through that component's fields.
 * RegisterPopupTemplates files the builders by name, while MakePopupLayer builds the manager's
 * object directly and fills its fields. The toast layer looks its banner up by path, so the banner
 * has to be registered under that same name.
 */
#include "content/Popups.h"

#include "content/InGameTemplates.h"
#include "content/Kit.h"
#include "content/Theme.h"
#include "engine/motion/StateAnimator.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"
#include "engine/ui/RoundedRect.h"
#include "engine/ui/UiGroup.h"
#include "framework/managers/LKPopupManager.h"
#include "framework/popups/BasePopup.h"
#include "framework/popups/FailToOperateBannerView.h"
#include "framework/popups/KeyPanel.h"
#include "framework/popups/LogBarPopup.h"
#include "framework/popups/SettingPanel.h"
#include "framework/popups/WalletPanel.h"
#include "scenes/popups/GameOverConfirmView.h"
#include "scenes/popups/LoadingPopup.h"

namespace content
{
// Builders such as BuildLogBarPopup fetch the group added here without a check, so every root has
// to keep one.
engine::UiRect& PopupRoot(engine::SceneObject* parent, const std::string& name)
{
    engine::SceneObject& object = parent ? parent->CreateChild(name) : engine::World::I().CreateObject(name);
    auto& rect = object.AddComponent<engine::UiRect>();
    rect.Stretch();
    object.AddComponent<engine::UiGroup>();
    return rect;
}

namespace
{

// Title and description start empty; their text comes through the popup's fields. The view is
// added before the labels and buttons exist, so those fields are filled at the end.
engine::SceneObject& BuildCommonPopup(engine::SceneObject* parent)
{
    engine::UiRect& root = PopupRoot(parent, "CmnPopup");
    engine::SceneObject& object = root.Object();
    Kit::MakeDim(object, "Dim");
    engine::UiRect& panel = Kit::MakePanel(object, "Panel", {560, 560});

    auto& popup = object.AddComponent<framework::CommonPopup>();
    engine::UiRect& title = Kit::MakeLabel(panel.Object(), "title", "", Theme::HeadingSize, Theme::Ink);
    title.Pin({0.5f, 1}, {480, 80}, {0, -60});
    Kit::LabelOf(title).AutoSize = true;
    engine::UiRect& description = Kit::MakeLabel(panel.Object(), "description", "", Theme::BodySize, Theme::Ink);
    description.Pin({0.5f, 0.5f}, {470, 240}, {0, 20});
    Kit::LabelOf(description).AutoSize = true;

    engine::Button& yes =
        Kit::MakeButton(panel.Object(), "yesBtn", "OK", {260, 104}, Theme::ButtonGreen, Theme::ButtonGreenLip);
    yes.Object().GetComponent<engine::UiRect>()->Pin({0.5f, 0}, {260, 104}, {0, 56});
    engine::Button& no =
        Kit::MakeButton(panel.Object(), "noBtn", "No", {220, 104}, Theme::ButtonOrange, Theme::ButtonOrangeLip);
    no.Object().GetComponent<engine::UiRect>()->Pin({0.5f, 0}, {220, 104}, {-130, 56});
    // With "noBtn" hidden, "yesBtn" stands alone in the middle of the panel's lower edge.
    no.Object().SetActive(false);
    engine::Button& close =
        Kit::MakeButton(panel.Object(), "closeBtn", "×", {96, 96}, Theme::ButtonBlue, Theme::ButtonBlueLip);
    // The positive offset pushes the button 18 units out over the panel's top right corner.
    close.Object().GetComponent<engine::UiRect>()->Pin({1, 1}, {96, 96}, {18, 18});

    popup._title = Kit::LabelOf(title);
    popup._description = Kit::LabelOf(description);
    popup._yesBtn = yes;
    popup._noBtn = no;
    popup._closeBtn = close;
    // The captions are handed over beside the buttons, so that the popup can change the words on
    // them.
    popup._yesTxt = Kit::CaptionOf(yes);
    popup._noTxt = Kit::CaptionOf(no);
    // The states move the panel by its name, which has to match the one given to MakePanel above.
    Kit::AddPopupStates(object, "Panel");
    return object;
}
// Used both to register the banner and to find it for the toast layer.
constexpr std::string_view BannerTemplate = "BuildIn/Prefabs/Popup/FailToOperateBanner";

// One toast: a dark rounded banner with a white line of text, fading as a whole.
engine::SceneObject& BuildBanner(engine::SceneObject* parent)
{
    // Doesn't start from PopupRoot, since a banner has a size of its own instead of filling the
    // screen.
    engine::SceneObject& object =
        parent ? parent->CreateChild("FailToOperateBanner") : engine::World::I().CreateObject("FailToOperateBanner");
    auto& rect = object.AddComponent<engine::UiRect>();
    rect.Pin({0.5f, 0.5f}, {540, 84});
    auto& shape = object.AddComponent<engine::RoundedRect>();
    shape.Radius = 30;
    shape.Color = engine::Rgb(Theme::NightBlue, 0.9f);
    auto& group = object.AddComponent<engine::UiGroup>();
    // A banner doesn't take the taps that fall on it, in keeping with its layer.
    group.BlocksInput = false;
    engine::UiRect& text = Kit::MakeLabel(object, "Text", "", Theme::BodySize);
    text.Stretch(20, 6, 20, 6);
    Kit::LabelOf(text).AutoSize = true;
    auto& view = object.AddComponent<framework::FailToOperateBannerView>();
    // With the rectangle and the group, the view can move the banner and fade shape and text
    // together.
    view._rectTransform = rect;
    view._canvasGroup = group;
    view._text = Kit::LabelOf(text);
    return object;
}

// The toast layer lets every tap through to what lies under it.
engine::SceneObject& BuildLogBarPopup(engine::SceneObject* parent)
{
    engine::UiRect& root = PopupRoot(parent, "LogBarPopup");
    engine::SceneObject& object = root.Object();
    // PopupRoot has just added this group, so it can be used without a check.
    object.GetComponent<engine::UiGroup>()->BlocksInput = false;
    engine::UiRect& start = engine::UiRect::Create(object, "StartPoint");
    // Same size as a banner, 540 by 84, and 140 below the middle of the screen, to mark where a
    // banner starts.
    start.Pin({0.5f, 0.5f}, {540, 84}, {0, -140});
    auto& layer = object.AddComponent<framework::LogBarPopup>();
    layer._startPoint = start;
    // Keeps the template itself; no banner is built along with the layer.
    layer._originalBanner = engine::Resources::FindTemplate(BannerTemplate);
    return object;
}

engine::SceneObject& BuildLoadingPopup(engine::SceneObject* parent)
{
    engine::UiRect& root = PopupRoot(parent, "LoadingPopup");
    engine::SceneObject& object = root.Object();
    Kit::MakeDim(object, "Dim", 0.45f);
    engine::Image& icon = MakeIcon(object, "loading", 120);
    icon.Object().GetComponent<engine::UiRect>()->Position = {0, 30};
    engine::UiRect& text = Kit::MakeLabel(object, "Text", "Loading...", Theme::BodySize);
    text.Pin({0.5f, 0.5f}, {400, 60}, {0, -80});
    auto& popup = object.AddComponent<scenes::LoadingPopup>();
    // The popup gets the icon's rectangle rather than its image, which is enough to move or turn
    // it.
    popup._icon = *icon.Object().GetComponent<engine::UiRect>();
    return object;
}

// A panel with one button, springing in and out; it starts hidden.
engine::SceneObject& BuildGameOverConfirmView(engine::SceneObject* parent)
{
    engine::UiRect& root = PopupRoot(parent, "GameOverConfirmView");
    engine::SceneObject& object = root.Object();
    Kit::MakeDim(object, "Dim");
    engine::UiRect& panel = Kit::MakePanel(object, "Panel", {520, 380});
    engine::UiRect& title = Kit::MakeLabel(panel.Object(), "Title", "Out of moves", Theme::HeadingSize, Theme::Ink);
    title.Pin({0.5f, 1}, {440, 80}, {0, -60});
    Kit::LabelOf(title).AutoSize = true;
    engine::Button& button =
        Kit::MakeButton(panel.Object(), "button", "Try Again", {300, 104}, Theme::ButtonGreen, Theme::ButtonGreenLip);
    button.Object().GetComponent<engine::UiRect>()->Pin({0.5f, 0}, {300, 104}, {0, 60});
    Kit::AddPopupStates(object, "Panel");
    auto& view = object.AddComponent<scenes::GameOverConfirmView>();
    // AddPopupStates adds the animator that is read here, so it has to run first.
    view._animator = *object.GetComponent<engine::StateAnimator>();
    view._button = button;
    // Comes last, once the parts are in place, so that whoever shows the view only has to activate
    // it.
    object.SetActive(false);
    return object;
}

// The panels above the game: coins at the top left, keys beside them, a settings button at the top right.
// Nothing shows them until asked.
void MakePanels(engine::SceneObject& layer, framework::LKPopupManager& manager)
{
    engine::UiRect& wallet = engine::UiRect::Create(layer, "WalletPanel");
    // Under the header band, clear of its buttons.
    wallet.Pin({0, 1}, {200, 72}, {20, -140});
    auto& walletShape = wallet.Object().AddComponent<engine::RoundedRect>();
    walletShape.Radius = 36;
    // Solid, so that over the dimmed board it reads as a panel of its own.
    walletShape.Color = engine::Rgb(Theme::NightBlue);
    walletShape.BorderWidth = 4;
    walletShape.BorderColor = engine::Rgb(Theme::White);
    engine::Image& coin = MakeIcon(wallet.Object(), "coin", 56);
    coin.Object().GetComponent<engine::UiRect>()->Pin({0, 0.5f}, {56, 56}, {8, 0});
    engine::UiRect& coins = Kit::MakeLabel(wallet.Object(), "coin", "0", Theme::BodySize);
    // The left inset of 70 clears the coin, which covers 8 to 64.
    coins.Stretch(70, 4, 16, 4);
    Kit::LabelOf(coins).AutoSize = true;
    auto& walletPanel = wallet.Object().AddComponent<framework::WalletPanel>();
    walletPanel._coin = Kit::LabelOf(coins);
    wallet.Object().SetActive(false);
    // The manager gets the panel although it is inactive, since it is through this field that the
    // manager can reach it.
    manager._wallet = walletPanel;

    engine::UiRect& keys = engine::UiRect::Create(layer, "KeyPanel");
    // The wallet covers 20 to 220 from the left, so 236 leaves a gap of 16 beside it.
    keys.Pin({0, 1}, {200, 72}, {236, -140});
    auto& keyShape = keys.Object().AddComponent<engine::RoundedRect>();
    keyShape.Radius = 36;
    keyShape.Color = engine::Rgb(Theme::NightBlue);
    keyShape.BorderWidth = 4;
    keyShape.BorderColor = engine::Rgb(Theme::White);
    auto& keyPanel = keys.Object().AddComponent<framework::KeyPanel>();
    for (int i = 0; i < 3; ++i)
    {
        engine::Image& key = MakeIcon(keys.Object(), "key", 54);
        // Places the icons at -60, 0 and 60. At 54 wide they have gaps of 6 and reach 87 to either
        // side, inside the panel's 100.
        key.Object().GetComponent<engine::UiRect>()->Position = {-60.0f + 60.0f * float(i), 0};
        // All three start hidden and stay in the list from left to right, so a count of keys can
        // be shown by activating that many.
        key.Object().SetActive(false);
        keyPanel.keys.emplace_back(key.Object());
    }
    keys.Object().SetActive(false);
    manager._key = keyPanel;

    engine::UiRect& setting = engine::UiRect::Create(layer, "SettingPanel");
    setting.Pin({1, 1}, {Theme::TouchTarget, Theme::TouchTarget}, {-20, -27});
    engine::Button& button =
        MakeIconButton(setting.Object(), "settingBtn", "settings", {Theme::TouchTarget, Theme::TouchTarget},
                       Theme::ButtonBlue, Theme::ButtonBlueLip);
    // The button fills the panel, so the panel's size alone sets the area that takes taps.
    button.Object().GetComponent<engine::UiRect>()->Stretch();
    auto& settingPanel = setting.Object().AddComponent<framework::SettingPanel>();
    settingPanel._settingBtn = button;
    setting.Object().SetActive(false);
    manager._setting = settingPanel;
}
} // namespace

// The banner and the confirm view go by plain paths, as they are looked up by their names here and
// not by an entry of framework::Popup. Builders run later than this, so the banner may stand
// before or after the toast layer.
void RegisterPopupTemplates()
{
    Kit::RegisterPopup(framework::Popup::Common, BuildCommonPopup);
    engine::Resources::RegisterTemplate(std::string(BannerTemplate), BuildBanner);
    Kit::RegisterPopup(framework::Popup::LogBarPopup, BuildLogBarPopup);
    Kit::RegisterPopup(framework::Popup::Loading, BuildLoadingPopup);
    engine::Resources::RegisterTemplate(std::string(GameOverConfirmViewTemplate), BuildGameOverConfirmView);
}

engine::SceneObject& MakePopupLayer()
{
    engine::SceneObject& layer = Kit::MakeCanvas("PopupManager", 100);
    auto& manager = layer.AddComponent<framework::LKPopupManager>();

    // The node for the popups is made before the loading overlay and the panels, so those come
    // after it among the layer's children.
    engine::UiRect& root = engine::UiRect::Create(layer, "Root");
    root.Stretch();
    manager._root = root.Object();

    // The manager's own overlay, apart from the "LoadingPopup" template: it is part of the layer
    // from the start and needs no lookup.
    engine::UiRect& loading = Kit::MakeDim(layer, "Loading", 0.45f);
    engine::UiRect& text = Kit::MakeLabel(loading.Object(), "Text", "Loading...", Theme::BodySize);
    text.Pin({0.5f, 0.5f}, {400, 60});
    manager._loading = loading.Object();
    MakePanels(layer, manager);

    // The hidden gesture: a clear target, tapped thirty times, at the top centre, where only the level's
    // caption lies under it (the corners carry the header, the item bar and the race).
    engine::UiRect& corner = engine::UiRect::Create(layer, "showMaxMenuBtn");
    corner.Pin({0.5f, 1}, {96, 96}, {0, 0});
    // Fully clear, so nothing is seen, yet it gives the button a surface to be tapped on.
    corner.Object().AddComponent<engine::RoundedRect>().Color = {0, 0, 0, 0};
    manager._showMaxMenuBtn = corner.Object().AddComponent<engine::Button>();
    return layer;
}

} // namespace content
