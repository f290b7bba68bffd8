// The two buttons at the side of the stage screen: the skin button, whose icon shows the selected skin and
// which opens the skin screen over the game, and the race button with its notice badge, whose clicks go on
// to the race. Initialised by the in-game presenter at every stage start.
#pragma once

#include "engine/async/Stream.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/Singleton.h"

namespace scenes
{

class InGameModel;
class InGameView;

class SideButtonsPresenter : public framework::LKSingletonBehaviour<SideButtonsPresenter>
{
public:
    // Set by the scene.
    engine::Ref<engine::Button> _skinButton;
    engine::Ref<engine::Image> _skinButtonIcon;
    engine::Ref<engine::Button> _raceButton;
    engine::Ref<engine::Image> _raceButtonNoti;
    // Blocks every UI press while the skin screen opens and closes.
    engine::Ref<engine::Image> _wholeRaycastBlocker;
    // Whose lock ends the attempt for the side buttons too.
    engine::Ref<InGameView> _view;

    void Init(InGameModel& model);
    // One value per race-button click, after its press animation.
    engine::Observable<engine::Unit> OnClickRaceButtonAsObservable() const
    {
        return _onClickSkinButtonSubject.AsObservable();
    }
    void SetRaceButtonVisibility(bool isVisible);
    void SetRaceButtonNoticeVisibility(bool isVisible);
    // No picture for a skin id without a skin row.
    void UpdateSkinButtonIconByCurrentSkinId();
    // Shrinks the button and springs it back, not interactable meanwhile, then calls onComplete.
    void ScaleButton(engine::Button& button, std::function<void()> onComplete);
    void Bind();

private:
    void OpenSkinScreen();

    engine::Subject<engine::Unit> _onClickSkinButtonSubject;
    InGameModel* _model = nullptr;
    bool _isBound = false;
};

} // namespace scenes
