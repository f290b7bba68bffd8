/*
 * Runs the skin and race buttons beside the board. A press goes through ScaleButton, which plays a
 * short punch and only then runs the action: the skin button opens the skin screen, the race
 * button emits a value for its observers. While the skin screen is up, a full-screen blocker is
 * active, and it is released one frame after the screen closes. Init may run again at later stage
 * starts, since Bind subscribes once.
 */
#include "scenes/ingame/SideButtonsPresenter.h"

#include "engine/async/Task.h"
#include "engine/motion/Tweens.h"
#include "framework/managers/LKVibrateManager.h"
#include "scenes/ingame/InGameModel.h"
#include "scenes/ingame/InGameView.h"
#include "scenes/skin/SkinSceneAdapter.h"
#include "services/PlayerService.h"
#include "services/SkinService.h"

namespace scenes
{
namespace
{
void Vibrate()
{
    if (framework::LKVibrateManager* vibrate = framework::LKVibrateManager::Instance())
    {
        vibrate->PlayVibrate(framework::VibrateType::Medium);
    }
}

void SetActive(engine::Component* component, bool active)
{
    if (component)
    {
        component->Object().SetActive(active);
    }
}

// Presses stay blocked through the frame in which the skin screen closes. The Ref is taken by
// value, so it lives in the coroutine frame, and it yields null if the blocker is destroyed during
// the wait.
engine::Task<> ReleaseBlockerNextFrame(engine::Ref<engine::Image> blocker)
{
    co_await engine::Frames{1};
    SetActive(blocker.Get(), false);
}
} // namespace

// Only the skin button's visibility comes from the model; the race button and its badge change
// through their own setters. The blocker is switched off here so that a stage never starts with
// its presses blocked.
void SideButtonsPresenter::Init(InGameModel& model)
{
    _model = &model;
    SetActive(_skinButton.Get(), model.ShouldShowSkinButton());
    SetActive(_wholeRaycastBlocker.Get(), false);
    UpdateSkinButtonIconByCurrentSkinId();
    Bind();
}

void SideButtonsPresenter::SetRaceButtonVisibility(bool isVisible)
{
    SetActive(_raceButton.Get(), isVisible);
}

void SideButtonsPresenter::SetRaceButtonNoticeVisibility(bool isVisible)
{
    SetActive(_raceButtonNoti.Get(), isVisible);
}

void SideButtonsPresenter::UpdateSkinButtonIconByCurrentSkinId()
{
    if (engine::Image* icon = _skinButtonIcon.Get())
    {
        icon->Source = services::SkinService::I().LoadSideButtonImage(services::PlayerService::I().PlayerSkinId());
    }
}

// The button is disabled for the length of the punch, so quick presses cannot queue several
// actions. The scale dips by about a tenth and returns within 0.15.
void SideButtonsPresenter::ScaleButton(engine::Button& button, std::function<void()> onComplete)
{
    button.Interactable = false;
    engine::Transform& transform = button.GetTransform();
    // Ends a tween still running on this button, so that two punches do not work on one scale. It
    // can find that tween because the punch below is tagged through Targeting.
    engine::Tweens::KillTarget(button, true);
    engine::Ref<engine::Button> target(button);
    engine::Tweens::PunchScale(*this, transform, glm::vec3(-0.1f), 0.15f, 1, 1)
        .Eased(engine::Ease::QuadOut)
        .Targeting(button)
        .OnComplete(
            [target, onComplete = std::move(onComplete)]
            {
                // The button may be gone by the time the punch ends, hence the Ref. It is enabled
                // again before onComplete runs, so the action is free to disable it once more;
                // onComplete runs even when the button no longer exists.
                if (engine::Button* live = target.Get())
                {
                    live->Interactable = true;
                }
                if (onComplete)
                {
                    onComplete();
                }
            });
}

void SideButtonsPresenter::Bind()
{
    // Once per presenter: every attempt runs in a scene of its own.
    if (_isBound)
    {
        return;
    }
    _isBound = true;
    if (engine::Button* skin = _skinButton.Get())
    {
        skin->OnClick().Subscribe(*this,
                                  [this]
                                  {
                                      Vibrate();
                                      // An attempt that has ended opens nothing.
                                      if (const InGameView* view = _view.Get(); view && view->IsLocked())
                                      {
                                          return;
                                      }
                                      // The screen opens from the completion callback, so
                                      // OpenSkinScreen runs a moment after the press and has to
                                      // check the lock again for itself.
                                      ScaleButton(*_skinButton, [this] { OpenSkinScreen(); });
                                  });
    }
    if (engine::Button* race = _raceButton.Get())
    {
        race->OnClick().Subscribe(*this,
                                  [this]
                                  {
                                      Vibrate();
                                      // This subject is the one OnClickRaceButtonAsObservable
                                      // hands out, so observers hear of a race press only once the
                                      // punch has finished.
                                      ScaleButton(*_raceButton,
                                                  [this] { _onClickSkinButtonSubject.OnNext(engine::Unit{}); });
                                  });
    }
    // The icon follows every choice, whichever button opened the screen.
    if (SkinSceneAdapter* adapter = SkinSceneAdapter::I())
    {
        adapter->OnCloseAsObservable().Subscribe(*this, [this](int) { UpdateSkinButtonIconByCurrentSkinId(); });
    }
}

void SideButtonsPresenter::OpenSkinScreen()
{
    SkinSceneAdapter* adapter = SkinSceneAdapter::I();
    // The attempt can end while the punch plays, after the check made at the press. Returning here
    // leaves the blocker off, and ScaleButton has already enabled the button again.
    if (!adapter || (_view && _view->IsLocked()))
    {
        return;
    }
    // The blocker goes up before the opening is requested, so no press gets through in between.
    SetActive(_wholeRaycastBlocker.Get(), true);
    // A refused opening (the screen is up already) leaves no blocker behind.
    if (!adapter->OpenSkinScene())
    {
        SetActive(_wholeRaycastBlocker.Get(), false);
        return;
    }
    // First limits this subscription to one close. Without it, each opening would add another
    // lasting handler, and the third close would start the release three times.
    adapter->OnCloseAsObservable().First().Subscribe(*this,
                                                     [this](int)
                                                     {
                                                         if (engine::Button* skin = _skinButton.Get())
                                                         {
                                                             skin->Interactable = true;
                                                         }
                                                         engine::Routines::Start(
                                                             *this, ReleaseBlockerNextFrame(_wholeRaycastBlocker));
                                                         UpdateSkinButtonIconByCurrentSkinId();
                                                     });
}

} // namespace scenes
