/*
 * Builds the race's three popups (start, ranking and result) and the small standing shown during
 * play. The helpers at the top make the shared parts: rounded shapes, icons, rank discs, titles
 * and buttons. Each builder hands its parts to a view component, and rank parts go into lists in
 * rank order, so that rank r is found at index r - 1. The standing's markers are placed by their
 * anchors, which TagUnderTrack reads back in each frame to keep the player's tag in its row.
 */
#include "content/RaceTemplates.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "content/InGameTemplates.h"
#include "content/Kit.h"
#include "content/Popups.h"
#include "content/Theme.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RoundedRect.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"
#include "framework/popups/Popup.h"
#include "scenes/popups/RacePopups.h"
#include "scenes/race/InGameRaceRanking.h"

namespace content
{
namespace
{
// Gold, silver and bronze, then two blues: the colours of ranks 1 to 5, their rims, and their numbers, dark
// on the light metals and white on the blues so that each reads.
constexpr std::array<uint32_t, 5> kRankColors = {0xF5B82E, 0xA9B4C8, 0xDB9152, 0x3D6BCC, 0x5E6B8A};
// Indexed by rank - 1 like the colours and the numbers, so the three tables have to keep the same
// order and length.
constexpr std::array<uint32_t, 5> kRankRims = {0xC98A10, 0x7D879B, 0xA8642C, 0x2A4C98, 0x434E68};
constexpr std::array<uint32_t, 5> kRankNumbers = {Theme::Ink, Theme::Ink, Theme::Ink, Theme::White, Theme::White};

// Keeps the player's tag, which rides on the player's marker, in the row `Below` units under the bottom of
// `Track` and inside it from side to side, whatever the marker's place.
class TagUnderTrack : public engine::Component
{
public:
    // While this is empty the tag stays where it is.
    engine::Ref<engine::UiRect> Track;
    float Below = 0;

