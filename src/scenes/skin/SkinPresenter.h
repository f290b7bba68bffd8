// The root of the "Skin" scene: joins the screen's model and view when the scene loads, owns a skin the
// player picks or starts the video for an unlocked one, and closes the screen by publishing the choice.
#pragma once

#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "scenes/skin/SkinSceneModel.h"
#include "scenes/skin/SkinView.h"

namespace scenes
{

// Copies scene objects before the skin screen's camera as they sit before the main camera.
class SkinBackgroundView : public engine::Component
{
public:
    // Set by the template.
    engine::Ref<engine::Camera> _camera;

    void Init(const std::vector<engine::Ref<engine::SceneObject>>& objects);
    void OnDestroyed() override;

private:
    std::vector<engine::Ref<engine::SceneObject>> _instantiatedObjects;
};

class SkinPresenter : public engine::Component
{
public:
    // Set by the template.
    engine::Ref<SkinView> _view;
    engine::Ref<SkinBackgroundView> _backgroundView;

    void OnCreated() override;
    void Bind();
    void SetEvents();
    void ChangeSkin(const data::game::SkinDTO& skin);
    // Publishes the selected skin, or the stored one when the catalogue has no skin to select; the adapter
    // closes the screen before this returns.
    void CloseSkinList();

    // Null when the catalogue lists no skin.
    const SkinSceneModel* Model() const { return _model.get(); }

private:
    void OnCellClicked(const data::game::SkinDTO& skin);
    engine::Task<> CloseNextFrame();

    std::unique_ptr<SkinSceneModel> _model;
    // The player's choice as the screen opened.
    int _storedSkinId = 0;
    bool _isClosed = false;
};

} // namespace scenes
