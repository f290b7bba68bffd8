// The reward popups' templates: a cream panel over the dimmed game with a title ribbon, the 3D preview of
// the reward drawn by a camera of its own far below the board, and the popup's buttons; the box pick lays
// out nine boxes and three keys.
#include "content/RewardPopupTemplates.h"

#include <string>

#include "content/InGameTemplates.h"
#include "content/Kit.h"
#include "content/Popups.h"
#include "content/SkinPictures.h"
#include "content/Theme.h"
#include "engine/motion/StateAnimator.h"
#include "engine/render/Camera.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RoundedRect.h"
#include "engine/ui/UiGroup.h"
#include "framework/popups/Popup.h"
#include "scenes/popups/RewardPopups.h"

namespace content
{
namespace
{
// Panel size shared by the popups that MakeFrame starts. Children are pinned to the panel's
// centre, edges or corners with fixed offsets, so a smaller panel lets the edge-pinned buttons run
// into the centred preview or the boxes.
constexpr glm::vec2 kPanel{580, 780};

// Makes a square coin picture in `parent`. `at` is the offset from `anchor`, which is the parent's
// centre unless the caller names another.
engine::Image& MakeCoin(engine::SceneObject& parent, const std::string& name, float size, glm::vec2 at,
                        glm::vec2 anchor = {0.5f, 0.5f})
{
    engine::UiRect& rect = engine::UiRect::Create(parent, name);
    rect.Pin(anchor, {size, size}, at);
    auto& image = rect.Object().AddComponent<engine::Image>();
    // The sprite is asked for at twice the layout size, and its size is part of the resource name:
    // a size of 56 loads "coin@112x112" and 64 loads "coin@128x128". A fractional result is cut to
    // a whole number, as the name takes integers.
    const int pixels = static_cast<int>(size * 2);
    image.Source =
        engine::Sprite::Load("BuildIn/Sprites/Icons/coin@" + std::to_string(pixels) + "x" + std::to_string(pixels));
    image.PreserveAspect = true;
    return image;
}

// The two nodes the builders go on working with: Root takes the popup component and the show and
// hide states, Panel takes the visible content. The pointers own nothing, since both nodes belong
// to the scene tree under the popup.
struct Frame
{
    engine::SceneObject* Root = nullptr;
    engine::UiRect* Panel = nullptr;
};

// Builds the part the reward popups share and adds no popup component, so each builder puts its
// own type on Root afterwards. The node name "Panel" is the one the builders later pass to
// Kit::AddPopupStates, so the two have to change together.
Frame MakeFrame(engine::SceneObject* parent, const std::string& name, const std::string& title, uint32_t ribbon)
{
    Frame frame;
    engine::UiRect& root = PopupRoot(parent, name);
    frame.Root = &root.Object();
    Kit::MakeDim(root.Object(), "Dim");
    frame.Panel = &Kit::MakePanel(root.Object(), "Panel", kPanel);
    engine::UiRect& band = engine::UiRect::Create(frame.Panel->Object(), "Ribbon");
    // Hangs from the middle of the panel's top edge and is raised by 40, so the ribbon stands out
    // above the panel.
    band.Pin({0.5f, 1}, {480, 104}, {0, 40});
    auto& shape = band.Object().AddComponent<engine::RoundedRect>();
    shape.Radius = 26;
    shape.Color = engine::Rgb(ribbon);
    engine::UiRect& text = Kit::MakeLabel(band.Object(), "Title", title, Theme::HeadingSize);
    // The insets leave 448 by 88 of the 480 by 104 band for the title, and AutoSize shrinks a
    // longer title into that room.
    text.Stretch(16, 8, 16, 8);
    Kit::LabelOf(text).AutoSize = true;
    return frame;
}

// The preview: a stage far below the board with one piece and its camera, and the picture in the panel.
void MakePreview(scenes::RenderTexturePreview& preview, engine::UiRect& panel, glm::vec2 size, glm::vec2 at, int skinId,
                 int kind, float stageX, bool withJoy)
{
    // The stage is an object of the world and not a child of the popup, so the popup's own tree
    // doesn't contain it. The preview's _previewStage is the link between the two.
    engine::SceneObject& stage = engine::World::I().CreateObject("RewardPreviewStage");
    // Callers pass 0, 40, 80 and 120 as stageX, which keeps the stages side by side at the same
    // depth. With equal values, two popups alive together would have their pieces standing in the
    // same spot.
    stage.GetTransform().SetPosition({stageX, -6000, 0});
    const PiecePreview piece = MakePiecePreview(stage, skinId, kind);
    engine::Camera* camera = piece.Camera->GetComponent<engine::Camera>();
    // Starts switched off, so that building the popup doesn't by itself set the extra camera
    // drawing. The preview gets hold of it through _renderTextureCamera.
    camera->SetEnabled(false);
    preview._renderTextureCamera = camera;
    preview._previewStage = stage;
    if (withJoy)
    {
        // The joy: a hop with a spin, on the piece's own pose node.
        if (engine::SceneObject* root = piece.Root->GetTransform().Children().empty()
                                            ? nullptr
                                            : &piece.Root->GetTransform().Children().front()->Object())
        {
            if (auto* animator = root->GetComponent<engine::StateAnimator>())
            {
                // The path "Sway/Pose" is relative to the animator's object. The piece starts
                // squashed, stretches by 0.2 s, is highest at 0.3 s (0.35 up), lands at 0.6 s,
                // squashes again at 0.72 s and rests at 0.9 s. The turn is complete at landing and
                // stays at 360 degrees, which looks the same as 0, so nothing snaps back at the
                // end.
                animator->AddState("Joy",
                                   engine::ClipBuilder(0.9f)
                                       .Position("Sway/Pose", {{0, glm::vec3(0)},
                                                               {0.3f, glm::vec3(0, 0.35f, 0), engine::Ease::QuadOut},
                                                               {0.6f, glm::vec3(0), engine::Ease::QuadIn},
                                                               {0.9f, glm::vec3(0)}})
                                       .Rotation("Sway/Pose", {{0, glm::vec3(0)},
                                                               {0.6f, glm::vec3(0, 360, 0), engine::Ease::SineInOut},
                                                               {0.9f, glm::vec3(0, 360, 0)}})
                                       .Scale("Sway/Pose", {{0, glm::vec3(1.1f, 0.85f, 1.1f)},
                                                            {0.2f, glm::vec3(0.9f, 1.15f, 0.9f)},
                                                            {0.6f, glm::vec3(1)},
                                                            {0.72f, glm::vec3(1.12f, 0.86f, 1.12f)},
                                                            {0.9f, glm::vec3(1)}}));
                // Added only where the joy state went in. JoyAnimator later finds this component
                // by searching the stage.
                root->AddComponent<framework::BaseAnimator>();
            }
        }
    }

    // A soft glow behind the piece.
    engine::UiRect& glow = engine::UiRect::Create(panel.Object(), "Glow");
    // The radius is half of the glow's width, which makes the square a circle: a preview of 440
    // gives a side of 378.4 and a radius of 189.2. The box pick passes a size of zero, so its glow
    // and picture take up no room while the stage and the camera are still made.
    glow.Pin({0.5f, 0.5f}, size * 0.86f, at);
    auto& disc = glow.Object().AddComponent<engine::RoundedRect>();
    disc.Radius = size.x * 0.43f;
    disc.Color = engine::Rgb(0xFFE2A8);
    // Created after the glow, so that the glow stays behind the piece.
    engine::UiRect& picture = engine::UiRect::Create(panel.Object(), "RawImage");
    picture.Pin({0.5f, 0.5f}, size, at);
    preview._rawImage = picture.Object().AddComponent<engine::TextureImage>();
}

// Searches the preview's stage and everything under it. The result is null when the preview has no
// stage or when no BaseAnimator was added there, so callers have to accept null.
framework::BaseAnimator* JoyAnimator(const scenes::RenderTexturePreview& preview)
{
    engine::SceneObject* stage = preview._previewStage.Get();
    return stage ? stage->GetComponentInChildren<framework::BaseAnimator>() : nullptr;
}

// The corner cross; `name` follows the field that holds it.
engine::Button& MakeClose(engine::UiRect& panel, const std::string& name)
{
    engine::Button& close =
        Kit::MakeButton(panel.Object(), name, "×", {96, 96}, Theme::ButtonBlue, Theme::ButtonBlueLip);
    // The positive offset from the top right corner pushes the cross 18 past both edges of the
    // panel.
    close.Object().GetComponent<engine::UiRect>()->Pin({1, 1}, {96, 96}, {18, 18});
    return close;
}

// Pins the button to the middle of the panel's bottom edge, raised by 56. The special skin's price
// button repeats this size and place by hand, so a change to one should be carried over to the
// other.
engine::Button& MakeGet(engine::UiRect& panel, const std::string& caption)
{
    engine::Button& get =
        Kit::MakeButton(panel.Object(), "GetBtn", caption, {320, 110}, Theme::ButtonGreen, Theme::ButtonGreenLip);
    get.Object().GetComponent<engine::UiRect>()->Pin({0.5f, 0}, {320, 110}, {0, 56});
    return get;
}

// The GET and close buttons of a reward popup, answering as its yes and close, and its show and hide states.
template <class Popup>
void AddGetAndClose(Popup& popup, const Frame& frame)
{
    // The Popup type must have the fields GetBtn, CloseBtn, _yesBtn and _closeBtn, or the template
    // won't compile for it. Each button goes into two of them, the popup's own field and the yes
    // or close field, so that both lead to the same button.
    engine::Button& get = MakeGet(*frame.Panel, "GET");
    engine::Button& close = MakeClose(*frame.Panel, "CloseBtn");
    popup.GetBtn = get;
    popup.CloseBtn = close;
    popup._yesBtn = get;
    popup._closeBtn = close;
    Kit::AddPopupStates(*frame.Root, "Panel");
}

// The new skin popup, the one whose piece plays the joy. The 2 and 2 passed to MakePreview are the
// skin id and the kind the piece is built with.
engine::SceneObject& BuildNormalSkinPopup(engine::SceneObject* parent)
{
    Frame frame = MakeFrame(parent, "NormalSkinPopup", "NEW SKIN!", Theme::BannerRed);
    auto& popup = frame.Root->AddComponent<scenes::NormalSkinPopup>();
    MakePreview(popup.Preview, *frame.Panel, {440, 440}, {0, 40}, 2, 2, 0, true);
    // Has to come after MakePreview, which makes the stage and puts the animator on it. Before
    // that call there is no stage to search and the result would be null.
    popup._animator = JoyAnimator(popup.Preview);
    AddGetAndClose(popup, frame);
    return *frame.Root;
}

// Same layout as the new skin popup, but the preview is made without the joy, so no animator is
// fetched for it.
engine::SceneObject& BuildItemPopup(engine::SceneObject* parent)
{
    Frame frame = MakeFrame(parent, "ItemPopup", "NEW ITEM!", Theme::ButtonOrange);
    auto& popup = frame.Root->AddComponent<scenes::ItemPopup>();
    MakePreview(popup.Preview, *frame.Panel, {440, 440}, {0, 40}, 1, 3, 40, false);
    AddGetAndClose(popup, frame);
    return *frame.Root;
}

// Wired by hand instead of through AddGetAndClose, because the button at the bottom shows a price
// and goes into _getCoinBtn.
engine::SceneObject& BuildSpecialSkinPopup(engine::SceneObject* parent)
{
    Frame frame = MakeFrame(parent, "SpecialSkinPopup", "SPECIAL SKIN", Theme::SkinPurple);
    auto& popup = frame.Root->AddComponent<scenes::SpecialSkinPopup>();
    MakePreview(popup.Preview, *frame.Panel, {420, 420}, {0, 60}, 4, 8, 80, false);
    // The caption stays empty, since the coin and the number built below take its place on the
    // face.
    engine::Button& buy =
        Kit::MakeButton(frame.Panel->Object(), "getCoinBtn", "", {320, 110}, Theme::ButtonGreen, Theme::ButtonGreenLip);
    buy.Object().GetComponent<engine::UiRect>()->Pin({0.5f, 0}, {320, 110}, {0, 56});
    // The price: a gold coin and the number beside it, on the button's face.
    engine::Label& caption = Kit::CaptionOf(buy);
    // The face is the caption's parent, so the price sits on the same node as the caption would.
    // If the caption has no parent, the button's own object is used.
    engine::SceneObject& face = caption.Object().Parent() ? *caption.Object().Parent() : buy.Object();
    // The coin covers -94 to -38 across the face and the number's box -41 to 109. Together they
    // sit close to the middle of the 320 wide button.
    MakeCoin(face, "Coin", 56, {-66, 2});
    engine::UiRect& price = Kit::MakeLabel(face, "CoinText", "300", Theme::HeadingSize);
    price.Pin({0.5f, 0.5f}, {150, 70}, {34, 2});
    engine::Button& close = MakeClose(*frame.Panel, "closeBtn");
    // "300" is only the text the label is built with; the popup holds the label in _coinText and
    // can write another price.
    popup._coinText = Kit::LabelOf(price);
    popup._getCoinBtn = buy;
    // Buying is this popup's yes, so one button fills both fields.
    popup._yesBtn = buy;
    popup._closeBtn = close;
    Kit::AddPopupStates(*frame.Root, "Panel");
    return *frame.Root;
}

// Builds one box of the three by three grid, with its content, its cover and its animation, and
// returns the cell with its fields filled in. The node names "Box", "SkinItem" and "CoinItem" are
// the paths used by the clips below, so renaming a node means changing its clip too.
scenes::BoxCell& MakeBox(engine::SceneObject& grid, int index)
{
    // Counts from the top left in rows of three. Index 0 lands at (-158, 136), index 5 is column 2
    // of row 1 at (158, 0), and index 8 lands at (158, -136). With cells of 140 by 120 the grid
    // covers 456 by 392 and fits its 480 by 400 parent.
    const int column = index % 3;
    const int row = index / 3;
    engine::UiRect& rect = engine::UiRect::Create(grid, "btn");
    rect.Pin({0.5f, 0.5f}, {140, 120}, {(static_cast<float>(column) - 1) * 158, (1 - static_cast<float>(row)) * 136});
    auto& cell = rect.Object().AddComponent<scenes::BoxCell>();
    // The whole cell takes the tap, the opened one too.
    rect.Object().AddComponent<engine::RoundedRect>().Color = {0, 0, 0, 0};

    // What the box holds, under the lid until it opens.
    engine::UiRect& coins = engine::UiRect::Create(rect.Object(), "CoinItem");
    coins.Stretch();
    MakeCoin(coins.Object(), "CoinIcon", 64, {0, 18});
    // Left empty here; the cell reaches the label through _coin to write the amount.
    engine::UiRect& coinLabel = Kit::MakeLabel(coins.Object(), "Coin", "", Theme::BodySize, Theme::Ink);
    coinLabel.Pin({0.5f, 0}, {140, 40}, {0, 6});
    engine::UiRect& skin = engine::UiRect::Create(rect.Object(), "SkinItem");
    skin.Pin({0.5f, 0.5f}, {124, 124});
    auto& skinImage = skin.Object().AddComponent<engine::TextureImage>();

    // The closed box: a lid over a body with a gold clasp.
    engine::UiRect& box = engine::UiRect::Create(rect.Object(), "Box");
    box.Stretch();
    engine::UiRect& body = engine::UiRect::Create(box.Object(), "Body");
    body.Stretch(6, 0, 6, 34);
    auto& bodyShape = body.Object().AddComponent<engine::RoundedRect>();
    bodyShape.Radius = 18;
    bodyShape.Color = engine::Rgb(0xC8743A);
    bodyShape.BorderWidth = 5;
    bodyShape.BorderColor = engine::Rgb(0x8E4A22);
    engine::UiRect& lid = engine::UiRect::Create(box.Object(), "Lid");
    lid.Pin({0.5f, 1}, {140, 46}, {0, 0});
    auto& lidShape = lid.Object().AddComponent<engine::RoundedRect>();
    lidShape.Radius = 18;
    lidShape.Color = engine::Rgb(0xE08A48);
    lidShape.BorderWidth = 5;
    lidShape.BorderColor = engine::Rgb(0x8E4A22);
    engine::UiRect& clasp = engine::UiRect::Create(box.Object(), "Clasp");
    clasp.Pin({0.5f, 1}, {34, 40}, {0, -28});
    auto& claspShape = clasp.Object().AddComponent<engine::RoundedRect>();
    claspShape.Radius = 8;
    claspShape.Color = engine::Rgb(Theme::Gold);
    auto& button = rect.Object().AddComponent<engine::Button>();
    // The cell's own shape is fully transparent, so a tint on it wouldn't show. The body takes the
    // tint instead.
    button.TintTarget = bodyShape;

    // Closed, idling, and opened: the lid flies off and the content pops up.
    auto& animator = rect.Object().AddComponent<engine::StateAnimator>();
    // Keys nothing but the box's scale. This brings back a box that BoxOpen has shrunk to nothing.
    animator.AddState("Idle", engine::ClipBuilder(0.01f).Scale("Box", {{0, glm::vec3(1)}}));
    // The box rocks 4 degrees to each side in the first 0.3 s and then rests until 1.6 s, so the
    // loop gives a short nudge with a pause. The first and last keys are equal, which keeps the
    // loop free of a jump.
    animator.AddState("BoxWait@Roop", engine::ClipBuilder(1.6f).Looping().Rotation("Box", {{0, glm::vec3(0)},
                                                                                           {0.1f, glm::vec3(0, 0, 4)},
                                                                                           {0.2f, glm::vec3(0, 0, -4)},
                                                                                           {0.3f, glm::vec3(0)},
                                                                                           {1.6f, glm::vec3(0)}}));
    // Body, lid and clasp move as one node: they swell to 1.15 by 0.12 s and are gone at 0.35 s,
    // while the content grows to full size. The clip scales both the skin and the coins, so it
    // fits whichever of them the cell shows.
    animator.AddState("BoxOpen",
                      engine::ClipBuilder(0.35f)
                          .Scale("Box", {{0, glm::vec3(1)}, {0.12f, glm::vec3(1.15f)}, {0.35f, glm::vec3(0)}})
                          .Scale("SkinItem", {{0, glm::vec3(0)}, {0.35f, glm::vec3(1)}})
                          .Scale("CoinItem", {{0, glm::vec3(0)}, {0.35f, glm::vec3(1)}}));
    animator.SetEntryState("Idle");
    auto& base = rect.Object().AddComponent<framework::BaseAnimator>();

    // The coins and the skin are handed over as whole nodes as well as by label and picture, so
    // either kind of content can be switched on or off without touching its parts.
    cell._animator = base;
    cell._btn = button;
    cell._coin = Kit::LabelOf(coinLabel);
    cell._skinItem = skin.Object();
    cell._coinItem = coins.Object();
    cell._skinImage = skinImage;
    return cell;
}

// Builds one key slot. Indexes 0 to 2 land at -88, 0 and 88, so three slots cover 248 of the 300
// wide row. The node names count from 1: index 0 is "KeyCell 1".
scenes::KeyCell& MakeKey(engine::SceneObject& row, int index)
{
    engine::UiRect& rect = engine::UiRect::Create(row, "KeyCell " + std::to_string(index + 1));
    rect.Pin({0.5f, 0.5f}, {72, 72}, {(static_cast<float>(index) - 1) * 88, 0});
    auto& slot = rect.Object().AddComponent<engine::RoundedRect>();
    slot.Radius = 36;
    slot.Color = engine::Rgb(Theme::CreamShade);
    engine::UiRect& mark = engine::UiRect::Create(rect.Object(), "OnKey");
    // An inset of 8 on each side leaves 56 of the slot's 72, and half of that is the key's radius
    // of 28, so both the slot and the key are circles.
    mark.Stretch(8, 8, 8, 8);
    auto& key = mark.Object().AddComponent<engine::RoundedRect>();
    key.Radius = 28;
    key.Color = engine::Rgb(Theme::Gold);
    key.BorderWidth = 5;
    key.BorderColor = engine::Rgb(0xE0961C);
    auto& cell = rect.Object().AddComponent<scenes::KeyCell>();
    // The cell gets only the gold mark, so hiding it leaves the empty slot in view.
    cell._onKey = mark.Object();
    return cell;
}

// Has no corner cross and no yes button. DONE in the button group is the only close button it sets
// up.
engine::SceneObject& BuildSelectBoxPopup(engine::SceneObject* parent)
{
    Frame frame = MakeFrame(parent, "SelectBoxPopup", "PICK A BOX", Theme::ButtonBlue);
    auto& popup = frame.Root->AddComponent<scenes::SelectBoxPopup>();
    engine::UiRect& panel = *frame.Panel;
    // The skin in the boxes: the preview, drawn into the texture the boxes show.
    MakePreview(popup.Preview, panel, {0, 0}, {0, 0}, 5, 9, 120, false);

    engine::UiRect& grid = engine::UiRect::Create(panel.Object(), "Boxes");
    grid.Pin({0.5f, 0.5f}, {480, 400}, {0, 100});
    for (int i = 0; i < 9; ++i)
    {
        // The cells are added in reading order, so an index in _boxCells is also the place in the
        // grid: 4 is the middle box.
        popup._boxCells.emplace_back(MakeBox(grid.Object(), i));
    }
    engine::UiRect& keys = engine::UiRect::Create(panel.Object(), "Keys");
    keys.Pin({0.5f, 0}, {300, 80}, {30, 180});
    for (int i = 0; i < 3; ++i)
    {
        popup._keyCells.emplace_back(MakeKey(keys.Object(), i));
    }
    // Names the panel's bottom left corner as the anchor, where the other coins here use the
    // default centre.
    engine::Image& coinImage = MakeCoin(panel.Object(), "CoinImage", 64, {60, 188}, {0, 0});
    popup._coinImage = coinImage;

    // Shown when the keys run out: more keys for a video, or done.
    engine::UiRect& buttons = engine::UiRect::Create(panel.Object(), "BtnGroup");
    // Stretched over the whole panel, so the buttons inside can be pinned as if they were the
    // panel's own children.
    buttons.Stretch();
    auto& group = buttons.Object().AddComponent<engine::UiGroup>();
    // The group is hidden in two ways, transparent and inactive. To show it, the object has to be
    // made active and Alpha raised as well.
    group.Alpha = 0;
    buttons.Object().SetActive(false);
    // The retry button has a group of its own and DONE stays outside it, so the offer can be
    // hidden while the way out remains.
    engine::UiRect& retryGroup = engine::UiRect::Create(buttons.Object(), "RetryGroup");
    retryGroup.Stretch();
    engine::Button& retry = Kit::MakeButton(retryGroup.Object(), "retryKeyBtn", "+3 KEYS", {250, 104},
                                            Theme::ButtonGreen, Theme::ButtonGreenLip);
    // The retry button covers -260 to -10 and DONE 20 to 250, which leaves a gap of 30 between
    // them.
    retry.Object().GetComponent<engine::UiRect>()->Pin({0.5f, 0}, {250, 104}, {-135, 56});
    MakeVideoBadge(retry.Object(), "VideoBadge");
    engine::Button& done =
        Kit::MakeButton(buttons.Object(), "CloseBtn", "DONE", {230, 104}, Theme::ButtonOrange, Theme::ButtonOrangeLip);
    done.Object().GetComponent<engine::UiRect>()->Pin({0.5f, 0}, {230, 104}, {135, 56});
    popup._retryKeyBtn = retry;
    popup._btnGroup = group;
    popup.CloseBtn = done;
    popup._closeBtn = done;
    Kit::AddPopupStates(*frame.Root, "Panel");
    return *frame.Root;
}

} // namespace

// Only hands the builders to the Kit and builds nothing itself. Each builder names its root after
// the id it is registered under, so a new popup needs an id, a builder and a line here.
void RegisterRewardPopupTemplates()
{
    Kit::RegisterPopup(framework::Popup::NormalSkinPopup, BuildNormalSkinPopup);
    Kit::RegisterPopup(framework::Popup::SpecialSkinPopup, BuildSpecialSkinPopup);
    Kit::RegisterPopup(framework::Popup::SelectBoxPopup, BuildSelectBoxPopup);
    Kit::RegisterPopup(framework::Popup::ItemPopup, BuildItemPopup);
}

} // namespace content
