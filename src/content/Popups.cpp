#include "content/Popups.h"

#include "content/Kit.h"
#include "content/Theme.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"
#include "engine/ui/RoundedRect.h"
#include "engine/ui/UiGroup.h"
#include "framework/managers/LKPopupManager.h"
#include "framework/popups/BasePopup.h"

namespace content
{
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
    no.Object().SetActive(false);
    engine::Button& close =
        Kit::MakeButton(panel.Object(), "closeBtn", "×", {96, 96}, Theme::ButtonBlue, Theme::ButtonBlueLip);
    close.Object().GetComponent<engine::UiRect>()->Pin({1, 1}, {96, 96}, {18, 18});

    popup._title = Kit::LabelOf(title);
    popup._description = Kit::LabelOf(description);
    popup._yesBtn = yes;
    popup._noBtn = no;
    popup._closeBtn = close;
    popup._yesTxt = Kit::CaptionOf(yes);
    popup._noTxt = Kit::CaptionOf(no);
    Kit::AddPopupStates(object, "Panel");
    return object;
}
} // namespace

void RegisterPopupTemplates()
{
    engine::Resources::RegisterTemplate("BuildIn/Prefabs/Popup/CmnPopup", BuildCommonPopup);
}

engine::SceneObject& MakePopupLayer()
{
    engine::SceneObject& layer = Kit::MakeCanvas("PopupManager", 100);
    auto& manager = layer.AddComponent<framework::LKPopupManager>();

    engine::UiRect& root = engine::UiRect::Create(layer, "Root");
    root.Stretch();
    manager._root = root.Object();

    engine::UiRect& loading = Kit::MakeDim(layer, "Loading", 0.45f);
    engine::UiRect& text = Kit::MakeLabel(loading.Object(), "Text", "Loading...", Theme::BodySize);
    text.Pin({0.5f, 0.5f}, {400, 60});
    manager._loading = loading.Object();

    // The hidden gesture: a clear target in the very corner, tapped thirty times; small, so that it keeps off
    // the side skin button beside it.
    engine::UiRect& corner = engine::UiRect::Create(layer, "ShowMaxMenuButton");
    corner.Pin({1, 0}, {48, 48}, {0, 0});
    corner.Object().AddComponent<engine::RoundedRect>().Color = {0, 0, 0, 0};
    manager._showMaxMenuBtn = corner.Object().AddComponent<engine::Button>();
    return layer;
}

} // namespace content
