// The creative-recording scene "CR": one authored stage (assets/creative/) on the stage scene's camera rig,
// header and item bar, with the clear confetti, a clear panel whose button plays the stage again, the start
// effect and the mouse recorder. It needs no boot: parameters come from the scene's mock rows.
#include "content/Scenes.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "content/InGameParts.h"
#include "content/InGameTemplates.h"
#include "content/Kit.h"
#include "content/StageTemplates.h"
#include "content/Theme.h"
#include "content/TutorialTemplates.h"
#include "engine/Log.h"
#include "engine/motion/ParticleEmitter.h"
#include "engine/render/Light.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RoundedRect.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"
#include "framework/UIBase.h"
#include "puzzle/Parameter.h"
#include "puzzle/input/InGameInputManager.h"
#include "puzzle/presenter/TessaryPresenter.h"
#include "puzzle/views/TessaryRootView.h"
#include "scenes/ingame/ConfettiView.h"
#include "tools/creative/CRSceneModel.h"
#include "tools/creative/CRScenePresenter.h"
#include "tools/creative/CRSceneView.h"
#include "tools/creative/PuzzleData.h"
#include "tools/creative/StartEffects.h"
#include "tools/creative/UserMouseRecorder.h"

namespace content
{
namespace
{
// The clear panel: a dimmed screen with a cream card, its title and the button that plays the stage again.
struct ClearPanel
{
    // Both pointers refer to objects made under the clear canvas; MakeClearPanel fills both, so
    // null stands only in a default-made value.
    engine::SceneObject* Root = nullptr;
    engine::Button* Button = nullptr;
};

// Builds the panel on a canvas of its own, sort order 40, and hands back just the two things the
// scene's view has to be given: the object to show and the button to listen to.
ClearPanel MakeClearPanel()
{
    engine::SceneObject& canvas = Kit::MakeCanvas("ClearCanvas", 40);
    engine::UiRect& root = engine::UiRect::Create(canvas, "clearPanel");
    root.Stretch();
    Kit::MakeDim(root.Object(), "Dim", 0.45f);
    engine::UiRect& panel = Kit::MakePanel(root.Object(), "Panel", {540, 400});
    engine::UiRect& title = Kit::MakeLabel(panel.Object(), "Title", "STAGE CLEAR!", 56, Theme::Gold);
    // Anchored to the top centre of the card, with y growing upward, so -80 moves the title down
    // into the card.
    title.Pin({0.5f, 1}, {500, 80}, {0, -80});
    Kit::LabelOf(title).Outline = {4, engine::Rgb(0x8A4B12)};
    engine::UiRect& line =
        Kit::MakeLabel(panel.Object(), "Body", "The same stage starts again.", Theme::BodySize, Theme::Ink);
    line.Pin({0.5f, 0.5f}, {480, 50}, {0, 20});
    // Only the alpha is cleared: the dark text on the cream card shows no shadow, while the
    // label's other shadow settings stay as the kit made them.
    Kit::LabelOf(line).Shadow.Color.a = 0;
    engine::Button& button = Kit::MakeButton(panel.Object(), "clearPanelBtn", "PLAY AGAIN", {320, 104},
                                             Theme::ButtonGreen, Theme::ButtonGreenLip);
    button.Object().GetComponent<engine::UiRect>()->Pin({0.5f, 0}, {320, 104}, {0, 70});
    // The panel starts hidden. This is the object returned as Root, so one SetActive on it shows
    // or hides the dim, the card and the button together, while the canvas itself stays active.
    root.Object().SetActive(false);
    return {&root.Object(), &button};
}

// Turns a bare name into a lookup below creative/: "PuzzleData" is searched as creative/PuzzleData
// with the extension .json.
std::filesystem::path CreativeFile(std::string_view name)
{
    return engine::Resources::FindFile(std::string("creative/") + std::string(name), {".json"});
}
} // namespace

// Reads the whole layout table into memory, parses it and registers the stage templates from the
// result. When the table can't be read it logs an error and registers none.
void RegisterCreativeTemplates()
{
    const std::filesystem::path file = engine::Resources::FindFile("creative/layouts", {".tsv"});
    std::ifstream stream(file);
    // Two separate failures end here: an empty path means the lookup found no file, a failed
    // stream means the file was found but could not be opened.
    if (file.empty() || !stream)
    {
        engine::Log::Error("the creative rack layouts (creative/layouts.tsv) are missing");
        return;
    }
    std::stringstream text;
    // A file with no content leaves the text empty, and the parser is then given an empty string.
    text << stream.rdbuf();
    RegisterStageTemplates(ParseRackLayouts(text.str()));
}

// Creates the objects in the world and ties them together through fields and setters, from the
// camera rig to the presenter, which comes last because it refers to the board and the view. The
// scene argument is not used.
void BuildCreativeScene(engine::Scene&)
{
    engine::World& world = engine::World::I();

    const StageBase base = MakeStageBase(world);
    engine::SceneObject& cameraObject = *base.Camera;
    engine::Light& light = *base.Sun;

    engine::UiRect& controls = MakeStageCanvas();
    engine::UiRect& safeArea = Kit::MakeSafeArea(controls.Object());
    const Header header = MakeHeader(safeArea.Object());
    // The scene's header carries the level text only.
    header.Buttons->Object().SetActive(false);
    // Not const, since the sun is still to be written into its parts below.
    ItemBar items = MakeItemBar(safeArea.Object());

    engine::SceneObject& tessaryObject = world.CreateObject("Tessary");
    auto& rootView = tessaryObject.AddComponent<puzzle::TessaryRootView>();
    // The light has to be in the parts before SetParts, so that the root view is handed the full
    // set.
    items.Parts.DirectionalLight = &light;
    rootView.SetParts(items.Parts);
    auto& tessary = tessaryObject.AddComponent<puzzle::TessaryPresenter>();
    tessary.SetRootView(&rootView);
    // A function rather than a value: the result type is read from the model whenever the board
    // asks, not fixed while the scene is built.
    tessary.SetStageResultSource([] { return tools::creative::CRSceneModel::ResultType(); });
    // Returns false only while a start effect manager exists and is waiting; with no manager the
    // gate is open. The manager is looked up on each call, which matters because it is created
    // further down, after this gate is set.
    tessary.SetInputGate(
        []
        {
            const tools::creative::StartEffectManager* effects = tools::creative::StartEffectManager::I();
            return !effects || !effects->Waiting();
        });

    scenes::ConfettiView& confetti = MakeConfetti(cameraObject);

    const ClearPanel clearPanel = MakeClearPanel();
    engine::SceneObject& viewObject = world.CreateObject("CRSceneView");
    auto& view = viewObject.AddComponent<tools::creative::CRSceneView>();
    // The view's fields are set from dereferenced pointers, so the header and the clear panel must
    // have been filled by their makers before this point.
    view._headerLevelTextCanvasGroup = *header.LevelText;
    view._stageText = *header.StageText;
    view._confettiView = confetti;
    view._clearPanel = *clearPanel.Root;
    view._clearPanelBtn = *clearPanel.Button;

    world.CreateObject("StartEffectManager").AddComponent<tools::creative::StartEffectManager>().IsDontDestroy = false;
    world.CreateObject("UserMouseRecorder").AddComponent<tools::creative::UserMouseRecorder>()._config =
        tools::creative::UserMouseRecorderConfigData::Shared();

    auto& presenter = world.CreateObject("CRScenePresenter").AddComponent<tools::creative::CRScenePresenter>();
    presenter._tessaryPresenter = tessary;
    presenter._view = view;
    presenter._data = tools::creative::PuzzleData::Load(CreativeFile("PuzzleData"));
    presenter._param = tools::creative::MasterDataMock::ParamMatserData::Load(CreativeFile("ParamMatserData"));
    // Depends on the data assigned two lines earlier. If loading gave nothing, the scene falls
    // back to stage 1.
    presenter._stageId = presenter._data ? presenter._data->CurrentOrder : 1;
    presenter._showHeaderLevelTextStage = true;
}

} // namespace content
