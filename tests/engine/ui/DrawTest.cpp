/*
 * Builds small UI scenes under a headless window and checks both the draw list they turn into and
 * the pixels that come out. The first test lays out a settings panel, presses its button, then
 * counts draw commands and samples the rendered picture. The second adds up triangle areas and
 * reads vertices to check partly filled and sliced images. Screen positions count down from the
 * top left of a 640 by 1136 screen, while offsets given to a rect count up, so the helpers flip y.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "UiPicture.h"
#include "UiTestKit.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Font.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RoundedRect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"
#include "platform/Window.h"

using namespace engine;

namespace
{
const glm::vec4 kCream = Rgb(0xFFF6E6);
const glm::vec4 kInk = Rgb(0x5A3E2B);

Label& MakeLabel(SceneObject& parent, const char* text, float size, glm::vec4 color)
{
    UiRect& rect = UiRect::Create(parent, "Label");
    rect.Stretch();
    Label& label = rect.Object().AddComponent<Label>();
    label.SetText(text);
    label.FontSize = size;
    label.Color = color;
    // With this off, a pointer over a caption hits whatever lies beneath it.
    label.RaycastTarget = false;
    return label;
}

RoundedRect& MakeShape(SceneObject& parent, const char* name, glm::vec4 color, float radius)
{
    UiRect& rect = UiRect::Create(parent, name);
    rect.Stretch();
    RoundedRect& shape = rect.Object().AddComponent<RoundedRect>();
    shape.Color = color;
    shape.Radius = radius;
    return shape;
}

// The kit's chunky button: a darker lip under a face that dips onto it when pressed.
Button& MakeButton(SceneObject& parent, glm::vec2 center, glm::vec2 size, uint32_t face, uint32_t lip, const char* text)
{
    UiRect& root = UiRect::Create(parent, text);
    // The anchor is the parent's top left and the pivot the middle, so center is measured right
    // and down from that corner. In the 540 by 640 panel, {270, 530} is centred across and 110
    // above the bottom edge.
    root.Pin({0, 1}, size, {center.x, -center.y});
    root.Pivot = glm::vec2(0.5f);
    Button& button = root.Object().AddComponent<Button>();
    MakeShape(root.Object(), "Lip", Rgb(lip), 30).RaycastTarget = true;
    RoundedRect& top = MakeShape(root.Object(), "Face", Rgb(face), 30);
    // The insets run left, bottom, right, top: 10 at the bottom leaves the lip showing below the
    // face.
    top.Rect()->Stretch(0, 10, 0, 0);
    top.Color = glm::mix(Rgb(face), glm::vec4(1), 0.18f);
    top.BottomColor = Rgb(face);
    Label& label = MakeLabel(top.Object(), text, 44, glm::vec4(1));
    label.Shadow = {{0, -3}, 3, {0, 0, 0, 0.35f}};
    // The label is a child of the face and dips with it; the lip is a sibling and stays where it
    // is.
    button.Face = *top.Rect();
    button.TintTarget = top;
    return button;
}

// A switch: a grey track, and the "on" look over it that the toggle shows and hides.
Toggle& MakeSwitch(SceneObject& parent, glm::vec2 center)
{
    UiRect& root = UiRect::Create(parent, "Switch");
    root.Pin({0, 1}, {120, 64}, {center.x, -center.y});
    root.Pivot = glm::vec2(0.5f);
    Toggle& toggle = root.Object().AddComponent<Toggle>();
    MakeShape(root.Object(), "Track", Rgb(0xD8CFC4), 32).RaycastTarget = true;
    RoundedRect& offKnob = MakeShape(root.Object(), "Knob", glm::vec4(1), 26);
    // 120 - 6 - 62 leaves 52 across and 64 - 6 - 6 leaves 52 down, so radius 26 makes a circle at
    // the left. The other knob mirrors the insets to sit at the right.
    offKnob.Rect()->Stretch(6, 6, 62, 6);
    // Made after the grey track and its knob, so it draws over them whenever it is shown.
    RoundedRect& on = MakeShape(root.Object(), "On", Rgb(0x3CC35C), 32);
    RoundedRect& onKnob = MakeShape(on.Object(), "Knob", glm::vec4(1), 26);
    onKnob.Rect()->Stretch(62, 6, 6, 6);
    toggle.Checkmark = on.Object();
    return toggle;
}

// Byte offset of a pixel's red value in a picture 640 wide with four bytes a pixel; green and blue
// follow it.
size_t PixelAt(int x, int y)
{
    return (static_cast<size_t>(y) * 640 + x) * 4;
}
} // namespace

TEST(UiDraw, APanelWithTextAButtonAndASwitchDrawsInOneBatch)
{
    std::string error;
    auto window = platform::Window::Open({.Width = 640, .Height = 1136, .Headless = true}, error);
    ASSERT_TRUE(window) << error;
    Screen::Set(640, 1136, {0, 0, 640, 1136});
    Canvas& canvas = ui_test::MakeCanvas();
    SceneObject& root = canvas.Object();

    UiRect& dim = UiRect::Create(root, "Dim");
    dim.Stretch();
    dim.Object().AddComponent<Image>().Color = {0.05f, 0.08f, 0.2f, 0.55f};

    UiRect& panel = UiRect::Create(root, "Panel");
    panel.Pin({0.5f, 0.5f}, {540, 640});
    RoundedRect& shadow = MakeShape(panel.Object(), "Shadow", {0, 0, 0, 0.3f}, 48);
    shadow.Softness = 24;
    shadow.Rect()->Stretch(-6, -18, -6, 0);
    MakeShape(panel.Object(), "Lip", Rgb(0xE9D5B5), 48);
    RoundedRect& body = MakeShape(panel.Object(), "Body", kCream, 48);
    body.Rect()->Stretch(0, 12, 0, 0);

    UiRect& ribbon = UiRect::Create(panel.Object(), "Ribbon");
    ribbon.Pin({0.5f, 1}, {400, 96}, {0, 40});
    MakeShape(ribbon.Object(), "Band", Rgb(0xE8413C), 28);
    Label& title = MakeLabel(ribbon.Object(), "SETTINGS", 50, glm::vec4(1));
    title.Shadow = {{0, -3}, 3, {0.3f, 0, 0, 0.45f}};

    UiRect& row = UiRect::Create(panel.Object(), "SoundRow");
    row.Pin({0.5f, 1}, {460, 90}, {0, -150});
    Label& sound = MakeLabel(row.Object(), "Sound", 40, kInk);
    sound.Align = TextAlign::Left;
    Toggle& toggle = MakeSwitch(row.Object(), {390, 45});
    toggle.SetIsOn(true);

    UiRect& japaneseRow = UiRect::Create(panel.Object(), "DebugRow");
    japaneseRow.Pin({0.5f, 1}, {460, 140}, {0, -260});
    Label& japanese = MakeLabel(japaneseRow.Object(),
                                "<color=#E8413C>デバッグ</color>メニュー：ステージ番号を入力して開始します", 32, kInk);
    japanese.Align = TextAlign::TopLeft;
    japanese.AutoSize = true;

    // The panel is centred on the screen, so the button's centre is at x 50 + 270 = 320 and y 568
    // - 320 + 530 = 778 there.
    Button& next = MakeButton(panel.Object(), {270, 530}, {300, 110}, 0x37B24D, 0x23833A, "NEXT");
    testing_support::Step(2);

    // Held down, the face dips onto its lip; let go, it comes back up.
    ui_test::Press({310, 568 - 320 + 530});
    testing_support::Step(6);
    // The exact comparison holds only once the movement has finished, which the six steps down and
    // the twelve back up allow for.
    EXPECT_EQ(next.Face->Shift.y, -next.DipDepth);
    ui_test::Release({310, 568 - 320 + 530});
    testing_support::Step(12);
    EXPECT_EQ(next.Face->Shift.y, 0);

    // Taken with the button back at rest. This same list is rendered further down, so the icon
    // added in between is not in that picture.
    UiDrawList list;
    UiSystem::BuildDrawList(list);
    // Shapes sample the glyph atlas's white patch, so the panel and all its text are one draw.
    EXPECT_EQ(list.Commands.size(), 1u);
    EXPECT_EQ(list.Commands.front().Source, GlyphAtlas::I().WhitePage());
    for (char32_t code : std::u32string(U"デバッグ番号"))
    {
        const AtlasGlyph* glyph = GlyphAtlas::I().Find(*Font::Default(), code, 32);
        ASSERT_NE(glyph, nullptr);
        EXPECT_GT(glyph->Size.x * glyph->Size.y, 100);
    }

    // A picture of another texture between them splits the run in three.
    const uint8_t blue[4] = {40, 80, 220, 255};
    UiRect& icon = UiRect::Create(ribbon.Object(), "Icon");
    icon.Pin({0, 0.5f}, {64, 64}, {40, 0});
    icon.Object().AddComponent<Image>().Source = Sprite::Whole(Texture::FromPixels(1, 1, blue, false));
    // Index 1 is between the band and the title: one draw up to the band, one for the icon, and
    // one for the title and all that follows.
    icon.GetTransform().SetSiblingIndex(1);
    UiDrawList split;
    UiSystem::BuildDrawList(split);
    EXPECT_EQ(split.Commands.size(), 3u);

    ui_test::UiPicture picture;
    const uint8_t sky[3] = {80, 160, 230};
    const std::vector<uint8_t> pixels = picture.Draw(list, 640, 1136, window->FrameBuffer(), sky);
    // The panel's body is cream; the button's face is green and carries white letters.
    const size_t cream = PixelAt(100, 568 - 320 + 420);
    // kCream is 0xFFF6E6, which is red 255 and blue 230.
    EXPECT_NEAR(pixels[cream], 255, 3);
    EXPECT_NEAR(pixels[cream + 2], 230, 3);
    int white = 0, green = 0;
    for (int y = 568 - 320 + 490; y < 568 - 320 + 560; ++y)
    {
        for (int x = 160; x < 380; ++x)
        {
            const size_t p = PixelAt(x, y);
            // Cream does not count as white, its blue of 230 being under 235. White letters do not
            // count as green, which must exceed red by more than 60; the plain face colour, red 55
            // and green 178, exceeds it by 123.
            white += pixels[p] > 235 && pixels[p + 1] > 235 && pixels[p + 2] > 235;
            green += pixels[p + 1] > pixels[p] + 60;
        }
    }
    EXPECT_GT(white, 800);
    EXPECT_GT(green, 5000);
    if (const char* path = std::getenv("TESSARY_UI_PICTURE"))
    {
        EXPECT_TRUE(ui_test::UiPicture::SavePng(pixels, 640, 1136, path));
    }
    // The window is a local that closes at the end of the scope, so it is still open for this
    // call.
    UiSystem::ReleaseGpu();
}

TEST(UiDraw, FilledAndSlicedPicturesCoverWhatTheySay)
{
    std::string error;
    auto window = platform::Window::Open({.Width = 640, .Height = 1136, .Headless = true}, error);
    ASSERT_TRUE(window) << error;
    Screen::Set(640, 1136, {0, 0, 640, 1136});
    Canvas& canvas = ui_test::MakeCanvas();
    Image& dial = ui_test::MakeBox(canvas.Object(), "Dial", {320, 300}, {200, 100});
    dial.Mode = ImageMode::Filled;
    // Rebuilds the list at each call to pick up the latest fill settings, then sums half the
    // absolute cross product of two sides of each triangle. Winding makes no difference, but
    // overlapping triangles would count twice.
    auto area = [&]
    {
        UiDrawList list;
        UiSystem::BuildDrawList(list);
        float total = 0;
        for (size_t i = 0; i + 2 < list.Indices.size(); i += 3)
        {
            const glm::vec2 a = list.Vertices[list.Indices[i]].Position;
            const glm::vec2 b = list.Vertices[list.Indices[i + 1]].Position;
            const glm::vec2 c = list.Vertices[list.Indices[i + 2]].Position;
            total += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
        }
        return total;
    };
    dial.FillAmount = 0.3f;
    EXPECT_NEAR(area(), 0.3f * 200 * 100, 1);
    dial.Fill = FillMethod::Radial;
    // A quarter sweep from the top, clockwise, is the top right quarter of the box.
    dial.FillAmount = 0.25f;
    EXPECT_NEAR(area(), 200 * 100 / 4.0f, 1);
    // 0.6 of a turn is 216 degrees. The last 36 cut a triangle 50 high and 50 * tan 36, about
    // 36.3, wide, which adds 908 to the 10000 of the right half.
    dial.FillAmount = 0.6f;
    // Past the bottom, 36 degrees on: the right half, and a sliver of the bottom left quarter.
    EXPECT_NEAR(area(), 0.5f * 200 * 100 + 0.5f * 50 * 50 * std::tan(0.2f * 3.14159265f), 1);

    // Corners of a sliced picture keep their size however large the picture is drawn.
    std::vector<uint8_t> pixels(std::size_t{32} * 32 * 4, 255);
    Image& frame = ui_test::MakeBox(canvas.Object(), "Frame", {320, 800}, {300, 120});
    frame.Source = Sprite::Whole(Texture::FromPixels(32, 32, pixels.data(), false));
    frame.Source.Border = {8, 8, 8, 8};
    frame.Mode = ImageMode::Sliced;
    // With the dial hidden only the frame is drawn, so the 16 vertices are its 4 by 4 grid.
    dial.Object().SetActive(false);
    UiDrawList list;
    UiSystem::BuildDrawList(list);
    ASSERT_EQ(list.Vertices.size(), 16u);
    // Vertices run along a row: 0 to 1 is the left border and 2 to 3 the right, each still 8 wide
    // in a picture drawn 300 wide. In the texture the border is 8 of 32, a quarter.
    EXPECT_EQ(list.Vertices[1].Position - list.Vertices[0].Position, glm::vec2(8, 0));
    EXPECT_EQ(list.Vertices[1].Uv.x, 8.0f / 32);
    EXPECT_EQ(list.Vertices[3].Position.x - list.Vertices[2].Position.x, 8);
    UiSystem::ReleaseGpu();
}
