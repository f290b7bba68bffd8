// The boot scene: a row of pieces bouncing on a cream slab under the sky, the title and a loading line; and
// the objects that run the boot and outlive it: the game manager, the popup layer, the audio and vibration
// managers, the network watchdog, and the presenter whose routine is the boot.
#include "content/Scenes.h"

#include <glm/gtc/matrix_transform.hpp>

#include "content/Bouncer.h"
#include "content/Kit.h"
#include "content/PieceArt.h"
#include "content/Popups.h"
#include "content/Showcase.h"
#include "content/Theme.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shapes.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"
#include "framework/Global.h"
#include "framework/LKResource.h"
#include "framework/managers/LKAudioManager.h"
#include "framework/managers/LKPopupManager.h"
#include "framework/managers/LKVibrateManager.h"
#include "scenes/boot/LKGameManager.h"
#include "scenes/boot/LoadingPresenter.h"
#include "scenes/boot/OfflinePopupBehaviour.h"
#include "scenes/boot/ShortAccessors.h"
#include "services/native/AttManager.h"

namespace content
{
namespace
{
std::shared_ptr<engine::AudioClip> Effect(std::string_view name)
{
    return framework::LKResource::LoadAudioClip(std::string(framework::ResourcesData::SE) + "/" + std::string(name),
                                                framework::LKResource::LoadType::BuildIn);
}

// The audio manager with its two sources and the puzzle's clips. Nothing plays a collision sound.
engine::SceneObject& BuildAudioManager(engine::SceneObject* parent)
{
    engine::World& world = engine::World::I();
    engine::SceneObject& object = world.CreateObject("LKAudioManager", parent);
    auto& manager = object.AddComponent<framework::LKAudioManager>();
    manager.seSource = world.CreateObject("SE", &object).AddComponent<engine::AudioSource>();
    manager.bgmSource = world.CreateObject("BGM", &object).AddComponent<engine::AudioSource>();
    manager._pickSe = Effect(SoundNames::Pick);
    manager._putSe = Effect(SoundNames::Put);
    manager._pieceContainerClearSe = Effect(SoundNames::ContainerClear);
    return object;
}
// The tracking-consent manager, for a scene that asks for it without having booted (the tools' scenes).
engine::SceneObject& BuildAttManager(engine::SceneObject* parent)
{
    engine::SceneObject& object = engine::World::I().CreateObject("AttManager", parent);
    object.AddComponent<services::AttManager>();
    return object;
}

// Keeps the loading line away while a popup asks the player something: the boot waits for the answer, and
// "Loading..." under the question would read as a hang.
class StatusUnderPopups : public engine::Component
{
public:
    engine::Ref<engine::SceneObject> Status;

    void OnFrame() override
    {
        const framework::LKPopupManager* popups = framework::LKPopupManager::I();
        const bool asking = popups && popups->PopupCount() > 0;
        if (engine::SceneObject* status = Status.Get(); status && status->ActiveSelf() == asking)
        {
            status->SetActive(!asking);
        }
    }
};
} // namespace

void RegisterManagerTemplates()
{
    engine::Resources::RegisterTemplate(std::string(scenes::boot::LAM::TemplatePath), BuildAudioManager);
    engine::Resources::RegisterTemplate(std::string(services::AttManager::TemplatePath), BuildAttManager);
}

void BuildLoadingScene(engine::Scene&)
{
    engine::World& world = engine::World::I();

    MakeShowcase(world, 30, 0.2f);

    const int kinds[] = {1, 2, 3, 7, 9};
    for (int i = 0; i < 5; ++i)
    {
        engine::SceneObject& piece = world.CreateObject("Piece");
        piece.GetTransform().SetPosition({-2.2f + 1.1f * float(i), 0, 0});
        PieceArt::Build(piece, PieceShape::Jelly, kinds[i]);
        piece.AddComponent<Bouncer>(0.12f * float(i));
    }

    world.CreateObject("LKGameManager").AddComponent<scenes::boot::LKGameManager>();
    MakePopupLayer();
    auto& audio = *engine::Resources::Instantiate(*engine::Resources::FindTemplate(scenes::boot::LAM::TemplatePath))
                       .GetComponent<framework::LKAudioManager>();
    auto& haptics = world.CreateObject("LKVibrateManager").AddComponent<framework::LKVibrateManager>();
    world.CreateObject("AttManager").AddComponent<services::AttManager>();
    world.CreateObject("OfflinePopupBehaviour").AddComponent<scenes::boot::OfflinePopupBehaviour>();
    auto& presenter = world.CreateObject("LoadingPresenter").AddComponent<scenes::boot::LoadingPresenter>();
    presenter._audioManager = audio;
    presenter._hapticManager = haptics;

    engine::SceneObject& canvas = Kit::MakeCanvas("Canvas", 0);
    engine::UiRect& title = Kit::MakeLabel(canvas, "Title", "TESSARY", Theme::TitleSize * 1.4f);
    title.Pin({0.5f, 1}, {600, 140}, {0, -210});
    engine::UiRect& status = Kit::MakeLabel(canvas, "Status", "Loading...", Theme::BodySize);
    status.Pin({0.5f, 0}, {600, 60}, {0, 150});
    canvas.AddComponent<StatusUnderPopups>().Status = status.Object();
}

} // namespace content
