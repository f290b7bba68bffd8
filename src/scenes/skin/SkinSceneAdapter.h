// The in-game scene's door to the skin screen: it loads the "Skin" scene over the running game, closes it
// when the screen publishes its choice, stores that choice, performs the rewarded-video acquisition the
// screen asks for, and reports every chosen skin id on its close stream.
#pragma once

#include <functional>
#include <vector>

#include "data/tables/game/SkinDAO.h"
#include "engine/async/Stream.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "framework/Singleton.h"

namespace scenes
{

// Published by the skin screen when it closes itself: the skin chosen, or the one kept on Back.
struct CloseSkinListMessage
{
    int SkinId = 0;
};

// Declared for a screen that tells the game no video is ready; nothing publishes it yet.
struct AdIsNotReadyMessage
{
};

class SkinSceneAdapter : public framework::LKSingletonBehaviour<SkinSceneAdapter>
{
public:
    SkinSceneAdapter();

    // Bind; for an adapter that nobody binds otherwise.
    void Init();
    // Handles the screen's close messages for as long as the adapter lives.
    void Bind();
    // Loads "Skin" additively; false, with an error line and nothing changed, while it is open already.
    bool OpenSkinScene();
    void CloseSkinScene(const CloseSkinListMessage& message);
    // Owns the skin after a rewarded video, then calls onSuccess; refuses a skin that is owned already.
    void AcquireSkinByRewardedAd(const data::game::SkinDTO& skin, std::function<void()> onSuccess);
    bool IsOpeningScene() const { return _isOpeningScene; }

    engine::Observable<int> OnCloseAsObservable() const { return _onCloseSubject.AsObservable(); }
    const std::vector<engine::Ref<engine::SceneObject>>& GetSkinBackgroundObjects() const
    {
        return _skinBackgroundObjects;
    }
    void SetSkinBackgroundObjects(std::vector<engine::Ref<engine::SceneObject>> objects);

private:
    bool _isOpeningScene = false;
    bool _isBound = false;
    engine::Subject<int> _onCloseSubject;
    std::vector<engine::Ref<engine::SceneObject>> _skinBackgroundObjects;
};

} // namespace scenes
