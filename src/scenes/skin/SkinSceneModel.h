// The skin screen's model: the skin currently selected on it.
#pragma once

#include "data/tables/game/SkinDAO.h"
#include "engine/async/ReactiveProperty.h"

namespace scenes
{

class SkinSceneModel
{
public:
    explicit SkinSceneModel(const data::game::SkinDTO& skin)
        : _skin(skin)
    {
    }

    const engine::ReactiveProperty<data::game::SkinDTO>& SkinReactiveProperty() const { return _skin; }
    const data::game::SkinDTO& Skin() const { return _skin.Value(); }
    // Every set is told, the same skin too, so the screen redraws its outline.
    void SetSkin(const data::game::SkinDTO& skin) { _skin.SetValueAndForceNotify(skin); }

private:
    engine::ReactiveProperty<data::game::SkinDTO> _skin;
};

} // namespace scenes
