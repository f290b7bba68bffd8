/*
 * Builds the debug menu's objects in code and registers each builder as a template under a path
 * that DebugListView supplies. The row builders share small helpers for the row's rectangle, slate
 * block, title, buttons and number field, then hand the finished controls to the row's DebugMenu
 * component. A list is an empty scrolling column for such rows, and the menu is a canvas with the
 * small opening button and the page components. Registration only stores the builders, so no
 * object exists until a template is asked for. A row builder accepts a null parent and then makes
 * a top-level object.
 */
#include "content/DebugTemplates.h"

#include <string>

#include "content/InGameTemplates.h"
#include "content/Kit.h"
#include "content/Theme.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RoundedRect.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiGroup.h"
#include "tools/debugmenu/DataPages.h"
#include "tools/debugmenu/DebugItems.h"
#include "tools/debugmenu/DebugListView.h"
#include "tools/debugmenu/DebugPresenter.h"
#include "tools/debugmenu/GamePages.h"
#include "tools/debugmenu/Menu.h"

namespace content
{
namespace
{
// Dark slate rows on a darker sheet, in the kit's shapes: a tool's look, apart from the game's cream.
constexpr uint32_t Sheet = 0x141B2E;
constexpr uint32_t RowFace = 0x2C3A5E;
constexpr uint32_t RowLip = 0x1B2540;
constexpr uint32_t FieldFace = 0xF4F1EA;
// The green of everything that acts or is switched on: the small buttons, the check mark's tile
// and the filled part of a slider.
constexpr uint32_t Accent = 0x3FBF4F;
constexpr uint32_t AccentLip = 0x23903A;
// Height of a normal row in canvas units. RowRoot writes it both to the rectangle and to the
// layout size, and the two have to agree; the slider row replaces both.
constexpr float RowHeight = 92;
constexpr float RowText = 28;
// Far above the 0 of the home screen's canvas and the 40 of the creative scene's clear panel.
constexpr int MenuSortOrder = 300;

// The rectangle is dereferenced without a check, so the component must sit on an object that has
// one; the callers here pass the kit's buttons.
engine::UiRect& RectOf(engine::Component& component)
{
    return *component.Object().GetComponent<engine::UiRect>();
}

// A row's own rectangle, sized for the list's column.
engine::UiRect& RowRoot(engine::SceneObject* parent, const std::string& name)
{
    // With no parent the row becomes an object of the world itself, so a template can be built on
    // its own as well as inside a list.
    engine::SceneObject& object = parent ? parent->CreateChild(name) : engine::World::I().CreateObject(name);
    auto& rect = object.AddComponent<engine::UiRect>();
    rect.Pin({0.5f, 1}, {560, RowHeight});
    // The list's column is a stack layout, and this is the height the row declares to it.
    object.AddComponent<engine::LayoutSize>().Height = RowHeight;
    return rect;
}

// A slate block named `name` with a darker lip `lipHeight` units deep, as the kit's buttons have, for rows
// whose controls sit on it; returns the face, the block is its parent.
engine::UiRect& RowBlock(engine::SceneObject& row, const std::string& name = "Block", float lipHeight = 8)
{
    // The lip fills the whole row and the face is its child, drawn over it. What the face leaves
    // free at the bottom is the visible lip.
    engine::UiRect& lip = engine::UiRect::Create(row, name);
    lip.Stretch();
    auto& lipShape = lip.Object().AddComponent<engine::RoundedRect>();
    lipShape.Radius = 24;
    lipShape.Color = engine::Rgb(RowLip);
    engine::UiRect& face = engine::UiRect::Create(lip.Object(), "Face");
    // The margins run left, bottom, right, top. In a 92-unit row with the usual lip of 8 the face
    // is 84 high.
    face.Stretch(0, lipHeight, 0, 0);
    auto& faceShape = face.Object().AddComponent<engine::RoundedRect>();
    faceShape.Radius = 24;
    faceShape.Color = engine::Rgb(RowFace);
    return face;
}

// The row's title at the left of `face`, `width` units wide.
engine::Label& RowTitle(engine::SceneObject& face, float width)
{
    engine::UiRect& title = Kit::MakeLabel(face, "Title", "", RowText);
    // Anchored along the face's left edge over its full height, so the size's x is a real width
    // while its y is a difference: -8 on an 84-unit face gives a title 76 high.
    title.SetAnchors({0, 0}, {0, 1});
    title.Pivot = {0, 0.5f};
    title.Size = {width, -8};
    title.Position = {20, 0};
    engine::Label& label = Kit::LabelOf(title);
    label.Align = engine::TextAlign::Left;
    // Together with wrapping switched off this keeps a long title on one line within the given
    // width.
    label.AutoSize = true;
    label.Wrap = false;
    return label;
}

// Makes an accent button at the right side of a row. The last argument is the gap to the parent's
// right edge, given as a positive number.
engine::Button& SmallButton(engine::SceneObject& parent, const std::string& name, const std::string& caption,
                            glm::vec2 size, float right)
{
    engine::Button& button = Kit::MakeButton(parent, name, caption, size, Accent, AccentLip);
    // The gap is negated because x grows to the right. The rise of 2 is the same as in
    // NumberField, so a field and its button line up.
    RectOf(button).Pin({1, 0.5f}, size, {-right, 2});
    Kit::CaptionOf(button).FontSize = RowText;
    return button;
}

// A pale whole-number field with its text and its hint.
engine::TextField& NumberField(engine::SceneObject& parent, glm::vec2 size, float right)
{
    // As with SmallButton, the last argument is the gap to the right edge; callers choose it
    // larger than the button's own gap plus width. With a 110-wide button at 14, the field at 134
    // leaves 10 units between them.
    engine::UiRect& rect = engine::UiRect::Create(parent, "input");
    rect.Pin({1, 0.5f}, size, {-right, 2});
    auto& shape = rect.Object().AddComponent<engine::RoundedRect>();
    shape.Radius = 16;
    shape.Color = engine::Rgb(FieldFace);
    auto& field = rect.Object().AddComponent<engine::TextField>();
    field.Content = engine::TextContent::Integer;
    field.CharacterLimit = 20;
    engine::UiRect& text = Kit::MakeLabel(rect.Object(), "Text", "", RowText, Theme::Ink);
    text.Stretch(12, 0, 12, 0);
    // Typed characters are shown as they are, not read as text markup.
    Kit::LabelOf(text).Rich = false;
    Kit::LabelOf(text).AutoSize = true;
    field.TextLabel = Kit::LabelOf(text);
    engine::UiRect& hint = Kit::MakeLabel(rect.Object(), "Hint", "0", RowText, 0x9A93A8);
    hint.Stretch(12, 0, 12, 0);
    // The text and the hint are two labels over the same area; the field is given both.
    field.Placeholder = Kit::LabelOf(hint);
    return field;
}

// The plainest row: one button over the whole row, whose caption doubles as the row's title.
engine::SceneObject& BuildItem(engine::SceneObject* parent)
{
    engine::UiRect& row = RowRoot(parent, "DebugItem");
    engine::Button& button = Kit::MakeButton(row.Object(), "btn", "", {560, RowHeight}, RowFace, RowLip);
    // Replaces the fixed 560 by 92 with the row's own extent, so the button follows when the
    // column gives the row another width.
    RectOf(button).Stretch();
    engine::Label& caption = Kit::CaptionOf(button);
    caption.FontSize = RowText;
    auto& item = row.Object().AddComponent<DebugMenu::DebugItem>();
    item._btn = button;
    item._title = caption;
    return row.Object();
}

engine::SceneObject& BuildToggleItem(engine::SceneObject* parent)
{
    engine::UiRect& row = RowRoot(parent, "DebugToggleItem");
    // The whole row is the check box's button: a press anywhere on it flips the mark.
    engine::UiRect& face = RowBlock(row.Object(), "btn", 10);
    // RowBlock returns the face, but the toggle belongs on the block around it, so that the press
    // area includes the lip.
    engine::SceneObject& block = *face.Object().Parent();
    engine::Label& title = RowTitle(face.Object(), 420);

    engine::UiRect& box = engine::UiRect::Create(face.Object(), "Box");
    box.Pin({1, 0.5f}, {60, 60}, {-20, 0});
    auto& boxShape = box.Object().AddComponent<engine::RoundedRect>();
    boxShape.Radius = 14;
    boxShape.Color = engine::Rgb(FieldFace);
    engine::UiRect& check = engine::UiRect::Create(box.Object(), "Check");
    // Six units on each side leave a 48-unit tile inside the 60-unit box, with a 40-unit icon on
    // it.
    check.Stretch(6, 6, 6, 6);
    auto& checkShape = check.Object().AddComponent<engine::RoundedRect>();
    checkShape.Radius = 10;
    checkShape.Color = engine::Rgb(Accent);
    MakeIcon(check.Object(), "check", 40);

    auto& toggle = block.AddComponent<engine::Toggle>();
    toggle.Face = face;
    toggle.TintTarget = *face.Object().GetComponent<engine::RoundedRect>();
    // The whole tile is the mark, so the icon, being its child, appears and disappears with it.
    toggle.Checkmark = check.Object();
    auto& item = row.Object().AddComponent<DebugMenu::DebugToggleItem>();
    // One component fills both fields: the row reaches the same toggle as a button and as a
    // toggle.
    item._btn = toggle;
    item._toggle = toggle;
    item._title = title;
    return row.Object();
}

// A row with a title, a whole-number field and an OK button that belongs to the field.
engine::SceneObject& BuildInputFieldItem(engine::SceneObject* parent)
{
    engine::UiRect& row = RowRoot(parent, "DebugInputFIeldItem");
    engine::UiRect& face = RowBlock(row.Object());
    auto& item = row.Object().AddComponent<DebugMenu::DebugInputFIeldItem>();
    item._title = RowTitle(face.Object(), 230);
    item._input = NumberField(face.Object(), {180, 64}, 134);
    item._btn = SmallButton(face.Object(), "btn", "OK", {110, 70}, 14);
    return row.Object();
}

engine::SceneObject& BuildChangeValueItem(engine::SceneObject* parent)
{
    engine::UiRect& row = RowRoot(parent, "DebugChangeValueItem");
    engine::UiRect& face = RowBlock(row.Object());
    auto& item = row.Object().AddComponent<DebugMenu::DebugChangeValueItem>();
    item._title = RowTitle(face.Object(), 300);
    // Places from the right edge: plus covers 14 to 110 and minus 124 to 220, a gap of 14. In a
    // 560-unit row minus starts at 340, clear of the title, which ends at 320.
    item._minus = SmallButton(face.Object(), "minus", "−", {96, 70}, 124);
    item._plus = SmallButton(face.Object(), "plus", "+", {96, 70}, 14);
    return row.Object();
}

engine::SceneObject& BuildSliderItem(engine::SceneObject* parent)
{
    engine::UiRect& row = RowRoot(parent, "DebugSliderItem");
    // RowRoot has already set the normal height in two places, so both are overwritten; changing
    // just one would make the drawn row and its place in the column differ.
    row.Size.y = 150;
    row.Object().GetComponent<engine::LayoutSize>()->Height = 150;
    engine::UiRect& face = RowBlock(row.Object());
    auto& item = row.Object().AddComponent<DebugMenu::DebugSliderItem>();

    // The title and the field on the upper line, the slider across the lower one.
    engine::UiRect& top = engine::UiRect::Create(face.Object(), "Top");
    // The upper half of the face. The row is 150 high and the lip 8, so the face has 142 and this
    // part 71, enough for the 60-unit button.
    top.SetAnchors({0, 0.5f}, {1, 1});
    top.Size = {0, 0};
    item._title = RowTitle(top.Object(), 230);
    item._input = NumberField(top.Object(), {150, 56}, 134);
    item._btn = SmallButton(top.Object(), "btn", "OK", {110, 60}, 14);

    engine::UiRect& track = engine::UiRect::Create(face.Object(), "slider");
    // Covers 4 to 68 units above the face's bottom, which keeps it under the half line at 71.
    track.Pin({0.5f, 0}, {500, 64}, {0, 4});
    engine::UiRect& groove = engine::UiRect::Create(track.Object(), "Groove");
    groove.SetAnchors({0, 0.5f}, {1, 0.5f});
    // Anchored across the track, so -40 is a difference in width: 460 of the 500 units, 20 free at
    // each end where the handle can reach past the groove.
    groove.Size = {-40, 14};
    auto& grooveShape = groove.Object().AddComponent<engine::RoundedRect>();
    grooveShape.Radius = 7;
    grooveShape.Color = engine::Rgb(RowLip);
    engine::UiRect& fillArea = engine::UiRect::Create(groove.Object(), "FillArea");
    fillArea.Stretch();
    engine::UiRect& fill = engine::UiRect::Create(fillArea.Object(), "Fill");
    // With no size of its own the fill's extent comes from its anchors alone.
    fill.Size = {0, 0};
    auto& fillShape = fill.Object().AddComponent<engine::RoundedRect>();
    fillShape.Radius = 7;
    fillShape.Color = engine::Rgb(Accent);
    engine::UiRect& handle = engine::UiRect::Create(groove.Object(), "Handle");
    handle.Size = {44, 44};
    auto& handleShape = handle.Object().AddComponent<engine::RoundedRect>();
    handleShape.Radius = 22;
    handleShape.Color = engine::Rgb(Theme::White);
    // Sits on the 64-unit track, not on the 14-unit groove, and is given the fill, the handle and
    // the groove to work with.
    auto& slider = track.Object().AddComponent<engine::Slider>();
    slider.Fill = fill;
    slider.Handle = handle;
    slider.Track = groove;
    item._slider = slider;
    return row.Object();
}

// Builds an open list without rows: a sheet inside the safe area with a heading, a close button
// and a scrolling column. The rows come from their own templates.
engine::SceneObject& BuildList(engine::SceneObject* parent)
{
    engine::SceneObject& object =
        parent ? parent->CreateChild("DebugList") : engine::World::I().CreateObject("DebugList");
    auto& rect = object.AddComponent<engine::UiRect>();
    rect.Stretch();
    engine::UiRect& safe = Kit::MakeSafeArea(object);
    engine::UiRect& sheet = engine::UiRect::Create(safe.Object(), "Sheet");
    sheet.Stretch(16, 16, 16, 16);
    auto& sheetShape = sheet.Object().AddComponent<engine::RoundedRect>();
    sheetShape.Radius = 32;
    sheetShape.Color = engine::Rgb(Sheet, 0.94f);

    engine::UiRect& view = engine::UiRect::Create(sheet.Object(), "scroll");
    // The top margin of 112 clears the heading and the close button, which end 104 units below the
    // sheet's top.
    view.Stretch(12, 12, 12, 112);
    // Cuts off rows that are scrolled beyond the view; without it they would be drawn over the
    // heading.
    view.Object().AddComponent<engine::ClipRect>();
    auto& scroll = view.Object().AddComponent<engine::ScrollView>();
    engine::UiRect& content = engine::UiRect::Create(view.Object(), "Content");
    // Spans the view's width and hangs from its top edge. The pivot at the top makes the column
    // grow downward as rows are added.
    content.SetAnchors({0, 1}, {1, 1});
    content.Pivot = {0.5f, 1};
    content.Size = {0, 0};
    auto& column = content.Object().AddComponent<engine::StackLayout>();
    column.Spacing = 12;
    column.Inset = {8, 8, 4, 12};
    // The height starts at zero and is taken from the stacked rows, so this needs the stack layout
    // on the same object.
    content.Object().AddComponent<engine::FitToContent>();
    scroll.Content = content;

    engine::Button& close =
        Kit::MakeButton(sheet.Object(), "closeBtn", "×", {92, 92}, Theme::ButtonBlue, Theme::ButtonBlueLip);
    RectOf(close).Pin({1, 1}, {92, 92}, {-12, -12});
    engine::UiRect& heading = Kit::MakeLabel(sheet.Object(), "Heading", "DEBUG", Theme::BodySize, 0xB8C4E6);
    heading.Pin({0, 1}, {300, 92}, {28, -12});
    Kit::LabelOf(heading).Align = engine::TextAlign::Left;

    auto& list = object.AddComponent<DebugMenu::DebugListView>();
    list._scroll = scroll;
    list._closeBtn = close;
    return object;
}

// Ignores the parent it is offered, because the menu brings its own canvas.
engine::SceneObject& BuildMenu(engine::SceneObject* /*parent*/)
{
    engine::SceneObject& object = Kit::MakeCanvas("DebugMenu", MenuSortOrder);
    // A small tab in the top left corner, above the header's first button: every panel, popup and control of
    // the game keeps below it, so it covers none of them; the open lists lie over it.
    engine::UiRect& safe = Kit::MakeSafeArea(object);
    constexpr glm::vec2 size{52, 24};
    engine::Button& button = Kit::MakeButton(safe.Object(), "btn", "DBG", size, 0x414A5E, 0x262C3A);
    RectOf(button).Pin({0, 1}, size, {8, -1});
    engine::Label& caption = Kit::CaptionOf(button);
    caption.FontSize = 16;
    caption.Wrap = false;
    caption.Object().GetComponent<engine::UiRect>()->Stretch(4, 3, 4, 2);
    // Created after the safe area that holds the button, so what is opened under this root comes
    // later in the order and lies over the button.
    engine::UiRect& root = engine::UiRect::Create(object, "Root");
    root.Stretch();

    auto& presenter = object.AddComponent<DebugMenu::DebugPresenter>();
    (void)presenter;
    auto& menu = object.AddComponent<DebugMenu::MainMenu>();
    // The main menu and the manual time page are given the same root, so their lists open in the
    // same place.
    menu.Root = root.Object();
    menu._btn = button;
    // The pages in their order in the main list.
    menu.Menus.emplace_back(object.AddComponent<DebugMenu::Ad>());
    menu.Menus.emplace_back(object.AddComponent<DebugMenu::Crashlytics>());
    menu.Menus.emplace_back(object.AddComponent<DebugMenu::InGame>());
    menu.Menus.emplace_back(object.AddComponent<DebugMenu::MasterData>());
    menu.Menus.emplace_back(object.AddComponent<DebugMenu::Player>());
    auto& time = object.AddComponent<DebugMenu::Time>();
    // Kept in a variable, unlike the other pages, because the manual time page still has to be
    // linked to it.
    menu.Menus.emplace_back(time);
    // Not added to Menus, so it gets no entry in the main list; it is reached through the time
    // page.
    auto& manual = object.AddComponent<DebugMenu::ManualTimeMenu>();
    manual.Root = root.Object();
    time._manualTimeMenu = manual;
    return object;
}

// The path is formed by DebugListView, so a change of its folder carries over to the registration
// here.
void Register(std::string_view name, engine::TemplateBuilder builder)
{
    engine::Resources::RegisterTemplate("BuildIn/" + DebugMenu::DebugListView::TemplatePath(name), std::move(builder));
}
} // namespace

void RegisterDebugTemplates()
{
    Register("DebugMenu", BuildMenu);
    Register("DebugList", BuildList);
    // The row names are DebugListView's own constants, not literals, which keeps the registered
    // names equal to the ones it declares. The object names inside the builders are separate from
    // them.
    Register(DebugMenu::DebugListView::ItemTemplate, BuildItem);
    Register(DebugMenu::DebugListView::ToggleItemTemplate, BuildToggleItem);
    Register(DebugMenu::DebugListView::InputFieldItemTemplate, BuildInputFieldItem);
    Register(DebugMenu::DebugListView::ChangeValueItemTemplate, BuildChangeValueItem);
    Register(DebugMenu::DebugListView::SliderItemTemplate, BuildSliderItem);
}

} // namespace content
