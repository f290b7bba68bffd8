// The roulette demo scene "Roulette": a cream card with a half-circle gauge of coloured segments and their
// multipliers, the swinging arrow, the reward button that stops it and the close button for the plain
// reward.
#include "content/Scenes.h"

#include "content/Backdrop.h"
#include "content/Kit.h"
#include "content/Theme.h"
#include "engine/render/Camera.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RoundedRect.h"
#include "engine/ui/UiRect.h"
#include "tools/roulette/Roulette.h"

namespace content
{
namespace
{
// The diameter of the whole ring, of which only the upper half is used. The ring sprites carry 440
// and 456 (the gauge plus 16) in their names as plain text, so a new value here needs those names
// changed too.
constexpr float kGauge = 440;
// The registration and the scene's lookup share these two paths, so they can't drift apart.
constexpr std::string_view kCellTemplate = "BuildIn/Prefabs/Roulette/RateCell";
constexpr std::string_view kLabelTemplate = "BuildIn/Prefabs/Roulette/Magnification";

// Makes a full-size ring centred in `parent` and set up for a radial fill. The fill amount and the
// colour are left to whoever uses the ring.
engine::Image& MakeRing(engine::SceneObject& parent, const std::string& name)
{
    engine::UiRect& rect = engine::UiRect::Create(parent, name);
    rect.Pin({0.5f, 0.5f}, {kGauge, kGauge});
    // The radial fill starts at the top; turned a quarter to the left it starts at the gauge's left end and
    // sweeps over the top.
    rect.GetTransform().SetLocalEulerAngles({0, 0, 90});
    auto& image = rect.Object().AddComponent<engine::Image>();
    image.Source = engine::Sprite::Load("BuildIn/Sprites/Roulette/ring@440x440");
    image.Mode = engine::ImageMode::Filled;
    image.Fill = engine::FillMethod::Radial;
    return image;
}
} // namespace

// Has to run before BuildRouletteScene, which looks both templates up by path. Both builders
// dereference the parent they get, so these templates can only be made under an existing object.
void RegisterRouletteTemplates()
{
    engine::Resources::RegisterTemplate(std::string(kCellTemplate),
                                        [](engine::SceneObject* parent) -> engine::SceneObject&
                                        {
                                            engine::Image& cell = MakeRing(*parent, "RateCell");
                                            engine::Image& on = MakeRing(cell.Object(), "On");
                                            // MakeRing has turned this ring by 90 degrees, but
                                            // here it is a child of a ring already turned that
                                            // far. Without the reset the two turns would add up to
                                            // 180 and the overlay's fill would start at the wrong
                                            // end.
                                            on.GetTransform().SetLocalEulerAngles({0, 0, 0});
                                            // Replaces the fixed size from MakeRing, so the
                                            // overlay follows the size of its cell.
                                            on.Object().GetComponent<engine::UiRect>()->Stretch();
                                            // White at 0.45 opacity lightens the segment while its
                                            // own colour still shows through.
                                            on.Color = {1, 1, 1, 0.45f};
                                            return cell.Object();
                                        });
    engine::Resources::RegisterTemplate(std::string(kLabelTemplate),
                                        [](engine::SceneObject* parent) -> engine::SceneObject&
                                        {
                                            engine::UiRect& rect = engine::UiRect::Create(*parent, "Magnification");
                                            // The outer node has the size and place, and the text
                                            // is a child of it. The text starts empty, as the
                                            // multiplier differs from label to label.
                                            rect.Pin({0.5f, 0.5f}, {110, 50});
                                            engine::UiRect& text =
                                                Kit::MakeLabel(rect.Object(), "Text", "", Theme::BodySize);
                                            Kit::LabelOf(text).Outline = {3, engine::Rgb(Theme::Ink)};
                                            return rect.Object();
                                        });
}

// Builds from the outside in: camera and card, then the gauge, then the components that tie them
// together. The view is filled before the panel component refers to it, and the demo object comes
// last because it needs the finished panel component.
void BuildRouletteScene(engine::Scene&)
{
    engine::World& world = engine::World::I();
    engine::SceneObject& cameraObject = world.CreateObject("Main Camera");
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.Background = engine::Rgb(Theme::SkyBottom);
    MakeBackdrop(cameraObject, Theme::SkyTop, Theme::SkyBottom);

    engine::SceneObject& canvas = Kit::MakeCanvas("Canvas", 0);
    engine::UiRect& safeArea = Kit::MakeSafeArea(canvas);
    engine::UiRect& panel = Kit::MakePanel(safeArea.Object(), "RoulettePanel", {580, 760});

    engine::UiRect& title = Kit::MakeLabel(panel.Object(), "Title", "BONUS CHANCE", Theme::TitleSize, Theme::Gold);
    title.Pin({0.5f, 1}, {540, 90}, {0, -70});
    Kit::LabelOf(title).Outline = {4, engine::Rgb(0x8A4B12)};
    engine::UiRect& hint =
        Kit::MakeLabel(panel.Object(), "Hint", "Stop the arrow to multiply your coins!", Theme::SmallSize, Theme::Ink);
    hint.Pin({0.5f, 1}, {520, 40}, {0, -150});
    // Zero alpha takes away the label's shadow, so the small dark text stands plain on the cream
    // card.
    Kit::LabelOf(hint).Shadow.Color.a = 0;

    // The gauge: its centre is the arrow's pivot; the segments and labels sit on it.
    engine::UiRect& roulette = engine::UiRect::Create(panel.Object(), "Roulette");
    // The node is 440 by 220, half as high as the ring, since only the upper half of the circle
    // shows. Its bottom edge is the circle's diameter.
    roulette.Pin({0.5f, 0.5f}, {kGauge, kGauge / 2}, {0, 60});
    engine::UiRect& gaugeCentre = engine::UiRect::Create(roulette.Object(), "Centre");
    // A point without size in the middle of the bottom edge. What is pinned to its centre shares
    // one origin, so the rings, the arrow and the hub can't slip apart.
    gaugeCentre.Pin({0.5f, 0}, {0, 0});
    engine::UiRect& shade = engine::UiRect::Create(gaugeCentre.Object(), "Shade");
    // 16 wider than the segments, so a dark rim of 8 shows around them. It gets the same quarter
    // turn as the rings from MakeRing to start at the same end.
    shade.Pin({0.5f, 0.5f}, {kGauge + 16, kGauge + 16});
    shade.GetTransform().SetLocalEulerAngles({0, 0, 90});
    auto& shadeImage = shade.Object().AddComponent<engine::Image>();
    shadeImage.Source = engine::Sprite::Load("BuildIn/Sprites/Roulette/ring@456x456");
    shadeImage.Mode = engine::ImageMode::Filled;
    shadeImage.Fill = engine::FillMethod::Radial;
    // Half of the circle, from the left end over the top to the right end.
    shadeImage.FillAmount = 0.5f;
    shadeImage.Color = engine::Rgb(Theme::Ink);
    engine::UiRect& cells = engine::UiRect::Create(gaugeCentre.Object(), "Cells");
    cells.Pin({0.5f, 0.5f}, {0, 0});
    // Lowering a label by half the cell's height brings it back to the centre.
    engine::UiRect& labels = engine::UiRect::Create(gaugeCentre.Object(), "Labels");
    labels.Pin({0.5f, 0.5f}, {0, 0}, {0, kGauge / 2});

    engine::UiRect& arrow = engine::UiRect::Create(gaugeCentre.Object(), "Arrow");
    arrow.Pin({0.5f, 0.5f}, {40, 190});
    // Puts the turning point 8 percent up the arrow, about 15 of its 190, so it swings round its
    // tail end instead of its middle. The hub is centred on the same point and covers the joint.
    arrow.Pivot = {0.5f, 0.08f};
    auto& arrowImage = arrow.Object().AddComponent<engine::Image>();
    arrowImage.Source = engine::Sprite::Load("BuildIn/Sprites/Roulette/arrow@60x200");
    arrowImage.PreserveAspect = true;
    arrowImage.Color = engine::Rgb(Theme::Gold);
    engine::UiRect& hub = engine::UiRect::Create(gaugeCentre.Object(), "Hub");
    hub.Pin({0.5f, 0.5f}, {44, 44});
    auto& hubShape = hub.Object().AddComponent<engine::RoundedRect>();
    hubShape.Radius = 22;
    hubShape.Color = engine::Rgb(Theme::Ink);

    auto& view = roulette.Object().AddComponent<tools::roulette::RouletteView>();
    // The view gets templates for the segments and labels, not finished ones, along with the empty
    // "Cells" and "Labels" nodes as their parents. That is why no segment is built in this
    // function.
    view._rateCellObj = engine::Resources::FindTemplate(kCellTemplate);
    view._textMagnificationObj = engine::Resources::FindTemplate(kLabelTemplate);
    view._rouletteObj = roulette.Object();
    view._cellParentTrn = cells.Object();
    view._bonusRouletteParentTrn = labels.Object();
    view._arrowTrn = arrow;
    // The rates add up to 100 and read the same from both ends, with the highest multiplier, 5, on
    // the largest rate in the middle. When changing one rate, adjust the others to keep the sum.
    // The first entry spells out std::pair because it sets the element type for the whole list;
    // the other entries are converted to it.
    for (const auto& [rate, multiplier] :
         {std::pair{15.0f, 2.0f}, {20.0f, 3.0f}, {30.0f, 5.0f}, {20.0f, 3.0f}, {15.0f, 2.0f}})
    {
        tools::roulette::ArrowRateValue segment;
        segment._rate = rate;
        segment._magnifyRate = multiplier;
        view._magnifyRateList.push_back(segment);
    }

    // "+0" only stands in until an amount is known; the panel component holds the caption in
    // _rewardBtnText.
    engine::Button& reward =
        Kit::MakeButton(panel.Object(), "rewardBtn", "+0", {360, 120}, Theme::ButtonGreen, Theme::ButtonGreenLip);
    reward.Object().GetComponent<engine::UiRect>()->Pin({0.5f, 0}, {360, 120}, {0, 180});
    engine::Label& rewardText = Kit::CaptionOf(reward);
    rewardText.FontSize = Theme::TitleSize;
    // A child of the caption and not of the button, anchored at the caption's left edge, so the
    // coin goes wherever the text box goes.
    engine::UiRect& coin = engine::UiRect::Create(rewardText.Object(), "Coin");
    coin.Pin({0, 0.5f}, {56, 56}, {40, 0});
    auto& coinImage = coin.Object().AddComponent<engine::Image>();
    coinImage.Source = engine::Sprite::Load("BuildIn/Sprites/Icons/coin@112x112");

    // Built without words. The caption is passed on as _closeBtnText, through which the panel
    // component can set them.
    engine::Button& close =
        Kit::MakeButton(panel.Object(), "closeBtn", "", {300, 76}, Theme::ButtonBlue, Theme::ButtonBlueLip);
    close.Object().GetComponent<engine::UiRect>()->Pin({0.5f, 0}, {300, 76}, {0, 80});
    Kit::CaptionOf(close).FontSize = Theme::BodySize;

    auto& roulettePanel = panel.Object().AddComponent<tools::roulette::RoulettePanel>();
    roulettePanel._roulette = view;
    roulettePanel._rewardBtn = reward;
    roulettePanel._rewardBtnText = rewardText;
    roulettePanel._closeBtn = close;
    roulettePanel._closeBtnText = Kit::CaptionOf(close);

    // The demo component sits on an object of its own outside the canvas and reaches the interface
    // only through this panel.
    world.CreateObject("DemoScene").AddComponent<tools::roulette::DemoScene>()._roulettePanel = roulettePanel;
}

} // namespace content
