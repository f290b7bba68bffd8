/*
 * Sends made-up pointer events at UI scenes and checks which target is hit and what it does about
 * it, from plain hit tests to clicks, drags, toggles and sliders. Most tests share a setup with a
 * full-screen catcher behind everything, which logs the presses and releases that reach it. Boxes
 * are placed by centre and size in screen units with y down, so each expected hit can be worked
 * out by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestKit.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiSystem.h"

using namespace engine;

namespace
{
// A full-screen, back-most catcher that records what reaches it.
class Catcher : public Component, public PressHandler
{
public:
    void OnPointerPress(const PointerInfo&) override { Seen.emplace_back("press"); }
    void OnPointerRelease(const PointerInfo&) override { Seen.emplace_back("release"); }
    std::vector<std::string> Seen;
};

struct Screenful
{
    Screenful()
    {
        Screen::Set(640, 1136, {0, 0, 640, 1136});
        Canvas& canvas = ui_test::MakeCanvas();
        Root = &canvas.Object();
        UiRect& back = UiRect::Create(*Root, "Catcher");
        back.Stretch();
        // Fully transparent, yet still a target: zero alpha does not keep an image from being hit.
        back.Object().AddComponent<Image>().Color = glm::vec4(0);
        Back = &back.Object().AddComponent<Catcher>();
    }
    Button& MakeButton(const char* name, glm::vec2 center, int* clicks)
    {
        Image& image = ui_test::MakeBox(*Root, name, center, {120, 90});
        Button& button = image.Object().AddComponent<Button>();
        // The lambda keeps the caller's pointer, so the counter has to live as long as the button
        // can be clicked.
        button.OnClick().Subscribe(Owner, [clicks] { ++*clicks; });
        return button;
    }
    SceneObject* Root = nullptr;
    Catcher* Back = nullptr;
    Lifetime Owner;
};
} // namespace

TEST(UiPointer, TheTopmostTargetIsHitAcrossCanvasesGroupsAndClips)
{
    Screenful scene;
    Image& lower = ui_test::MakeBox(*scene.Root, "Lower", {320, 300}, {200, 200});
    Image& upper = ui_test::MakeBox(*scene.Root, "Upper", {320, 300}, {100, 100});
    EXPECT_EQ(UiSystem::HitTest({320, 300}), &upper);
    // Upper spans x 270 to 370 and Lower 220 to 420, so 240 is in Lower alone.
    EXPECT_EQ(UiSystem::HitTest({240, 300}), &lower);

    upper.RaycastTarget = false;
    EXPECT_EQ(UiSystem::HitTest({320, 300}), &lower);
    upper.RaycastTarget = true;

    // A canvas made earlier but sorted higher is on top of the first one.
    Canvas& popup = ui_test::MakeCanvas(10, "Popup");
    Image& veil = ui_test::MakeBox(popup.Object(), "Veil", {320, 300}, {640, 100});
    EXPECT_EQ(UiSystem::HitTest({320, 300}), &veil);
    // A new order counts at the next hit test, with no step in between.
    popup.SortOrder = -1;
    EXPECT_EQ(UiSystem::HitTest({320, 300}), &upper);
    popup.SortOrder = 10;

    // A group that does not block lets the pointer through; one that is merely not interactable does not.
    UiGroup& group = veil.Object().AddComponent<UiGroup>();
    group.Interactable = false;
    EXPECT_EQ(UiSystem::HitTest({320, 300}), &veil);
    group.BlocksInput = false;
    EXPECT_EQ(UiSystem::HitTest({320, 300}), &upper);

    // What a clip hides cannot be hit, even though it still has its place.
    Image& window = ui_test::MakeBox(*scene.Root, "Window", {320, 800}, {200, 100});
    window.Object().AddComponent<ClipRect>();
    UiRect& row = UiRect::Create(window.Object(), "Row");
    row.Pin({0.5f, 0.5f}, {200, 300});
    Image& rowImage = row.Object().AddComponent<Image>();
    EXPECT_EQ(UiSystem::HitTest({320, 800}), &rowImage);
    // Window spans y 750 to 850 and the row 650 to 950. The point at 900 is in the row but outside
    // the clip, so the catcher's image is hit.
    EXPECT_EQ(UiSystem::HitTest({320, 900}), scene.Back->Object().GetComponent<Image>());
}

TEST(UiPointer, AButtonClicksOnceForAPressAndReleaseOnIt)
{
    Screenful scene;
    int okClicks = 0;
    int noClicks = 0;
    scene.MakeButton("Ok", {200, 600}, &okClicks);
    scene.MakeButton("No", {440, 600}, &noClicks);

    ui_test::Tap({200, 600});
    // The extra frames show that the click does not repeat.
    testing_support::Step(3);
    EXPECT_EQ(okClicks, 1);
    EXPECT_TRUE(scene.Back->Seen.empty());

    // Pressed on one button, released on the other: neither clicks, and the release goes to the other.
    ui_test::Press({200, 600});
    ui_test::MoveTo({440, 600});
    ui_test::Release({440, 600});
    EXPECT_EQ(okClicks, 1);
    EXPECT_EQ(noClicks, 0);

    // Pressed on the catcher, released on a button: the catcher sees the press but not the release.
    ui_test::Press({320, 1000});
    ui_test::Release({200, 600});
    // The releases on buttons left nothing here, so this one press is the whole log.
    EXPECT_EQ(scene.Back->Seen, (std::vector<std::string>{"press"}));
    EXPECT_EQ(okClicks, 1);

    // Press and release within one frame still click, once.
    testing_support::Step(1, 1.0f / 60,
                          {ui_test::Pointer(platform::EventType::PointerDown, {440, 600}),
                           ui_test::Pointer(platform::EventType::PointerUp, {440, 600})});
    EXPECT_EQ(noClicks, 1);
}

TEST(UiPointer, DisabledButtonsAndDragsClickNothing)
{
    Screenful scene;
    int clicks = 0;
    Button& button = scene.MakeButton("Ok", {320, 600}, &clicks);
    button.Interactable = false;
    ui_test::Tap({320, 600});
    EXPECT_EQ(clicks, 0);
    button.Interactable = true;

    // The group sits on the root, above the button, and disables it even though the button's own
    // flag is on.
    UiGroup& group = scene.Root->AddComponent<UiGroup>();
    group.Interactable = false;
    ui_test::Tap({320, 600});
    EXPECT_EQ(clicks, 0);
    group.Interactable = true;

    // The same button inside a list: dragging the list cancels the click.
    UiRect& view = UiRect::Create(*scene.Root, "List");
    view.Stretch();
    auto& scroll = view.Object().AddComponent<ScrollView>();
    UiRect& content = UiRect::Create(view.Object(), "Content");
    content.Stretch();
    scroll.Content = content;
    // Content and root both fill the screen, so the button keeps its place at {320, 600} under its
    // new parent.
    button.GetTransform().SetParent(&content.GetTransform(), false);
    // The button spans y 555 to 645, so both ends of the drag, 600 and 560, lie within its
    // starting box: leaving the button is not what stops the click.
    ui_test::Drag({320, 600}, {320, 560}, 4);
    EXPECT_EQ(clicks, 0);
    // Even if the list has carried the button 40 up, it spans 515 to 605 and this tap still lands
    // on it.
    ui_test::Tap({320, 600});
    EXPECT_EQ(clicks, 1);
}

TEST(UiPointer, TogglesFlipAndASetKeepsOneOn)
{
    Screenful scene;
    auto& set = scene.Root->AddComponent<ToggleSet>();
    std::vector<Toggle*> toggles;
    std::vector<bool> firstChanges;
    for (int i = 0; i < 3; ++i)
    {
        // The centres are at x 120, 320 and 520, so the taps at 320 below go to the second toggle.
        Image& image = ui_test::MakeBox(*scene.Root, "Tab", {120.0f + 200 * i, 300}, {150, 90});
        Toggle& toggle = image.Object().AddComponent<Toggle>();
        toggle.JoinSet(&set);
        toggles.push_back(&toggle);
    }
    toggles[0]->OnValueChanged().Subscribe(scene.Owner, [&](bool on) { firstChanges.push_back(on); });
    toggles[0]->SetIsOn(true);
    ui_test::Tap({320, 300});
    EXPECT_FALSE(toggles[0]->IsOn());
    EXPECT_TRUE(toggles[1]->IsOn());
    // The one that is on stays on when the set allows no switching off.
    ui_test::Tap({320, 300});
    EXPECT_TRUE(toggles[1]->IsOn());
    EXPECT_EQ(set.Active(), toggles[1]);
    // True comes from SetIsOn and false from the set turning this toggle off in favour of the
    // second; the repeated tap adds nothing.
    EXPECT_EQ(firstChanges, (std::vector<bool>{true, false}));

    set.AllowSwitchOff = true;
    ui_test::Tap({320, 300});
    EXPECT_EQ(set.Active(), nullptr);
}

TEST(UiPointer, ASliderFollowsPressesAndDragsAlongItsTrack)
{
    Screen::Set(640, 1136, {0, 0, 640, 1136});
    Canvas& canvas = ui_test::MakeCanvas();
    Image& track = ui_test::MakeBox(canvas.Object(), "Slider", {320, 500}, {400, 40});
    Slider& slider = track.Object().AddComponent<Slider>();
    slider.Min = 0;
    slider.Max = 100;
    slider.WholeNumbers = true;
    UiRect& fill = UiRect::Create(track.Object(), "Fill");
    fill.Stretch();
    slider.Fill = fill;
    Lifetime owner;
    std::vector<float> values;
    // The subscriber also gets the present value at once, which is the leading 0 in the list
    // below.
    slider.ValueAndChanges().Subscribe(owner, [&](float value) { values.push_back(value); });

    ui_test::Press({220, 500});
    // The track runs from x 120 to 520, so 220 gives (220 - 120) / 400 = 0.25 of the range 0 to
    // 100.
    EXPECT_EQ(slider.Value(), 25);
    EXPECT_FLOAT_EQ(fill.AnchorMax.x, 0.25f);
    // The first two give 45 and 75; 600 lies past the track's end at 520 and is held to 100.
    for (float x : {300.0f, 420.0f, 600.0f})
    {
        ui_test::MoveTo({x, 500});
    }
    ui_test::Release({600, 500});
    EXPECT_EQ(slider.Value(), 100);
    // The release at the last position adds no further value.
    EXPECT_EQ(values, (std::vector<float>{0, 25, 45, 75, 100}));
}
