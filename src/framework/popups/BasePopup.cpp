/*
 * Runs a popup from its button presses to its removal. A button runs its event, by default Hide,
 * which plays the hide state, calls back, emits OnHide and destroys the object; OnDestroyed then
 * lowers the manager's count. If destruction comes first, OnDestroyed itself delivers the
 * callbacks and the emission still owed. _hiddenEmitted and the shared callback slots keep the two
 * paths from reporting twice.
 */
#include "framework/popups/BasePopup.h"

#include <utility>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "framework/managers/LKPopupManager.h"

namespace framework
{

void BasePopup::OnCreated()
{
    BaseAnimator::OnCreated();
    // These defaults go in at creation, so an event that an opener changes after Create is not
    // overwritten.
    YesEvent = [this] { Hide(); };
    NoEvent = [this] { Hide(); };
    CloseEvent = [this] { Hide(); };
    BgPanelEvent = [this] { Hide(); };
}

void BasePopup::OnStarted()
{
    struct Answer
    {
        engine::Ref<engine::Button> Button;
        bool BasePopup::*Once{};
        std::function<void()> BasePopup::*Event{};
    };
    const Answer answers[] = {{_yesBtn, &BasePopup::_isOk, &BasePopup::YesEvent},
                              {_noBtn, &BasePopup::_isNo, &BasePopup::NoEvent},
                              {_closeBtn, &BasePopup::_isClose, &BasePopup::CloseEvent}};
    for (const Answer& answer : answers)
    {
        engine::Button* button = answer.Button.Get();
        if (!button)
        {
            continue;
        }
        // Each button has its own flag: a second press on yes is dropped, while no and close still
        // answer. The member pointers are captured by value because the answers array is gone when
        // a press arrives, and the event is looked up at that moment, so late changes count.
        button->OnClick()
            .Where([this, once = answer.Once](const engine::Unit&) { return !(this->*once); })
            .Subscribe(*this,
                       [this, once = answer.Once, event = answer.Event]
                       {
                           this->*once = true;
                           // A copy: the event may replace itself or destroy the popup while it runs.
                           std::function<void()> action = this->*event;
                           if (action)
                           {
                               action();
                           }
                       });
    }
}

void BasePopup::OnDestroyed()
{
    // Taken away before a hide finished (its scene was replaced): the hides' callbacks still run, and OnHide
    // still tells that the popup has ended.
    for (const std::shared_ptr<std::function<void()>>& pending : std::exchange(_pendingHideCallbacks, {}))
    {
        // The slot is emptied before the call, so a hide routine that shares it finds nothing left
        // to run.
        if (std::function<void()> callback = std::exchange(*pending, nullptr))
        {
            callback();
        }
    }
    if (!_hiddenEmitted)
    {
        EmitHidden();
    }
    // This popup's share of the count is given back only after the callbacks and OnHide have run.
    if (_counted)
    {
        if (LKPopupManager* manager = LKPopupManager::Instance())
        {
            manager->DecreaseCount();
        }
    }
    _onHide.Dispose();
}

void BasePopup::Show(std::function<void()> ShowCB)
{
    engine::Routines::Start(*this, ShowRoutine(std::move(ShowCB)));
}

engine::Task<> BasePopup::ShowRoutine(std::function<void()> ShowCB)
{
    co_await PlayRoutine(ShowStateName, std::move(ShowCB));
}

void BasePopup::Hide(std::function<void()> HideCB)
{
    // Shared with the destroy hook, which runs it when the hide cannot finish; whichever comes first runs it.
    auto pending = std::make_shared<std::function<void()>>(std::move(HideCB));
    // Hides can overlap; each has its own slot, so every callback gets its one run.
    _pendingHideCallbacks.push_back(pending);
    engine::Routines::Start(*this, HideRoutine(
                                       [pending]
                                       {
                                           if (std::function<void()> callback = std::exchange(*pending, nullptr))
                                           {
                                               callback();
                                           }
                                       }));
}

engine::Task<> BasePopup::HideRoutine(std::function<void()> HideCB)
{
    co_await PlayRoutine(HideStateName, std::move(HideCB));
    FinishHide();
}

void BasePopup::FinishHide()
{
    // Emitted while the popup still exists, since its destruction disposes the stream.
    EmitHidden();
    engine::World::I().Destroy(Object());
}

void BasePopup::EmitHidden()
{
    // Set first, so that a subscriber that destroys the popup during the emission does not cause a
    // second one from OnDestroyed.
    _hiddenEmitted = true;
    _onHide.OnNext(engine::Unit{});
}

void CommonPopup::Init(const std::string& title, const std::string& desc)
{
    BasePopup::Init();
    if (engine::Label* label = _title.Get())
    {
        label->SetText(title);
    }
    if (engine::Label* label = _description.Get())
    {
        label->SetText(desc);
    }
}

void CommonPopup::Init(const std::string& title, const std::string& desc, const std::string& yes)
{
    Init(title, desc);
    if (engine::Label* label = _yesTxt.Get())
    {
        label->SetText(yes);
    }
    if (engine::Button* button = _yesBtn.Get())
    {
        button->Object().SetActive(true);
    }
}

// Each longer overload builds on the shorter one: title and text first, then yes is labelled and
// turned on, then no, and the close button goes. A label or button that is not there is skipped.
void CommonPopup::Init(const std::string& title, const std::string& desc, const std::string& yes, const std::string& no)
{
    Init(title, desc, yes);
    if (engine::Label* label = _noTxt.Get())
    {
        label->SetText(no);
    }
    if (engine::Button* button = _noBtn.Get())
    {
        button->Object().SetActive(true);
    }
    HideCloseBtn();
}

void CommonPopup::HideCloseBtn()
{
    if (engine::Button* button = _closeBtn.Get())
    {
        button->Object().SetActive(false);
    }
}

} // namespace framework
