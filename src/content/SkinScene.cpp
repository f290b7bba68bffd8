// The skin screen, loaded over the stage: a cream screen under a purple title band with the Back button, the
// catalogue in pages of six thumbnails that the finger flicks through, and a dot per page on a purple pill.
#include "content/Scenes.h"

#include "content/InGameTemplates.h"
#include "content/Kit.h"
#include "content/Theme.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pager.h"
#include "engine/ui/RoundedRect.h"
#include "framework/SafeAreaBounds.h"
#include "scenes/skin/SkinPresenter.h"
#include "scenes/skin/SkinView.h"

namespace content
{
namespace
{
// Two columns and three rows of these make a grid 540 wide and 670 high: 2 * 256 + 28 and 3 * 206
// + 2 * 26.
constexpr glm::vec2 kCell{256, 206};
constexpr glm::vec2 kGap{28, 26};
constexpr float kTitleBand = 150;

// One thumbnail: its card, the picture, the outline of the selected skin, the overlay of a locked one and the
// video badge of an unlocked one.
scenes::SkinCell& MakeCell(engine::SceneObject& page, int slot)
{
    const int column = slot % 2;
    const int row = slot / 2;
    engine::UiRect& rect = engine::UiRect::Create(page, "skinBtn");
    // Slots run left to right, then down, with offsets from the page's centre, so the grid stays
    // centred at any screen width. Slot 0 lands at (-142, 232), slot 3 at (142, 0) and slot 5 at
    // (142, -232).
    rect.Pin({0.5f, 0.5f}, kCell,
             {(static_cast<float>(column) - 0.5f) * (kCell.x + kGap.x),
              (1.0f - static_cast<float>(row)) * (kCell.y + kGap.y)});
    auto& cell = rect.Object().AddComponent<scenes::SkinCell>();
    // The outline is a larger card behind the card, in the outline colour or clear.
    engine::UiRect& outlineRect = engine::UiRect::Create(rect.Object(), "Outline");
    outlineRect.Stretch(-9, -9, -9, -9);
    auto& outline = outlineRect.Object().AddComponent<engine::RoundedRect>();
    outline.Radius = 42;
    outline.Color = {0, 0, 0, 0};
    engine::UiRect& cardRect = engine::UiRect::Create(rect.Object(), "Background");
    cardRect.Stretch();
    auto& card = cardRect.Object().AddComponent<engine::RoundedRect>();
    card.Radius = 34;
    card.Color = engine::Rgb(Theme::White);
    auto& button = rect.Object().AddComponent<engine::Button>();
    button.TintTarget = card;
    // A tint of all ones leaves the card white while the button is disabled.
    button.DisabledTint = glm::vec4(1);

    engine::UiRect& picture = engine::UiRect::Create(rect.Object(), "Thumbnail");
    picture.Pin({0.5f, 0.5f}, {196, 196}, {0, 4});
    auto& image = picture.Object().AddComponent<engine::Image>();
    image.PreserveAspect = true;

    // Created after the picture and stretched over the whole cell, so that it covers the
    // thumbnail; the order in which the cell's children are created matters.
    engine::UiRect& overlay = engine::UiRect::Create(rect.Object(), "HiddenOverlay");
    overlay.Stretch();
    engine::UiRect& mark = Kit::MakeLabel(overlay.Object(), "Question", "?", Theme::TitleSize);
    mark.Pin({0.5f, 0.5f}, {120, 110}, {0, 0});

    engine::UiRect& badge = MakeVideoBadge(rect.Object(), "PurchaseButtonImage");
    badge.Pin({1, 1}, {54, 54}, {-10, -10});

    cell._skinImage = image;
    cell._hiddenOverlay = overlay.Object();
    cell._backgroundImage = card;
    cell._skinBtn = button;
    cell._outline = outline;
    cell._purchaseButtonImage = badge.Object();
    return cell;
}

// Makes all six cells whatever the number of skins, and lists them in slot order, so an index into
// _skinCells is also the place on the page.
scenes::SkinList& MakePage(engine::SceneObject& pager)
{
    engine::UiRect& rect = engine::UiRect::Create(pager, "SkinList");
    rect.Stretch();
    auto& page = rect.Object().AddComponent<scenes::SkinList>();
    for (int slot = 0; slot < 6; ++slot)
    {
        page._skinCells.emplace_back(MakeCell(rect.Object(), slot));
    }
    return page;
}

engine::RoundedRect& MakeDot(engine::SceneObject& group)
{
    // Dots of an earlier list are still there until the frame's destruction phase.
    int index = 0;
    // Counted before the new dot exists, so the first dot gets 0. Counting the dying dots as well
    // would start a rebuilt row too far to the right.
    for (const engine::Transform* child : group.GetTransform().Children())
    {
        index += child->Object().IsDestroying() ? 0 : 1;
    }
    engine::UiRect& rect = engine::UiRect::Create(group, "SkinIndex");
    // A step of 40 is a dot of 22 and a space of 18: the third dot is placed at 22 + 80 = 102.
    rect.Pin({0, 0.5f}, {22, 22}, {22 + 40 * static_cast<float>(index), 0});
    // The pill under the dots grows with them.
    if (engine::UiRect* pill = group.Parent() ? group.Parent()->GetComponent<engine::UiRect>() : nullptr)
    {
        // Three dots give 40 * 3 + 26 = 146. The pill is looked up as the group's parent, so the
        // group must stay its direct child.
        pill->Size.x = 40 * static_cast<float>(index + 1) + 26;
    }
    auto& dot = rect.Object().AddComponent<engine::RoundedRect>();
    dot.Radius = 11;
    return dot;
}
} // namespace

// Builds the screen from back to front, then the view and at last the presenter, because the later
// objects take references to the earlier ones. Pages and dots are not made here: the scroll view
// gets two functions that make them.
void BuildSkinScene(engine::Scene&)
{
    engine::World& world = engine::World::I();
    // The screen's camera draws nothing of its own: the skin screen is its canvas.
    engine::SceneObject& cameraObject = world.CreateObject("SkinCamera");
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    // Without a clear, what the stage's cameras have drawn stays. The camera is still needed, as
    // the background view below holds it.
    camera.Clear = engine::ClearMode::Nothing;
    camera.CullingMask = 0;
    camera.Depth = 50;

    engine::SceneObject& canvas = Kit::MakeCanvas("SkinCanvas", 80);
    // A child of the canvas rather than of the safe area, so that it also fills the strips beside
    // a notch or home bar.
    engine::UiRect& backdrop = engine::UiRect::Create(canvas, "Background");
    backdrop.Stretch();
    auto& background = backdrop.Object().AddComponent<engine::Image>();
    background.Color = engine::Rgb(Theme::SkinPurple);

    engine::UiRect& safeArea = engine::UiRect::Create(canvas, "SafeArea");
    safeArea.Stretch();
    auto& bounds = safeArea.Object().AddComponent<framework::SafeAreaBounds>();
    bounds._top = true;
    bounds._bottom = true;

    engine::UiRect& band = engine::UiRect::Create(safeArea.Object(), "TitleBand");
    // Anchored along the top edge with its pivot there too, the band takes its parent's width,
    // since the 0 in Size adds nothing to it, and hangs 150 down.
    band.SetAnchors({0, 1}, {1, 1});
    band.Pivot = {0.5f, 1};
    band.Size = {0, kTitleBand};
    engine::UiRect& bandShape = engine::UiRect::Create(band.Object(), "Shape");
    // Only the fill overshoots the band; the band keeps its own size, so that the title and the
    // Back button are still centred in its 150.
    bandShape.Stretch(-40, 0, -40, -400);
    auto& bandFill = bandShape.Object().AddComponent<engine::RoundedRect>();
    bandFill.Radius = 40;
    bandFill.Color = engine::Rgb(Theme::SkinPurple);
    engine::UiRect& title = Kit::MakeLabel(band.Object(), "Title", "SKINS", Theme::TitleSize);
    title.Pin({0.5f, 0.5f}, {360, 90});
    engine::Button& back = MakeIconButton(band.Object(), "BackBtn", "back", {Theme::TouchTarget, Theme::TouchTarget},
                                          Theme::ButtonBlue, Theme::ButtonBlueLip);
    back.Object().GetComponent<engine::UiRect>()->Pin({0, 0.5f}, {Theme::TouchTarget, Theme::TouchTarget}, {20, 0});

    // The pages, as wide as the screen, between the title band and the dots.
    engine::UiRect& pagerRect = engine::UiRect::Create(safeArea.Object(), "SkinScrollView");
    pagerRect.SetAnchors({0, 0.5f}, {1, 0.5f});
    // The grid's 670 and 20 to spare above and below, 710 in all.
    pagerRect.Size = {0, 3 * kCell.y + 2 * kGap.y + 40};
    pagerRect.Position = {0, -10};
    pagerRect.Object().AddComponent<engine::RoundedRect>().Color = {0, 0, 0, 0};
    auto& pager = pagerRect.Object().AddComponent<engine::Pager>();
    auto& scroll = pagerRect.Object().AddComponent<scenes::SkinScrollView>();
    scroll.scroller = pager;
    scroll.cellTemplate = [](engine::SceneObject& parent) -> scenes::SkinList& { return MakePage(parent); };
    scroll.skinIndex = [](engine::SceneObject& group) -> engine::RoundedRect& { return MakeDot(group); };

    engine::UiRect& dots = engine::UiRect::Create(safeArea.Object(), "PageGroup");
    // 710 / 2 + 30 puts the pill 385 below the safe area's centre, 40 under the lowest cells,
    // which end at -345 with the pager's shift of 10. Its width is 0 until MakeDot sets it.
    dots.Pin({0.5f, 0.5f}, {0, 44}, {0, -(pagerRect.Size.y / 2 + 30)});
    auto& pill = dots.Object().AddComponent<engine::RoundedRect>();
    pill.Radius = 22;
    pill.Color = engine::Rgb(Theme::SkinPurple);
    engine::UiRect& dotRow = engine::UiRect::Create(dots.Object(), "Dots");
    dotRow.Stretch();
    // The inner row, not the pill: MakeDot adds its dots to this object and looks for the pill on
    // the parent.
    scroll._pageGroup = dotRow.Object();

    engine::Button& claim = Kit::MakeButton(safeArea.Object(), "claimDiamondButton", "", {260, 100}, Theme::ButtonGreen,
                                            Theme::ButtonGreenLip);
    claim.Object().GetComponent<engine::UiRect>()->Pin({0.5f, 0}, {260, 100}, {0, 60});
    claim.Object().SetActive(false);

    engine::SceneObject& viewObject = world.CreateObject("SkinView");
    auto& view = viewObject.AddComponent<scenes::SkinView>();
    view._scrollView = scroll;
    view._backgroundImage = background;
    view._claimDiamondButton = claim;
    view._claimDiamondButtonText = Kit::CaptionOf(claim);
    view.BackBtn = back;

    engine::SceneObject& presenterObject = world.CreateObject("SkinPresenter");
    auto& backgroundView = presenterObject.AddComponent<scenes::SkinBackgroundView>();
    backgroundView._camera = camera;
    auto& presenter = presenterObject.AddComponent<scenes::SkinPresenter>();
    presenter._view = view;
    presenter._backgroundView = backgroundView;
}

} // namespace content