    // Runs in each frame because the marker can move, or the indicator can go to another marker,
    // without telling the tag.
    void OnFrame() override
    {
        // The marker is two levels up: the tag hangs on the indicator, and the indicator on the
        // marker it rides. The chain is walked anew in each frame, so a change of marker needs no
        // other call. A missing link leaves the tag in place.
        engine::UiRect* own = Object().GetComponent<engine::UiRect>();
        engine::SceneObject* indicator = Object().Parent();
        engine::SceneObject* markerObject = indicator ? indicator->Parent() : nullptr;
        const engine::UiRect* marker = markerObject ? markerObject->GetComponent<engine::UiRect>() : nullptr;
        const engine::UiRect* track = Track.Get();
        if (!own || !marker || !track)
        {
            return;
        }
        // The track is stretched, so its Size holds no width of its own; the laid-out size is
        // needed to turn anchors into units.
        const glm::vec2 area = track->ActualSize();
        const float x = marker->AnchorMin.x * area.x;
        const float half = own->Size.x / 2;
        // Keeps the tag's middle half a tag away from both ends. With a track 112 wide and a tag
        // of 48, rank 1 at anchor 0.1 stands at 11.2 and the tag at 24, a shift of 12.8. The inner
        // min and max cover a tag wider than the track: both limits become the middle, so the
        // lower one never passes the upper, which std::clamp requires.
        const float kept = std::clamp(x, std::min(half, area.x / 2), std::max(area.x - half, area.x / 2));
        // The position counts from the marker, so the marker's own height is taken off again. At
        // anchor 0.5 on a track 48 high with Below at 22 this gives -46, and the tag's row stays
        // level while the marker climbs.
        own->Position = {kept - x, -marker->AnchorMin.y * area.y - Below};
    }
};

// Returns the new shape so that callers can add a border or replace the colour, which they do for
// alpha and for clear fills.
engine::RoundedRect& Shape(engine::UiRect& rect, uint32_t color, float radius)
{
    auto& shape = rect.Object().AddComponent<engine::RoundedRect>();
    shape.Radius = radius;
    shape.Color = engine::Rgb(color);
    return shape;
}

engine::Image& Icon(engine::SceneObject& parent, const std::string& name, std::string_view icon, float size,
                    uint32_t color = Theme::White)
{
    engine::Image& image = MakeIcon(parent, icon, size);
    // The object's name and the icon's are set apart: "Goal" shows a flag in one place and a
    // trophy in another.
    image.Object().SetName(name);
    image.Color = engine::Rgb(color);
    return image;
}

// A rank disc with its number; the disc is an image holder so that lists of rank images can show one.
engine::Image& RankDisc(engine::SceneObject& parent, const std::string& name, int rank, float size)
{
    // The rank has to be 1 to 5, as it indexes the colour tables at rank - 1; 0 would wrap round
    // to a huge index.
    engine::UiRect& rect = engine::UiRect::Create(parent, name);
    rect.Pin({0.5f, 0.5f}, {size, size});
    auto& holder = rect.Object().AddComponent<engine::Image>();
    // The holder draws nothing itself. It is there to be switched, moved and kept in a list as an
    // image, while the visible disc is its child.
    holder.Color = {0, 0, 0, 0};
    engine::UiRect& disc = engine::UiRect::Create(rect.Object(), "Disc");
    disc.Stretch();
    engine::RoundedRect& shape = Shape(disc, kRankColors[static_cast<size_t>(rank - 1)], size / 2);
    // Rim and number scale with the disc: a disc of 58 gets a rim of about 5, one of 22 a rim of
    // about 2.
    shape.BorderWidth = size * 0.09f;
    shape.BorderColor = engine::Rgb(kRankRims[static_cast<size_t>(rank - 1)]);
    const uint32_t ink = kRankNumbers[static_cast<size_t>(rank - 1)];
    engine::UiRect& number = Kit::MakeLabel(disc.Object(), "Number", std::to_string(rank), size * 0.66f, ink);
    number.Stretch(0, 1, 0, 0);
    Kit::LabelOf(number).Wrap = false;
    return holder;
}

engine::UiRect& Title(engine::UiRect& panel, float width)
{
    engine::UiRect& title = Kit::MakeLabel(panel.Object(), "Title", "", Theme::TitleSize * 0.8f, Theme::Ink);
    title.Pin({0.5f, 1}, {width, 84}, {0, -40});
    // Fitted in size and not wrapped, so that a long title stays on one line within the width
    // given.
    Kit::LabelOf(title).AutoSize = true;
    Kit::LabelOf(title).Wrap = false;
    return title;
}

// The height y counts up from the panel's bottom edge to the button's.
engine::Button& PlaceButton(engine::UiRect& panel, const std::string& name, const std::string& caption, glm::vec2 size,
                            float y, uint32_t face, uint32_t lip)
{
    engine::Button& button = Kit::MakeButton(panel.Object(), name, caption, size, face, lip);
    button.Object().GetComponent<engine::UiRect>()->Pin({0.5f, 0}, size, {0, y});
    return button;
}

// A small picture of a race: five runners on a track to the goal flag.
void TrackPicture(engine::UiRect& panel, float y)
{
    engine::UiRect& track = engine::UiRect::Create(panel.Object(), "Track");
    track.Pin({0.5f, 1}, {460, 130}, {0, y});
    Shape(track, Theme::NightBlue, 30);
    for (int lane = 0; lane < 4; ++lane)
    {
        engine::UiRect& line = engine::UiRect::Create(track.Object(), "Lane");
        // Lines at 26, 52, 78 and 104 divide the height of 130 into five equal lanes.
        line.Pin({0, 0}, {360, 4}, {30, 26.0f + lane * 26.0f});
        Shape(line, 0x34466E, 2);
    }
    // How far along the track each runner is, from 0 to 1. The loop goes by this array's length
    // and reads the kinds by the same index, so both need the same count.
    constexpr std::array<float, 5> shares = {0.82f, 0.55f, 0.68f, 0.3f, 0.44f};
    constexpr std::array<int, 5> kinds = {1, 3, 6, 4, 9};
    for (size_t i = 0; i < shares.size(); ++i)
    {
        engine::UiRect& runner = engine::UiRect::Create(track.Object(), "Runner");
        // Subtracting 15, half a runner, puts its middle at the share: 0.82 gives a middle of
        // 300.6 and a left edge of 285.6.
        runner.Pin({0, 0}, {30, 30}, {30 + shares[i] * 330 - 15, 14 + static_cast<float>(i) * 21});
        engine::RoundedRect& body = Shape(runner, Theme::White, 15);
        // Shape takes a hex value, whereas KindColor gives a finished colour, so white is passed
        // first and replaced here.
        body.Color = Theme::KindColor(kinds[i]);
        body.BorderWidth = 3;
        body.BorderColor = engine::Rgb(Theme::White);
    }
    engine::Image& flag = Icon(track.Object(), "Goal", "flag", 70, Theme::Gold);
    flag.Object().GetComponent<engine::UiRect>()->Pin({1, 0.5f}, {70, 70}, {-22, 0});
}

engine::SceneObject& BuildRaceStartPopup(engine::SceneObject* parent)
{
    engine::UiRect& root = PopupRoot(parent, "RaceStartPopup");
    engine::SceneObject& object = root.Object();
    Kit::MakeDim(object, "Dim");
    engine::UiRect& panel = Kit::MakePanel(object, "Panel", {580, 740});
    auto& popup = object.AddComponent<scenes::RaceStartPopup>();

    popup._raceStartTitle = Kit::LabelOf(Title(panel, 500));
    TrackPicture(panel, -140);
    engine::UiRect& description = Kit::MakeLabel(panel.Object(), "Description", "", Theme::BodySize, Theme::Ink);
    description.Pin({0.5f, 1}, {500, 150}, {0, -290});
    Kit::LabelOf(description).AutoSize = true;
    popup._raceStartDescription = Kit::LabelOf(description);

    engine::Button& join =
        PlaceButton(panel, "joinButton", "Join", {340, 120}, 150, Theme::ButtonGreen, Theme::ButtonGreenLip);
    engine::Label& caption = Kit::CaptionOf(join);
    caption.FontSize = Theme::TitleSize * 0.75f;
    // With a video: the play mark before the caption.
    engine::UiRect& face = *caption.Object().Parent()->GetComponent<engine::UiRect>();
    // Moves the caption's left edge in to make room for the play mark.
    caption.Object().GetComponent<engine::UiRect>()->Stretch(90, 6, 12, 6);
    engine::Image& play = Icon(face.Object(), "Video", "play", 56);
    play.Object().GetComponent<engine::UiRect>()->Pin({0, 0.5f}, {56, 56}, {48, 0});
    // Without one: a plain face over it, which dips with it.
    engine::UiRect& free = engine::UiRect::Create(face.Object(), "WithoutAdOverlay");
    // Covers the whole face, play mark and caption included, and so has a "Join" caption of its
    // own. Switching this one object changes the button between its two looks, while the button
    // and its tap stay the same.
    free.Stretch();
    Shape(free, Theme::ButtonGreen, 36);
    engine::UiRect& freeCaption = Kit::MakeLabel(free.Object(), "Caption", "Join", Theme::TitleSize * 0.75f);
    freeCaption.Stretch(12, 6, 12, 6);
    Kit::LabelOf(freeCaption).AutoSize = true;
    popup._joinButton = join;
    popup._withoutAdOverlay = free;

    engine::UiRect& cancelGroup = engine::UiRect::Create(panel.Object(), "CancelGroup");
    cancelGroup.Pin({0.5f, 0}, {280, 100}, {0, 36});
    // A group for the cancel button alone, beside the root's, so that it can be faded or blocked
    // without touching the rest of the panel.
    popup._cancelButtonCanvasGroup = cancelGroup.Object().AddComponent<engine::UiGroup>();
    engine::Button& cancel = Kit::MakeButton(cancelGroup.Object(), "cancelButton", "No thanks", {260, 90},
                                             Theme::ButtonBlue, Theme::ButtonBlueLip);
    Kit::CaptionOf(cancel).FontSize = Theme::BodySize;
    popup._cancelButton = cancel;
    Kit::AddPopupStates(object, "Panel");
    return object;
}

engine::SceneObject& BuildRaceRankingPopup(engine::SceneObject* parent)
{
    engine::UiRect& root = PopupRoot(parent, "RaceRankingPopup");
    engine::SceneObject& object = root.Object();
    Kit::MakeDim(object, "Dim");
    engine::UiRect& panel = Kit::MakePanel(object, "Panel", {600, 790});
    auto& popup = object.AddComponent<scenes::RaceRankingPopup>();

    engine::UiRect& title = Title(panel, 520);
    // Replaces the place that Title has just set, to leave more of the panel to the rows; it
    // therefore has to come after that call.
    title.Pin({0.5f, 1}, {520, 64}, {0, -26});
    popup._raceRankingTitle = Kit::LabelOf(title);
    engine::UiRect& description = Kit::MakeLabel(panel.Object(), "Description", "", Theme::BodySize, Theme::Ink);
    description.Pin({0.5f, 1}, {520, 44}, {0, -94});
    Kit::LabelOf(description).AutoSize = true;
    popup._raceRankingDescription = Kit::LabelOf(description);

    engine::UiRect& clock = engine::UiRect::Create(panel.Object(), "TimeLeft");
    clock.Pin({0.5f, 1}, {300, 52}, {0, -146});
    Shape(clock, Theme::BannerRed, 28);
    engine::Image& clockIcon = Icon(clock.Object(), "Clock", "clock", 36);
    clockIcon.Object().GetComponent<engine::UiRect>()->Pin({0, 0.5f}, {36, 36}, {16, 0});
    engine::UiRect& timeLeft = Kit::MakeLabel(clock.Object(), "TimeLeftText", "", Theme::BodySize);
    timeLeft.Stretch(58, 4, 16, 4);
    Kit::LabelOf(timeLeft).AutoSize = true;
    Kit::LabelOf(timeLeft).Wrap = false;
    popup._timeLeftDescription = Kit::LabelOf(timeLeft);

    for (int i = 0; i < 5; ++i)
    {
        engine::UiRect& row = engine::UiRect::Create(panel.Object(), "RankingBar" + std::to_string(i + 1));
        // Rows are 82 high at steps of 90, which leaves gaps of 8. The fifth starts at -572 and
        // ends at -654, 136 above the panel's bottom and clear of the close button, which reaches
        // 120.
        row.Pin({0.5f, 1}, {540, 82}, {0, -212.0f - static_cast<float>(i) * 90.0f});
        Shape(row, Theme::ButtonBlue, 26);
        auto& bar = row.Object().AddComponent<scenes::RaceRankingPopupRankingBar>();
        engine::UiRect& rankSpot = engine::UiRect::Create(row.Object(), "Rank");
        rankSpot.Pin({0, 0.5f}, {60, 60}, {14, 0});
        for (int rank = 1; rank <= 5; ++rank)
        {
            // Each row holds all five discs on the same spot, in rank order, so that the bar can
            // show the one that fits its runner.
            engine::Image& disc = RankDisc(rankSpot.Object(), "Rank" + std::to_string(rank), rank, 58);
            bar._rankImages.emplace_back(disc);
        }
        engine::UiRect& name = Kit::MakeLabel(row.Object(), "Name", "", Theme::BodySize);
        name.Pin({0, 1}, {280, 40}, {96, -2});
        Kit::LabelOf(name).Align = engine::TextAlign::Left;
        Kit::LabelOf(name).AutoSize = true;
        Kit::LabelOf(name).Wrap = false;
        bar._participantNameText = Kit::LabelOf(name);
        engine::UiRect& progressText = Kit::MakeLabel(row.Object(), "Progress", "", Theme::SmallSize);
        progressText.Pin({1, 1}, {130, 40}, {-22, -2});
        Kit::LabelOf(progressText).Align = engine::TextAlign::Right;
        Kit::LabelOf(progressText).Wrap = false;
        bar._progressText = Kit::LabelOf(progressText);

        engine::UiRect& track = engine::UiRect::Create(row.Object(), "Track");
        track.SetAnchors({0, 0}, {1, 0});
        track.Pivot = {0.5f, 0};
        // With both side anchors on the row's edges, Size.x is added to the row's width: 540 - 130
        // = 410.
        track.Size = {-96 - 34, 20};
        // The margins differ, 96 on the left for the disc and 34 on the right, so the middle
        // shifts by half their difference, 31. The track then covers 96 to 506 of the row's 540.
        track.Position = {(96 - 34) / 2.0f, 12};
        Shape(track, Theme::ButtonBlueLip, 11);
        engine::UiRect& fillRect = engine::UiRect::Create(track.Object(), "Fill");
        fillRect.Stretch(3, 3, 3, 3);
        auto& fill = fillRect.Object().AddComponent<engine::Image>();
        // A horizontally filled image shows progress by its fill share, so the rectangle keeps its
        // size.
        fill.Mode = engine::ImageMode::Filled;
        fill.Fill = engine::FillMethod::Horizontal;
        fill.Color = engine::Rgb(Theme::ButtonGreen);
        bar._progressFillImage = fill;
        engine::UiRect& anchor = engine::UiRect::Create(track.Object(), "Marker");
        // Anchored as a point at the track's left end and half its height. Moving both x anchors
        // from 0 to 1 carries the marker along the whole track, however wide that is.
        anchor.SetAnchors({0, 0.5f}, {0, 0.5f});
        anchor.Size = {34, 34};
        Shape(anchor, Theme::White, 17);
        bar._progressAnchor = anchor;
        engine::UiRect& ring = engine::UiRect::Create(anchor.Object(), "PlayerRing");
        // 46 around a marker of 34 leaves 6 on each side, the width of the border.
        ring.Pin({0.5f, 0.5f}, {46, 46});
        engine::RoundedRect& ringShape = Shape(ring, Theme::White, 23);
        ringShape.Color = {0, 0, 0, 0};
        ringShape.BorderWidth = 6;
        // Takes the colour the bar uses for the player's name, so that ring and name match.
        ringShape.BorderColor = scenes::RaceRankingPopupRankingBar::PlayerNameColor;
        bar._progressAnchorPlayerOverlay = ring;
        // Added from the top row down, so the list's order is the order on screen.
        popup._rankingBars.emplace_back(bar);
    }

    engine::Button& close =
        PlaceButton(panel, "closeButton", "OK", {240, 96}, 24, Theme::ButtonGreen, Theme::ButtonGreenLip);
    popup._closeButton = close;
    Kit::AddPopupStates(object, "Panel");
    return object;
}

engine::SceneObject& BuildRaceResultPopup(engine::SceneObject* parent)
{
    engine::UiRect& root = PopupRoot(parent, "RaceResultPopup");
    engine::SceneObject& object = root.Object();
    Kit::MakeDim(object, "Dim");
    engine::UiRect& panel = Kit::MakePanel(object, "Panel", {560, 700});
    auto& popup = object.AddComponent<scenes::RaceResultPopup>();

    popup._raceResultTitle = Kit::LabelOf(Title(panel, 480));
    static constexpr std::array<std::string_view, 5> places = {"1st", "2nd", "3rd", "4th", "5th"};
    for (int rank = 1; rank <= 5; ++rank)
    {
        engine::UiRect& container = engine::UiRect::Create(panel.Object(), "Rank" + std::to_string(rank));
        // The five containers share one place, and the popup is to show one of them at a time.
        container.Pin({0.5f, 1}, {260, 260}, {0, -136});
        engine::UiRect& glow = engine::UiRect::Create(container.Object(), "Glow");
        // Negative insets let the glow reach 20 beyond the container on each side. That makes it
        // 300 across, and the radius of 150 turns it into a circle.
        glow.Stretch(-20, -20, -20, -20);
        engine::RoundedRect& halo = Shape(glow, kRankColors[static_cast<size_t>(rank - 1)], 150);
        halo.Softness = 40;
        // Set after Shape, which fills in a colour from a hex value without regard to this alpha.
        halo.Color.a = 0.35f;
        engine::UiRect& medal = engine::UiRect::Create(container.Object(), "Medal");
        medal.Pin({0.5f, 0.5f}, {210, 210});
        engine::RoundedRect& disc = Shape(medal, kRankColors[static_cast<size_t>(rank - 1)], 105);
        disc.BorderWidth = 14;
        disc.BorderColor = engine::Rgb(kRankRims[static_cast<size_t>(rank - 1)]);
        if (rank == 1)
        {
            engine::Image& cup = Icon(medal.Object(), "Trophy", "trophy", 96);
            cup.Object().GetComponent<engine::UiRect>()->Pin({0.5f, 0.5f}, {96, 96}, {0, 28});
        }
        engine::UiRect& place =
            Kit::MakeLabel(medal.Object(), "Place", std::string(places[static_cast<size_t>(rank - 1)]),
                           rank == 1 ? Theme::HeadingSize : Theme::TitleSize * 1.1f);
        // First place shares the medal with the trophy, so its text is smaller and sits 46 below
        // the middle, while the cup sits 28 above it.
        place.Pin({0.5f, 0.5f}, {180, 90}, {0, rank == 1 ? -46.0f : 0.0f});
        Kit::LabelOf(place).Wrap = false;
        // First place is what shows until another rank is chosen.
        container.Object().SetActive(rank == 1);
        popup._rankContainers.emplace_back(container);
    }
    engine::UiRect& message = Kit::MakeLabel(panel.Object(), "Message", "", Theme::BodySize, Theme::Ink);
    message.Pin({0.5f, 0}, {480, 120}, {0, 170});
    Kit::LabelOf(message).AutoSize = true;
    popup._raceResultMessage = Kit::LabelOf(message);
    popup._closeButton =
        PlaceButton(panel, "closeButton", "OK", {260, 110}, 44, Theme::ButtonGreen, Theme::ButtonGreenLip);
    Kit::AddPopupStates(object, "Panel");
    return object;
}

} // namespace

void RegisterRaceTemplates()
{
    Kit::RegisterPopup(framework::Popup::RaceStartPopup, BuildRaceStartPopup);
    Kit::RegisterPopup(framework::Popup::RaceRankingPopup, BuildRaceRankingPopup);
    Kit::RegisterPopup(framework::Popup::RaceResultPopup, BuildRaceResultPopup);
}

// Builds the standing straight into the safe area instead of as a template, and returns it hidden,
// with its fields filled.
scenes::InGameRaceRanking& MakeRaceRanking(engine::SceneObject& safeArea)
{
    // At the left end of the item bar, as tall as its buttons and clear of its first one; the side buttons
    // hold the right end, and the skip rises above the standing while it shows.
    constexpr glm::vec2 size{118, 124};
    engine::UiRect& rect = engine::UiRect::Create(safeArea, "InGameRaceRanking");
    rect.Pin({0, 0}, size, {4, 8});
    auto& ranking = rect.Object().AddComponent<scenes::InGameRaceRanking>();
    engine::RoundedRect& back = Shape(rect, Theme::NightBlue, 22);
    back.Color.a = 0.86f;
    back.BorderWidth = 3;
    back.BorderColor = engine::Rgb(Theme::White, 0.85f);

    engine::Image& cup = Icon(rect.Object(), "Goal", "trophy", 22, Theme::Gold);
    // The cup ends 27 below the top edge, within the 38 that the track leaves free there.
    cup.Object().GetComponent<engine::UiRect>()->Pin({0.5f, 1}, {22, 22}, {0, -5});

    // Each rank runs up a lane of its own, so that runners level with each other stay apart and every
    // number reads; the markers keep these columns as the standing moves them up and down. Five lanes
    // share the panel's whole inner width, which sets the discs' size.
    constexpr int kRanks = 5;
    // The track is 118 - 6 = 112 wide, so a lane has 22.4 and a disc of 22 just fits.
    constexpr float kDisc = 22;
    engine::UiRect& markers = engine::UiRect::Create(rect.Object(), "Markers");
    // Leaves 124 - 76 = 48 for the climb, with the cup's row above and the tag's row below.
    markers.Stretch(3, 38, 3, 38);
    for (int rank = 1; rank <= kRanks; ++rank)
    {
        // The middle of a rank's lane as a share of the width: 0.1, 0.3, 0.5, 0.7 and 0.9.
        const float column = (static_cast<float>(rank) - 0.5f) / kRanks;
        engine::UiRect& lane = engine::UiRect::Create(markers.Object(), "Lane");
        lane.SetAnchors({column, 0}, {column, 1});
        lane.Pivot = {0.5f, 0.5f};
        // The lane is anchored to the full height, so the disc's size is added to it: 48 + 22 =
        // 70. It reaches 11 past both ends, and a marker at the very top or bottom still has its
        // line behind it.
        lane.Size = {3, kDisc};
        Shape(lane, 0x8FA3CC, 1.5f).Color.a = 0.6f;
    }
    // A second loop, so that the markers come after all the lanes and lie over them.
    for (int rank = 1; rank <= kRanks; ++rank)
    {
        engine::Image& marker = RankDisc(markers.Object(), "Marker" + std::to_string(rank), rank, kDisc);
        engine::UiRect& place = *marker.Object().GetComponent<engine::UiRect>();
        const float column = (static_cast<float>(rank) - 0.5f) / kRanks;
        // Sets x alone; the y anchor stays at the middle from RankDisc and is left for the
        // standing to move.
        place.AnchorMin.x = column;
        place.AnchorMax.x = column;
        ranking._rankImages.emplace_back(marker);
    }
    // The player's marker wears a white rim over its own, bright against the dark panel whatever the
    // rank's colour, and the white tag of the same colour in the row under the track.
    engine::UiRect& indicator = engine::UiRect::Create(markers.Object(), "PlayerIndicator");
    // Made at a disc's size and pinned by its middle, so that it fits exactly over whichever
    // marker it is put on.
    indicator.Pin({0.5f, 0.5f}, {kDisc, kDisc});
    engine::RoundedRect& ring = Shape(indicator, Theme::White, kDisc / 2);
    ring.Color = {0, 0, 0, 0};
    ring.BorderWidth = 3.5f;
    ring.BorderColor = engine::Rgb(Theme::White);
    engine::UiRect& tag = engine::UiRect::Create(indicator.Object(), "Tag");
    tag.Pin({0.5f, 0.5f}, {48, 22});
    Shape(tag, Theme::White, 11);
    engine::UiRect& you = Kit::MakeLabel(tag.Object(), "You", "YOU", 16, Theme::Ink);
    you.Stretch(0, 1, 0, 0);
    Kit::LabelOf(you).Wrap = false;
    auto& row = tag.Object().AddComponent<TagUnderTrack>();
    // The track is the markers' own rectangle, because the markers' anchors are shares of that
    // one.
    row.Track = markers;
    // The track's bottom lies 38 above the panel's, so the tag's middle comes to 16 and the tag,
    // 22 high, covers 5 to 27 in the free row.
    row.Below = 22;
    ranking._playerIndicator = indicator;

    // A clear sheet over the whole standing takes its taps.
    engine::UiRect& whole = engine::UiRect::Create(rect.Object(), "wholeButton");
    // Made last, so that it lies over the markers and the tag and gets taps anywhere on the panel.
    whole.Stretch();
    whole.Object().AddComponent<engine::RoundedRect>().Color = {0, 0, 0, 0};
    ranking._wholeButton = whole.Object().AddComponent<engine::Button>();
    rect.Object().SetActive(false);
    return ranking;
}

} // namespace content
