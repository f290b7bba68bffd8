// The frame draws only when its picture would change: a skipped frame leaves what a forced redraw would
// draw, and every way the picture changes gets drawn without the change having to say so.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "engine/Screen.h"
#include "engine/motion/AnimationClip.h"
#include "engine/motion/ParticleEmitter.h"
#include "engine/motion/StateAnimator.h"
#include "engine/motion/Tweens.h"
#include "engine/render/ParticleRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RoundedRect.h"
#include "engine/ui/TextField.h"
#include "engine/ui/UiRect.h"
#include "render/RenderHarness.h"

using namespace engine;

namespace
{
constexpr int kWidth = 128;
constexpr int kHeight = 227;

// A camera over a box, and a canvas with a label and a text field, all at rest after a few frames.
class Stage : public render_testing::RenderHarness
{
protected:
    void SetUp() override
    {
        Open(kWidth, kHeight);
        Screen::Set(kWidth, kHeight, {0, 0, float(kWidth), float(kHeight)});
        Tweens::Clear();
        CameraObject = &AddCamera({0, 0, -6}, {0.2f, 0.3f, 0.5f, 1}).Object();
        BoxLook = Unlit({0.9f, 0.8f, 0.3f, 1});
        Box = &AddRenderer(std::make_shared<Mesh>(Shapes::RoundedBox(glm::vec3(1), 0.1f)), BoxLook, {0, 0, 0});

        SceneObject& canvasObject = World::I().CreateObject("Canvas");
        canvasObject.AddComponent<UiRect>();
        canvasObject.AddComponent<Canvas>();
        canvasObject.AddComponent<CanvasFit>();
        UiRect& text = UiRect::Create(canvasObject, "Label");
        text.Pin({0, 1}, {600, 200}, {320, -200});
        Text = &text.Object().AddComponent<Label>();
        Text->FontSize = 120;
        Text->SetText("12");
        UiRect& field = UiRect::Create(canvasObject, "Field");
        field.Pin({0, 1}, {600, 200}, {320, -900});
        Field = &field.Object().AddComponent<TextField>();
        UiRect& fieldText = UiRect::Create(field.Object(), "Text");
        fieldText.Stretch(10, 0, 10, 0);
        Field->TextLabel = fieldText.Object().AddComponent<Label>();
        Field->TextLabel->FontSize = 120;
        Settle();
    }

    void TearDown() override
    {
        Tweens::Clear();
        RenderHarness::TearDown();
    }

    // Runs frames as the window's loop does and counts those that drew.
    static int DrawnFrames(int frames, const std::vector<platform::Event>& first = {})
    {
        int drawn = 0;
        for (int i = 0; i < frames; ++i)
        {
            Engine::Frame(1.0f / 60, i == 0 ? first : std::vector<platform::Event>{}, true);
            drawn += Engine::LastFrameSplit().Drew ? 1 : 0;
        }
        return drawn;
    }

    static void Settle() { DrawnFrames(10); }

    // The picture the last drawn frame left, and the one a forced redraw of the present state makes.
    static void ExpectTargetShowsThePresentState()
    {
        const std::vector<uint8_t> kept = RenderSystem::ReadPixels();
        Engine::Draw();
        EXPECT_TRUE(kept == RenderSystem::ReadPixels()) << "the last drawn picture is not the present state";
    }

