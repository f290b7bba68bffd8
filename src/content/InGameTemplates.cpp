/*
 * Builds the UI pieces that the stage scene shares, and two templates that are made on demand. The
 * small makers each attach one finished piece to a given parent and return it: MakeIconButton
 * places its picture through MakeIcon, and the count and video badges start from the same
 * MakeBadge disc. BuildClearPopup puts together the whole clear popup and hands its parts to the
 * ClearPopup component, which then drives them. BuildUiConfetti makes a burst that lies idle until
 * its user fires it. RegisterInGameTemplates ties both builders to the keys they are requested by,
 * so it has to run before the first request.
 */
#include "content/InGameTemplates.h"

#include "content/Followers.h"
#include "content/Kit.h"
#include "content/Popups.h"
#include "content/Theme.h"
#include "engine/motion/ParticleEmitter.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ParticleImage.h"
#include "engine/ui/RoundedRect.h"
#include "engine/ui/UiGroup.h"
#include "framework/popups/Popup.h"
#include "scenes/popups/ClearPopup.h"

namespace content
{
namespace
{
// A radius of 23 on a 46 unit square makes the disc a full circle; change the two together. Pin
// uses its first argument as anchor and pivot alike, so the badge's top right corner lies 12 units
// outside the button's corner on both axes.
engine::UiRect& MakeBadge(engine::SceneObject& button, const std::string& name, uint32_t color)
{
    engine::UiRect& badge = engine::UiRect::Create(button, name);
    badge.Pin({1, 1}, {46, 46}, {12, 12});
    auto& disc = badge.Object().AddComponent<engine::RoundedRect>();
    disc.Radius = 23;
    disc.Color = engine::Rgb(color);
    disc.BorderWidth = 4;
    disc.BorderColor = engine::Rgb(Theme::White);
    return badge;
}

// A banner of the clear popup: a ribbon that fills in from the left, with the congratulation word.
engine::Image& MakeBanner(engine::SceneObject& parent, const std::string& name, uint32_t color, uint32_t tail,
                          engine::Label*& text)
{
    // Returns the body's image, whose fill its user advances, and sets the text pointer to the
    // label, so callers may dereference that pointer right after the call.
    engine::UiRect& rect = engine::UiRect::Create(parent, name);
    rect.Pin({0.5f, 1}, {520, 118}, {0, -40});
    engine::UiRect& body = engine::UiRect::Create(rect.Object(), "Body");
    body.Stretch();
    auto& image = body.Object().AddComponent<engine::Image>();
    image.Mode = engine::ImageMode::Filled;
    image.Fill = engine::FillMethod::Horizontal;
    image.Color = engine::Rgb(color);
    // The folded ends behind the ribbon's edges show as the fill reaches them.
    for (float side : {-1.0f, 1.0f})
    {
        engine::UiRect& end = engine::UiRect::Create(rect.Object(), side < 0 ? "TailLeft" : "TailRight");
        // The left tail reaches 30 units beyond the body's left edge and the right tail 30 beyond
        // its right edge; the other 60 of their 90 units lie behind the body.
        end.Pin({side < 0 ? 0.0f : 1.0f, 0.5f}, {90, 84}, {side * 30, -14});
        auto& shape = end.Object().AddComponent<engine::RoundedRect>();
        shape.Radius = 14;
        shape.Color = engine::Rgb(tail);
        auto& reveal = end.Object().AddComponent<RevealWithFill>();
        reveal.Fill = image;
        // The right tail runs from 460 to 550 along a body 520 wide, so its inner edge sits at
        // about 0.88 of the fill, just before this 0.9. Recompute it if the width or the overhang
        // changes.
        reveal.From = side < 0 ? 0.0f : 0.9f;
        // The tails are made after the body and would be drawn over it; moving them to the front
        // of the sibling list puts them behind.
        end.GetTransform().SetAsFirstSibling();
    }
    engine::UiRect& label = Kit::MakeLabel(body.Object(), "Text", "", Theme::TitleSize);
    label.Stretch(30, 10, 30, 8);
    Kit::LabelOf(label).AutoSize = true;
    Kit::LabelOf(label).Wrap = false;
    text = &Kit::LabelOf(label);
    return image;
}

// The panel is 880 high and its parts are placed by fixed offsets with little room between them,
// so a change of one height or offset usually means checking its neighbours.
engine::SceneObject& BuildClearPopup(engine::SceneObject* parent)
{
    engine::UiRect& root = PopupRoot(parent, "ClearPopup");
    engine::SceneObject& object = root.Object();
    Kit::MakeDim(object, "Dim", 0.62f);
    engine::UiRect& panel = engine::UiRect::Create(object, "Panel");
    panel.Pin({0.5f, 0.5f}, {640, 880});
    auto& popup = object.AddComponent<scenes::ClearPopup>();

    engine::Label* text101 = nullptr;
    engine::Label* text103 = nullptr;
    // Both banners get the same pin and cover each other exactly, so just one of them can be seen
    // properly at a time.
    engine::Image& banner101 = MakeBanner(panel.Object(), "MessageBannerV101", Theme::BannerRed, 0xB82A40, text101);
    engine::Image& banner103 = MakeBanner(panel.Object(), "MessageBannerV103", Theme::ButtonOrange, 0xC75A12, text103);
    popup._messageBannerV101 = banner101;
    popup._messageBannerTextV101 = *text101;
    popup._messageBannerV103 = banner103;
    popup._messageBannerTextV103 = *text103;

    // The next gift: its picture, darkened above the part earned so far, and the percentage.
    engine::UiRect& gift = engine::UiRect::Create(panel.Object(), "GiftProgressContainer");
    // Measured from the panel's bottom, the container spans 258 to 718. That leaves 8 units over
    // the claim button, which ends at 250, and 4 below the banners, which begin at 722.
    gift.Pin({0.5f, 0.5f}, {420, 460}, {0, 48});
    engine::UiRect& glow = engine::UiRect::Create(gift.Object(), "Glow");
    glow.Pin({0.5f, 1}, {400, 400}, {0, 10});
    auto& halo = glow.Object().AddComponent<engine::RoundedRect>();
    halo.Radius = 200;
    halo.Softness = 90;
    halo.Color = {1, 0.95f, 0.75f, 0.35f};
    constexpr float kPicture = 290;
    engine::UiRect& pictureFrame = engine::UiRect::Create(gift.Object(), "Picture");
    pictureFrame.Pin({0.5f, 1}, {kPicture, kPicture}, {0, -22});
    auto& picture = pictureFrame.Object().AddComponent<engine::Image>();
    picture.PreserveAspect = true;
    // The part not earned yet shows the picture as a dark silhouette. The progress runs over the rows the
    // piece covers, not the whole square, so that a shape with room above it is not full at 80%: the clip
    // follows the progress within that band, the silhouette inside it keeps the picture's place.
    engine::UiRect& band = engine::UiRect::Create(pictureFrame.Object(), "Covered");
    band.Stretch();
    engine::UiRect& shade = engine::UiRect::Create(band.Object(), "Unearned");
    shade.Stretch();
    shade.Object().AddComponent<engine::ClipRect>();
    engine::UiRect& silhouetteRect = engine::UiRect::Create(shade.Object(), "Silhouette");
    // Hung from the clip's top edge at the picture's fixed size, so moving the clip's bottom edge
    // uncovers the picture without shifting or scaling the silhouette.
    silhouetteRect.Pin({0.5f, 1}, {kPicture, kPicture}, {0, 0});
    auto& silhouette = silhouetteRect.Object().AddComponent<engine::Image>();
    silhouette.PreserveAspect = true;
    silhouette.Color = engine::Rgb(Theme::NightBlue, 0.92f);
    silhouetteRect.Object().AddComponent<Silhouette>().Of = picture;
    // Take a piece that covers the lower 200 of the 290 units. At 80%, progress over the whole
    // square would reach 232, past the top of the piece; over the band it reaches 160 and leaves
    // 40 dark.
    auto& covered = band.Object().AddComponent<FitToCoveredRows>();
    covered.Of = picture;
    covered.Inner = silhouetteRect;
    engine::UiRect& caption = Kit::MakeLabel(gift.Object(), "GiftCaption", "", Theme::BodySize);
    // The caption spans 102 to 146 from the container's bottom, between the percentage, which ends
    // at 98, and the picture, which starts at 148.
    caption.Pin({0.5f, 0}, {400, 44}, {0, 102});
    Kit::LabelOf(caption).AutoSize = true;
    popup._giftCaptionText = Kit::LabelOf(caption);
    engine::UiRect& percent = Kit::MakeLabel(gift.Object(), "GiftProgressText", "0%", Theme::TitleSize);
    percent.Pin({0.5f, 0}, {400, 90}, {0, 8});
    popup._giftProgressContainer = gift;
    popup._giftProgressImage = picture;
    // The popup gets the clipping rect, not the silhouette or the band: the progress belongs to
    // this rect alone, while the band around it is fitted to the picture.
    popup._giftProgressRectTransform = shade;
    popup._giftProgressText = Kit::LabelOf(percent);

    engine::Button& next = Kit::MakeButton(panel.Object(), "nextButtonWithoutClaim", "Next", {320, 120},
                                           Theme::ButtonGreen, Theme::ButtonGreenLip);
    next.Object().GetComponent<engine::UiRect>()->Pin({0.5f, 0}, {320, 120}, {0, 90});
    Kit::CaptionOf(next).FontSize = Theme::TitleSize * 0.8f;
    popup._nextButtonWithoutClaim = next;
    popup._nextButtonWithoutClaimText = Kit::CaptionOf(next);

    engine::Button& claim =
        Kit::MakeButton(panel.Object(), "claimButton", "Claim", {340, 120}, Theme::ButtonGreen, Theme::ButtonGreenLip);
    claim.Object().GetComponent<engine::UiRect>()->Pin({0.5f, 0}, {340, 120}, {0, 130});
    Kit::CaptionOf(claim).FontSize = Theme::TitleSize * 0.8f;
    MakeVideoBadge(claim.Object(), "VideoBadge");
    popup._claimButton = claim;
    popup._claimButtonText = Kit::CaptionOf(claim);

    engine::Button& noThanks = Kit::MakeButton(panel.Object(), "nextButtonWithClaim", "No thanks", {260, 90},
                                               Theme::ButtonBlue, Theme::ButtonBlueLip);
    noThanks.Object().GetComponent<engine::UiRect>()->Pin({0.5f, 0}, {260, 90}, {0, 20});
    Kit::CaptionOf(noThanks).FontSize = Theme::BodySize;
    popup._nextButtonWithClaim = noThanks;
    popup._nextButtonWithClaimText = Kit::CaptionOf(noThanks);

    // The single next button spans 90 to 210 from the panel's bottom and overlaps both claim (130
    // to 250) and the refusal (20 to 110). Either it shows or the pair does; the popup starts with
    // the pair hidden.
    claim.Object().SetActive(false);
    noThanks.Object().SetActive(false);
    // The panel is named here by the string it was created with above, so the two must stay equal.
    Kit::AddPopupStates(object, "Panel");
    return object;
}
} // namespace

// The sprite is requested at twice the icon's size, cut to whole pixels, and that number is part
// of its name. A 96 unit button gives an icon of 59.52 units, hence "home@119x119"; resizing a
// button therefore asks for a different sprite name.
engine::Image& MakeIcon(engine::SceneObject& parent, std::string_view icon, float size)
{
    engine::UiRect& rect = engine::UiRect::Create(parent, "Icon");
    rect.Pin({0.5f, 0.5f}, {size, size});
    auto& image = rect.Object().AddComponent<engine::Image>();
    const int pixels = static_cast<int>(size * 2);
    image.Source = engine::Sprite::Load("BuildIn/Sprites/Icons/" + std::string(icon) + "@" + std::to_string(pixels) +
                                        "x" + std::to_string(pixels));
    image.PreserveAspect = true;
    image.Color = {1, 1, 1, 1};
    return image;
}

engine::Button& MakeIconButton(engine::SceneObject& parent, const std::string& name, std::string_view icon,
                               glm::vec2 size, uint32_t face, uint32_t lip)
{
    engine::Button& button = Kit::MakeButton(parent, name, "", size, face, lip);
    engine::Label& caption = Kit::CaptionOf(button);
    // The icon goes beside the empty caption, under the same parent; the button itself serves when
    // the caption has none. The shorter side sets the size, so a 112 by 104 button gets an icon of
    // 64.48 units.
    MakeIcon(caption.Object().Parent() ? *caption.Object().Parent() : button.Object(), icon,
             std::min(size.x, size.y) * 0.62f);
    return button;
}

// Callers get the disc and look up the count label among its children, so a second label in here
// could be picked up instead. The label shrinks rather than wraps when the number grows.
engine::UiRect& MakeCountBadge(engine::SceneObject& button, const std::string& name)
{
    engine::UiRect& badge = MakeBadge(button, name, Theme::BadgeRed);
    engine::UiRect& count = Kit::MakeLabel(badge.Object(), "Count", "", Theme::SmallSize);
    count.Stretch(2, 2, 2, 4);
    Kit::LabelOf(count).AutoSize = true;
    Kit::LabelOf(count).Wrap = false;
    return badge;
}

// Sits at the same corner as a count badge. The undo and extra container buttons carry both, so
// one should be hidden while the other shows.
engine::UiRect& MakeVideoBadge(engine::SceneObject& button, const std::string& name)
{
    engine::UiRect& badge = MakeBadge(button, name, Theme::BadgeRed);
    MakeIcon(badge.Object(), "play", 26);
    return badge;
}

// Unlike the badges, the dot stays 4 units inside the button's corner. It starts hidden, and
// whoever owns it must activate it.
engine::UiRect& MakeNoticeDot(engine::SceneObject& button, const std::string& name)
{
    engine::UiRect& notice = engine::UiRect::Create(button, name);
    notice.Pin({1, 1}, {30, 30}, {-4, -4});
    auto& dot = notice.Object().AddComponent<engine::RoundedRect>();
    dot.Radius = 15;
    dot.Color = engine::Rgb(Theme::BadgeRed);
    dot.BorderWidth = 4;
    dot.BorderColor = engine::Rgb(Theme::White);
    notice.Object().SetActive(false);
    return notice;
}

namespace
{
// A burst of confetti cards for the UI in four of the piece colours, one emitter each, fired by its user.
engine::SceneObject& BuildUiConfetti(engine::SceneObject* parent)
{
    engine::SceneObject& burst =
        parent ? parent->CreateChild("UIConfetti") : engine::World::I().CreateObject("UIConfetti");
    // CreateChild and CreateObject give plain objects, so the rects that UI layout needs are added
    // by hand, here and on each part.
    burst.AddComponent<engine::UiRect>();
    int index = 0;
    for (const int kind : {1, 3, 7, 5})
    {
        engine::SceneObject& part = burst.CreateChild("Cards " + std::to_string(++index));
        part.AddComponent<engine::UiRect>();
        auto& emitter = part.AddComponent<engine::ParticleEmitter>();
        engine::ParticleSettings& settings = emitter.Settings;
        // Nothing plays when the burst appears: its user has to start all four emitters.
        settings.PlayOnEnable = false;
        settings.Looping = false;
        settings.Duration = 1;
        settings.Rate = 0;
        settings.Bursts = {{0, 14, 1, 0.01f}};
        settings.LifeSeconds = {1.1f, 1.6f};
        // Speeds, sizes and gravity are in canvas units, hence far larger than those of the
        // confetti in front of the stage camera.
        settings.StartSpeed = {1400, 2600};
        settings.StartSize = {34, 56};
        settings.StartRotation = {0, 360};
        settings.RotationSpeed = {-500, 500};
        // Equal ends of the range give each emitter a single colour, which is why there is one
        // emitter per colour.
        settings.StartColor = {Theme::KindColor(kind), Theme::KindColor(kind)};
        settings.GravityScale = 500;
        // Cards stay opaque for three quarters of their life; one that lives 1.6 seconds starts to
        // fade at 1.2.
        settings.ColorOverLife = {{0, glm::vec4(1)}, {0.75f, glm::vec4(1)}, {1, glm::vec4(1, 1, 1, 0)}};
        settings.Shape.Kind = engine::EmitterShapeKind::Cone;
        settings.Shape.Radius = 40;
        settings.Shape.Angle = 60;
        settings.Shape.Direction = {0, 1, 0};
        // An emitter is gone once it has finished, so each instance serves for one firing and a
        // new burst needs a new instance.
        settings.Finished = engine::WhenFinished::Destroy;
        part.AddComponent<engine::ParticleImage>();
    }
    return burst;
}
} // namespace

// Registers the builders without running them; the confetti builder accepts a null parent and then
// creates its object directly in the world.
void RegisterInGameTemplates()
{
    engine::Resources::RegisterTemplate(std::string(UiConfettiPath), BuildUiConfetti);
    Kit::RegisterPopup(framework::Popup::ClearPopup, BuildClearPopup);
}

} // namespace content
