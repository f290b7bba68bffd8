/*
 * Builds small scenes in code, sets a screen size, feeds pointer events through Step and checks
 * how the framework helpers react. The first tests cover input that must respect the UI and
 * listeners replaced on controls; the later ones cover anchors, canvas matching, material changes
 * and renderers switched off at start. The screen and the world are shared by the tests, so those
 * that depend on a size set it before loading their scene. Loading is followed by a Step before
 * the scene's objects are looked at.
 */
#include <gtest/gtest.h>

#include "engine/Screen.h"
#include "engine/render/ContactShadow.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleRenderer.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RoundedRect.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiRect.h"
#include "framework/Extensions.h"
#include "framework/LKInput.h"
#include "framework/LKUtil.h"
#include "framework/MaterialPropertyChanger.h"
#include "framework/SafeAreaBounds.h"
#include "framework/SmoothNormals.h"
#include "framework/UIBase.h"
#include "platform/Window.h"
#include "support/Step.h"

using namespace engine;
using platform::EventType;
using testing_support::Step;

namespace
{
// A canvas with the catcher behind everything and one button at the top left.
void BuildScene()
{
    World::I().RegisterScene("Stage",
                             [](Scene&)
                             {
                                 SceneObject& canvas = World::I().CreateObject("Canvas");
                                 canvas.AddComponent<UiRect>();
                                 canvas.AddComponent<Canvas>();
                                 canvas.AddComponent<CanvasFit>();
                                 UiRect& catcher = UiRect::Create(canvas, "Catcher");
                                 catcher.Stretch();
                                 // Fully transparent, so nothing is seen, but the rect still has
                                 // to receive the taps that miss the button.
                                 catcher.Object().AddComponent<RoundedRect>().Color = {0, 0, 0, 0};
                                 // Ties the catcher to this scene, so it does not live on into the
                                 // next one loaded.
                                 catcher.Object().AddComponent<framework::UIBase>().IsDontDestroy = false;
                                 UiRect& button = UiRect::Create(canvas, "Button");
                                 // Anchored to the top left corner, 200 units square, with its
                                 // middle 100 in and 100 down. A tap at (100, 100) therefore hits
                                 // the button, and one at (320, 800) lands on the catcher.
                                 button.Pin({0, 1}, {200, 200}, {100, -100});
                                 button.Object().AddComponent<RoundedRect>();
                                 button.Object().AddComponent<Button>();
                             });
    World::I().LoadScene("Stage");
    Step();
}

// Presses and releases at a point, then lets a few frames pass.
void Tap(glm::vec2 at, int button = 0)
{
    // The move and the press share one frame and the release gets the next, so press and release
    // are never seen together. The three idle frames after them would expose a flag that stays set
    // too long.
    Step(1, 1.0f / 60,
         {{.Type = EventType::PointerMove, .X = at.x, .Y = at.y},
          {.Type = EventType::PointerDown, .X = at.x, .Y = at.y, .Button = button}});
    Step(1, 1.0f / 60, {{.Type = EventType::PointerUp, .X = at.x, .Y = at.y, .Button = button}});
    Step(3);
}
} // namespace

TEST(BlockedInput, OnlyTapsThatReachTheCatcherCountAndEachReleaseForOneFrame)
{
    engine::Screen::Set(640, 1136, {0, 0, 640, 1136});
    BuildScene();
    // The blocking strategy answers inside the frame, before the catcher's end-of-frame step clears it, so
    // sample it from a component's frame update.
    struct Probe : Component
    {
        framework::InputBlockedByUIStrategy Strategy;
        int Ups = 0;
        int Downs = 0;
        void OnFrame() override
        {
            // A true answer adds 1, so the totals count frames: a release flag left standing for a
            // second frame would make Ups 2.
            Ups += Strategy.GetMouseButtonUp(0);
            Downs += Strategy.GetMouseButtonDown(1);
        }
    };
    Probe& probe = World::I().CreateObject("Probe").AddComponent<Probe>();
    Step();
    Tap({320, 800});
    EXPECT_EQ(probe.Ups, 1) << "a tap on empty screen reaches the puzzle in exactly one frame";
    EXPECT_EQ(probe.Downs, 1) << "button 1 is asked about button 0";
    Tap({100, 100});
    EXPECT_EQ(probe.Ups, 1) << "a tap on a button never reaches the puzzle";
    Tap({320, 800}, 1);
    EXPECT_EQ(probe.Ups, 1) << "a right click changes no flag";
    EXPECT_FALSE(framework::UIBase::I()->IsPointerDown());
}

