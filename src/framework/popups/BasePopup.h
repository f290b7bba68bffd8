// The base of every popup: a title and a text, yes, no and close buttons that act once each, named show and
// hide states, and a stream that tells when hiding has finished, just before the popup destroys itself.
//
// Openers follow one order: LKPopupManager::Create, then Init, then changes to the events and subscriptions
// to OnHide, then Show. An opener adds its action to an event (the default hide still runs) or replaces it
// (the popup then stays open when the button is pressed).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Stream.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/popups/BaseAnimator.h"

namespace framework
{

class BasePopup : public BaseAnimator
{
public:
    // Set by the template.
    engine::Ref<engine::Label> _title;
    engine::Ref<engine::Label> _description;
    engine::Ref<engine::Button> _yesBtn;
    engine::Ref<engine::Button> _noBtn;
    engine::Ref<engine::Button> _closeBtn;
    engine::Ref<engine::Label> _yesTxt;
    engine::Ref<engine::Label> _noTxt;

    // Read when the button is pressed; each defaults to hiding this popup.
    std::function<void()> YesEvent;
    std::function<void()> NoEvent;
    std::function<void()> CloseEvent;
    std::function<void()> BgPanelEvent;

    std::string ShowStateName = "Show";
    std::string HideStateName = "Hide";

    // Emits when a hide has finished, and once when the popup is taken away without one (its scene was
    // replaced): whoever waits on a popup always hears that it ended.
    engine::Observable<engine::Unit> OnHide() const { return _onHide.AsObservable(); }

    void OnCreated() override;
    void OnStarted() override;
    virtual void Init() {}
    void OnDestroyed() override;
    virtual void Show(std::function<void()> ShowCB = nullptr);
    // HideCB runs once: at the end of the hide state, or when the popup is destroyed before it got there.
    virtual void Hide(std::function<void()> HideCB = nullptr);
    // Plays the hide state, calls back, emits OnHide and destroys the popup.
    virtual engine::Task<> HideRoutine(std::function<void()> HideCB);
    engine::Task<> ShowRoutine(std::function<void()> ShowCB);

    // Whether the manager counted this popup (the toast layer is not counted).
    bool Counted() const { return _counted; }

protected:
    // Emits OnHide and destroys the object: the end of every hide.
    void FinishHide();
    // Emits OnHide, for a hide that destroys the object itself.
    void EmitHidden();

    bool _isOk = false;
    bool _isNo = false;
    bool _isClose = false;
    engine::Subject<engine::Unit> _onHide;

private:
    friend class LKPopupManager;
    bool _counted = false;
    // The game's scene under the popup when it opened; the popup closes with it.
    const engine::Scene* _openedOver = nullptr;
    // The callbacks of hides still under way.
    std::vector<std::shared_ptr<std::function<void()>>> _pendingHideCallbacks;
    bool _hiddenEmitted = false;
};

// The generic message popup.
class CommonPopup : public BasePopup
{
public:
    using BasePopup::Init;
    void Init(const std::string& title, const std::string& desc);
    void Init(const std::string& title, const std::string& desc, const std::string& yes);
    void Init(const std::string& title, const std::string& desc, const std::string& yes, const std::string& no);
    void HideCloseBtn();
};

} // namespace framework
