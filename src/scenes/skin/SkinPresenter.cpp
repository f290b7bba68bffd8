/*
 * Runs the skin screen from load to close. OnCreated picks the starting skin, fills the view, sets
 * up the background and only then wires the streams. A tapped cell arrives in OnCellClicked, which
 * either selects the skin and closes, or asks the adapter for a video and redraws afterwards.
 * Selection flows from the model to the view's UpdateTab, and closing publishes a message rather
 * than unloading the scene here. An empty catalogue leaves the model null, and the screen still
 * opens and closes in that state.
 */
#include "scenes/skin/SkinPresenter.h"

#include <optional>

#include <fmt/format.h>

#include "engine/Log.h"
#include "engine/async/MessageBroker.h"
#include "engine/async/Task.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"
#include "scenes/skin/SkinSceneAdapter.h"
#include "services/ParameterService.h"
#include "services/PlayerService.h"
#include "services/SkinService.h"

namespace scenes
{
namespace
{
// The stored choice, or, when it is no catalogue skin, the skin every player starts with (else the first
// of the catalogue).
std::optional<data::game::SkinDTO> StartingSkin()
{
    services::SkinService& skins = services::SkinService::I();
    const int stored = services::PlayerService::I().PlayerSkinId();
    if (std::optional<data::game::SkinDTO> skin = skins.GetSkinDTO(stored))
    {
        return skin;
    }
    std::optional<data::game::SkinDTO> fallback =
        skins.GetSkinDTO(services::ParameterService::I().GetIntParam("default_skin_id"));
    if (const std::vector<data::game::SkinDTO> all = skins.GetAllSkins(); !fallback && !all.empty())
    {
        fallback = all.front();
    }
    // Reached only when the stored id found nothing. If 42 is stored but not listed and the
    // parameter gives a listed 1, the model starts on 1; Back then publishes 1, and the adapter
    // saves it as the player's skin.
    engine::Log::Error(
        fallback ? fmt::format("[Skin] the selected skin {} is not in the catalogue; the screen opens on skin {}",
                               stored, fallback->SkinId)
                 : fmt::format("[Skin] the catalogue lists no skin; the screen opens empty, and Back keeps skin {}",
                               stored));
    return fallback;
}
} // namespace

// Gives the screen's camera the projection and rotation of the main camera, then hangs a copy of
// each source under it. The screen camera keeps its own position, because the copies are placed
// relative to it.
void SkinBackgroundView::Init(const std::vector<engine::Ref<engine::SceneObject>>& objects)
{
    engine::Camera* camera = _camera.Get();
    engine::Camera* main = engine::Camera::Main();
    if (!camera || !main)
    {
        return;
    }
    camera->Orthographic = main->Orthographic;
    if (camera->Orthographic)
    {
        camera->OrthographicSize = main->OrthographicSize;
    }
    else
    {
        camera->FieldOfView = main->FieldOfView;
    }
    camera->GetTransform().SetRotation(main->GetTransform().Rotation());
    for (const engine::Ref<engine::SceneObject>& source : objects)
    {
        engine::SceneObject* original = source.Get();
        if (!original)
        {
            continue;
        }
        // A copy is the source's template made again, as the template makes it.
        const engine::Template* maker = engine::Resources::FindTemplate(original->TemplatePath());
        if (!maker)
        {
            engine::Log::Error("SkinBackgroundView: " + original->Name() +
                               " was not made from a template, so it has no copy behind the skin screen");
            continue;
        }
        engine::SceneObject& copy = engine::Resources::Instantiate(*maker, &camera->Object());
        // The source's position in the main camera's space becomes the copy's local position under
        // this camera, so an object at (0, 2, 10) there sits at (0, 2, 10) here.
        copy.GetTransform().SetLocalPosition(
            main->GetTransform().InverseTransformPoint(original->GetTransform().Position()));
        _instantiatedObjects.emplace_back(copy);
    }
}

void SkinBackgroundView::OnDestroyed()
{
    for (const engine::Ref<engine::SceneObject>& made : _instantiatedObjects)
    {
        // A copy may already be gone by now, so each reference is looked up again before it is
        // destroyed.
        if (engine::SceneObject* object = made.Get())
        {
            engine::World::I().Destroy(*object);
        }
    }
    _instantiatedObjects.clear();
}

void SkinPresenter::OnCreated()
{
    // Read before the fallback is chosen, so that with no model CloseSkinList can still publish
    // the player's own id.
    _storedSkinId = services::PlayerService::I().PlayerSkinId();
    if (const std::optional<data::game::SkinDTO> skin = StartingSkin())
    {
        _model = std::make_unique<SkinSceneModel>(*skin);
    }
    if (!_view)
    {
        // Nothing to show and no Back to press: the screen closes at once rather than stand over the game.
        engine::Routines::Start(*this, CloseNextFrame());
        return;
    }
    if (_model)
    {
        _view->Init(_model->Skin());
    }
    else
    {
        // An empty list; Back still closes.
        _view->UpdateTab(std::nullopt);
    }
    if (SkinBackgroundView* background = _backgroundView.Get())
    {
        if (SkinSceneAdapter* adapter = SkinSceneAdapter::I())
        {
            background->Init(adapter->GetSkinBackgroundObjects());
        }
    }
    Bind();
    SetEvents();
}

engine::Task<> SkinPresenter::CloseNextFrame()
{
    // The scene is still being built in the frame it loads.
    co_await engine::Frames{1};
    CloseSkinList();
}

void SkinPresenter::Bind()
{
    if (!_model)
    {
        return;
    }
    _model->SkinReactiveProperty().AsObservable().Subscribe(*this, [this](const data::game::SkinDTO& skin)
                                                            { _view->UpdateTab(skin.SkinId); });
}

void SkinPresenter::SetEvents()
{
    _view->OnClickCellAsObservable().Subscribe(*this, [this](const data::game::SkinDTO& skin) { OnCellClicked(skin); });
    if (engine::Button* back = _view->BackBtn.Get())
    {
        back->OnClick().First().Subscribe(*this, [this] { CloseSkinList(); });
    }
}

void SkinPresenter::OnCellClicked(const data::game::SkinDTO& skin)
{
    // Past this check the model exists, which the video callback below relies on when it reads the
    // selected skin.
    if (!_model)
    {
        return;
    }
    if (services::SkinService::I().IsAcquired(skin.SkinId))
    {
        // The selection has to come first, since CloseSkinList publishes whatever the model holds
        // at that moment.
        _model->SetSkin(skin);
        CloseSkinList();
        return;
    }
    SkinSceneAdapter* adapter = SkinSceneAdapter::I();
    if (!adapter)
    {
        return;
    }
    // The video may end after the screen is destroyed, so the callback holds a reference it can
    // test instead of a bare this. The id is copied because the skin parameter is only a
    // reference.
    engine::Ref<SkinPresenter> self(*this);
    adapter->AcquireSkinByRewardedAd(skin,
                                     [self, skinId = skin.SkinId]
                                     {
                                         if (SkinPresenter* presenter = self.Get())
                                         {
                                             // The burst is placed before UpdateTab, which refills
                                             // the cells and jumps the pager to the selected
                                             // skin's page. The new skin is owned but not
                                             // selected: the outline stays where it was, and
                                             // another tap is needed to choose it.
                                             presenter->_view->EmitConfettiOnCell(skinId);
                                             presenter->_view->UpdateTab(presenter->_model->Skin().SkinId);
                                         }
                                     });
}

void SkinPresenter::ChangeSkin(const data::game::SkinDTO& skin)
{
    if (_model)
    {
        _model->SetSkin(skin);
    }
}

void SkinPresenter::CloseSkinList()
{
    // A choice and Back in the same frame close the screen once.
    if (_isClosed)
    {
        return;
    }
    // Set before publishing, because the adapter handles the message inside Publish.
    _isClosed = true;
    engine::MessageBroker::Default().Publish(CloseSkinListMessage{_model ? _model->Skin().SkinId : _storedSkinId});
}

} // namespace scenes