    SceneObject* CameraObject = nullptr;
    std::shared_ptr<Material> BoxLook;
    MeshRenderer* Box = nullptr;
    Label* Text = nullptr;
    TextField* Field = nullptr;
    Lifetime Owner;
};

TEST_F(Stage, AFrameAtRestIsSkippedYetLeavesTheSamePixelsAsAForcedRedraw)
{
    EXPECT_EQ(DrawnFrames(30), 0);
    EXPECT_EQ(RenderSystem::DrawCalls(), 0);
    ExpectTargetShowsThePresentState();
    // A screenshot draws whatever the digest says, and a window that lost its picture gets it again.
    EXPECT_EQ(DrawnFrames(1, {{.Type = platform::EventType::Exposed}}), 1);
    EXPECT_GT(RenderSystem::DrawCalls(), 0);
    EXPECT_EQ(DrawnFrames(5), 0);
    // A clear tap target shows nothing, so neither adding it nor switching it off draws a frame.
    UiRect& target = UiRect::Create(Text->GetTransform().Parent()->Object(), "ClearTarget");
    target.Pin({0.5f, 0.5f}, {300, 300});
    target.Object().AddComponent<RoundedRect>().Color = {0, 0, 0, 0};
    EXPECT_EQ(DrawnFrames(3), 0);
    target.Object().SetActive(false);
    EXPECT_EQ(DrawnFrames(3), 0);
    // Frames that are not asked to draw never do, and the next one that is draws what they changed.
    Box->SetColor({0.1f, 0.9f, 0.2f, 1});
    testing_support::Step(3);
    EXPECT_EQ(DrawnFrames(3), 1);
    ExpectTargetShowsThePresentState();
}

struct Change
{
    const char* Name;
    // Starts the change on the settled stage.
    std::function<void(Stage&, Lifetime& owner, MeshRenderer& box, SceneObject& camera, Label& text, TextField& field)>
        Start;
    int Frames;
    // Frames among them that must draw, and at most.
    int AtLeast;
    int AtMost;
};

void PrintTo(const Change& change, std::ostream* out)
{
    *out << change.Name;
}

class EveryChange : public Stage, public ::testing::WithParamInterface<Change>
{
};

TEST_P(EveryChange, IsDrawnAndOnlyWhileItChangesThePicture)
{
    const Change& change = GetParam();
    change.Start(*this, Owner, *Box, *CameraObject, *Text, *Field);
    const int drawn = DrawnFrames(change.Frames);
    EXPECT_GE(drawn, change.AtLeast);
    EXPECT_LE(drawn, change.AtMost);
    ExpectTargetShowsThePresentState();
}

const Change kChanges[] = {
    {"Tween",
     [](Stage&, Lifetime& owner, MeshRenderer& box, SceneObject&, Label&, TextField&) {
         Tweens::Move(owner, box.GetTransform(), {1, 0.5f, 0}, 0.5f);
     },
     40, 30, 31},
    {"Sequence",
     [](Stage&, Lifetime& owner, MeshRenderer& box, SceneObject&, Label&, TextField&)
     {
         Tweens::NewSequence(owner)
             .AppendInterval(0.25f)
             .Append(Tweens::Scale(owner, box.GetTransform(), 1.5f, 0.25f))
             .Play();
     },
     40, 15, 16},
    {"Animator",
     [](Stage&, Lifetime&, MeshRenderer& box, SceneObject&, Label&, TextField&)
     {
         auto& animator = box.Object().AddComponent<StateAnimator>();
         animator.AddState("Rise", ClipBuilder(0.5f).Position("", {{0, glm::vec3(0)}, {0.5f, glm::vec3(0, 1, 0)}}));
         animator.Play("Rise");
     },
     60, 29, 31},
    {"Particles",
     [](Stage&, Lifetime&, MeshRenderer&, SceneObject&, Label&, TextField&)
     {
         SceneObject& object = World::I().CreateObject("Sparkles");
         auto& emitter = object.AddComponent<ParticleEmitter>();
         emitter.Settings.Looping = false;
         emitter.Settings.Duration = 0.1f;
         emitter.Settings.Rate = 0;
         emitter.Settings.Bursts = {{0, 8}};
         emitter.Settings.LifeSeconds = 0.5f;
         emitter.Settings.StartSpeed = 2;
         emitter.Settings.StartSize = 0.3f;
         DrawEmitter(emitter,
                     [](const Particle& particle, ParticleSprite& sprite)
                     {
                         sprite.Size = glm::vec2(particle.Size);
                         sprite.Color = particle.Color;
                     });
     },
     60, 29, 32},
    {"MovingCamera",
     [](Stage&, Lifetime& owner, MeshRenderer&, SceneObject& camera, Label&, TextField&) {
         Tweens::Move(owner, camera.GetTransform(), {0.5f, 0.5f, -7}, 0.25f);
     },
     30, 15, 16},
    {"RendererColour",
     [](Stage&, Lifetime&, MeshRenderer& box, SceneObject&, Label&, TextField&) {
         box.SetColor({0.2f, 0.4f, 0.9f, 1});
     },
     10, 1, 1},
    {"SharedMaterial",
     [](Stage&, Lifetime&, MeshRenderer& box, SceneObject&, Label&, TextField&) {
         box.Material->Color = {0.9f, 0.1f, 0.1f, 1};
     },
     10, 1, 1},
    {"EditedMesh",
     [](Stage&, Lifetime&, MeshRenderer& box, SceneObject&, Label&, TextField&)
     {
         *box.Mesh = Shapes::RoundedBox(glm::vec3(1.5f, 0.5f, 1), 0.1f);
         box.Mesh->Changed();
     },
     10, 1, 1},
    {"Text", [](Stage&, Lifetime&, MeshRenderer&, SceneObject&, Label& text, TextField&) { text.SetText("13"); }, 10, 1,
     1},
    {"TextColour",
     [](Stage&, Lifetime&, MeshRenderer&, SceneObject&, Label& text, TextField&) {
         text.Color = {1, 0.2f, 0.2f, 1};
     },
     10, 1, 1},
    // Half a second on, half a second off.
    {"Caret", [](Stage&, Lifetime&, MeshRenderer&, SceneObject&, Label&, TextField& field) { field.Focus(); }, 120, 3,
     5},
    {"SceneLoad",
     [](Stage&, Lifetime&, MeshRenderer&, SceneObject&, Label&, TextField&)
     {
         World::I().RegisterScene("Another",
                                  [](Scene&)
                                  {
                                      SceneObject& object = World::I().CreateObject("Camera");
                                      object.GetTransform().SetPosition({0, 0, -5});
                                      object.AddComponent<Camera>().Background = {0.8f, 0.2f, 0.2f, 1};
                                  });
         World::I().LoadScene("Another");
     },
     10, 1, 1},
};

INSTANTIATE_TEST_SUITE_P(Frame, EveryChange, ::testing::ValuesIn(kChanges),
                         [](const ::testing::TestParamInfo<Change>& info) { return std::string(info.param.Name); });

} // namespace