TEST(BlockedInput, ATouchAskedToHonourTheUIIsNoneOverIt)
{
    engine::Screen::Set(640, 1136, {0, 0, 640, 1136});
    // This scene has no catcher, unlike the one from BuildScene, so GetTouch has to notice the
    // button without it.
    World::I().RegisterScene("Bare",
                             [](Scene&)
                             {
                                 SceneObject& canvas = World::I().CreateObject("Canvas");
                                 canvas.AddComponent<UiRect>();
                                 canvas.AddComponent<Canvas>();
                                 canvas.AddComponent<CanvasFit>();
                                 UiRect& button = UiRect::Create(canvas, "Button");
                                 button.Pin({0, 1}, {200, 200}, {100, -100});
                                 button.Object().AddComponent<RoundedRect>();
                                 button.Object().AddComponent<Button>();
                             });
    World::I().LoadScene("Bare");
    Step();
    struct Probe : Component
    {
        // One entry per frame for the same touch, asked with and without regard for the UI.
        std::vector<framework::LKUtil::TouchInfo> Blocked, Free;
        std::vector<glm::vec3> Positions;
        void OnFrame() override
        {
            Blocked.push_back(framework::LKUtil::GetTouch(true));
            Free.push_back(framework::LKUtil::GetTouch(false));
            Positions.push_back(framework::LKUtil::GetTouchPosition(true));
        }
    };
    Probe& probe = World::I().CreateObject("Probe").AddComponent<Probe>();
    Step();
    using Touch = framework::LKUtil::TouchInfo;
    for (const glm::vec2 at : {glm::vec2(100, 100), glm::vec2(320, 800)})
    {
        // Emptying the lists just before the tap makes front() the frame of the press, since that
        // is the first frame Tap runs.
        probe.Blocked.clear();
        probe.Free.clear();
        probe.Positions.clear();
        Tap(at);
        const bool overUi = at.x == 100;
        EXPECT_EQ(probe.Free.front(), Touch::BEGAN);
        EXPECT_EQ(probe.Blocked.front(), overUi ? Touch::NONE : Touch::BEGAN) << at.x;
        // Over the button the position is the zero vector, so a caller cannot tell it from a real
        // touch at the origin and has to look at GetTouch as well.
        EXPECT_EQ(probe.Positions.front(), overUi ? glm::vec3(0) : glm::vec3(at, 0)) << at.x;
    }
}

TEST(ControlHelpers, ReplaceEveryListenerOfTheControl)
{
    engine::Screen::Set(640, 1136, {0, 0, 640, 1136});
    BuildScene();
    Button& button = *World::I().FindObjectOfType<Button>();
    SceneObject& holder = World::I().CreateObject("Fields");
    Toggle& toggle = holder.AddComponent<Toggle>();
    TextField& field = World::I().CreateObject("Field").AddComponent<TextField>();
    Step();
    // The owner lives until the test ends, so the old listeners cannot drop out because their
    // owner went away; the helpers must have removed them.
    struct Owner : Lifetime
    {
    } owner;
    int old = 0;
    button.OnClick().Subscribe(owner, [&] { ++old; });
    toggle.OnValueChanged().Subscribe(owner, [&](bool) { ++old; });
    field.OnValueChanged().Subscribe(owner, [&](const std::string&) { ++old; });
    field.OnEndEdit().Subscribe(owner, [&](const std::string&) { ++old; });

    int clicks = 0;
    framework::ButtonExtension::OnClickButton(button, [&] { ++clicks; });
    // The amounts tell the outcomes apart: 10 means the second listener alone ran, 1 the first
    // alone, and 11 both.
    framework::ButtonExtension::OnClickButton(button, [&] { clicks += 10; });
    std::vector<bool> values;
    framework::ToggleExtension::OnValueChanged(toggle, [&](bool on) { values.push_back(on); });
    std::vector<std::string> texts;
    framework::InputFieldExtension::OnValueChanged(field, [&](const std::string& text) { texts.push_back(text); });
    framework::InputFieldExtension::OnEndEdit(field, [&](const std::string& text) { texts.push_back("end " + text); });

    Tap({100, 100});
    toggle.SetIsOn(true);
    toggle.SetIsOn(false);
    // Setting the text reports a change but not an end of editing; the "end 12" entry comes from
    // Focus followed by EndEdit.
    field.SetText("12");
    field.Focus();
    field.EndEdit();
    EXPECT_EQ(clicks, 10) << "only the last helper's listener hears the click";
    EXPECT_EQ(values, (std::vector<bool>{true, false}));
    EXPECT_EQ(texts, (std::vector<std::string>{"12", "end 12"}));
    EXPECT_EQ(old, 0) << "listeners added before the helpers are gone";
}

TEST(ScreenFitting, SafeAreaAndWideScreens)
{
    // The safe area stops short of the full height: the header's upper anchor is expected at 1900
    // / 2000 = 0.95, while its lower anchor stays at 0.
    engine::Screen::Set(1000, 2000, {0, 100, 1000, 1900});
    World::I().RegisterScene("Fit",
                             [](Scene&)
                             {
                                 SceneObject& canvas = World::I().CreateObject("Canvas");
                                 canvas.AddComponent<UiRect>();
                                 canvas.AddComponent<CanvasFit>();
                                 canvas.AddComponent<framework::WideScreenResize>();
                                 UiRect& header = UiRect::Create(canvas, "Header");
                                 header.Object().AddComponent<framework::SafeAreaBounds>();
                             });
    World::I().LoadScene("Fit");
    Step();
    SceneObject* canvas = World::I().ActiveScene()->Find("Canvas");
    UiRect* header = canvas->Find("Header")->GetComponent<UiRect>();
    EXPECT_FLOAT_EQ(header->AnchorMax.y, 0.95f);
    EXPECT_EQ(header->AnchorMin, glm::vec2(0, 0));
    EXPECT_FLOAT_EQ(header->AnchorMax.x, 1);
    EXPECT_EQ(canvas->GetComponent<CanvasFit>()->Match, 0) << "2.0 is taller than 1.775: match the width";

    struct Case
    {
        int Width, Height;
        float Match;
    };
    // 1920 / 1080 is about 1.778, just above the 1.775 limit, so the width is still matched (0).
    // 2048 / 1536 is about 1.333, a wide screen, and gives 1.
    for (const Case& c : {Case{1080, 1920, 0}, Case{1536, 2048, 1}})
    {
        engine::Screen::Set(c.Width, c.Height, {0, 0, float(c.Width), float(c.Height)});
        // The scene is already running when the size changes, so the fit is asked for again by
        // hand.
        canvas->GetComponent<framework::WideScreenResize>()->ResizeCanvas();
        EXPECT_EQ(canvas->GetComponent<CanvasFit>()->Match, c.Match) << c.Width << "x" << c.Height;
    }
}

TEST(ScreenFitting, MaterialChangesAreUndoneFromTheFirstSavedState)
{
    auto material = std::make_shared<Material>();
    material->Color = {1, 0, 0, 1};
    material->Emission = {0.5f, 0, 0};
    // With the flag false and an empty colour the material must lose the emission it had, which
    // gives the restore something to bring back besides the colour.
    framework::MaterialPropertyChanger::I().ChangeMaterialProperties(material, {{0, 1, 0, 1}, 0.2f, 0.9f, false, {}});
    EXPECT_EQ(material->Emission, glm::vec3(0));
    // A second change to the same material must not overwrite the saved state. If it did,
    // RestoreAll would bring back the green of the first change and not the original red.
    framework::MaterialPropertyChanger::I().ChangeMaterialProperties(material,
                                                                     {{0, 0, 1, 1}, 0.3f, 0.1f, true, {1, 1, 1}});
    framework::MaterialPropertyChanger::I().RestoreAll();
    EXPECT_EQ(material->Color, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(material->Emission, glm::vec3(0.5f, 0, 0));
}

TEST(ScreenFitting, RenderersSwitchedOffAtStartIncludeParticlesAndShadowsOfInactiveChildren)
{
    World::I().RegisterScene("Hidden",
                             [](Scene&)
                             {
                                 SceneObject& root = World::I().CreateObject("Root");
                                 root.AddComponent<MeshRenderer>();
                                 SceneObject& sparkle = World::I().CreateObject("Sparkle", &root);
                                 sparkle.AddComponent<ParticleRenderer>();
                                 sparkle.AddComponent<ContactShadow>();
                                 // The child is inactive before the scene starts, so a search
                                 // limited to active objects would miss its particle renderer and
                                 // its shadow.
                                 sparkle.SetActive(false);
                                 root.AddComponent<framework::DisableRenderersOnStart>();
                             });
    World::I().LoadScene("Hidden");
    Step(2);
    SceneObject* root = World::I().ActiveScene()->Find("Root");
    SceneObject* sparkle = root->Find("Sparkle");
    // The object carrying the helper counts too: its own renderer goes off along with those of the
    // child.
    EXPECT_FALSE(root->GetComponent<MeshRenderer>()->Enabled());
    EXPECT_FALSE(sparkle->GetComponent<ParticleRenderer>()->Enabled());
    EXPECT_FALSE(sparkle->GetComponent<ContactShadow>()->Enabled());
}
