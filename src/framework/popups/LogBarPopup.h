// The toast layer: short messages on banners that rise 300 units in 2 seconds and vanish, any number at
// once. The popup layer makes it on request and keeps it without counting it; it lives until the next scene
// load of any kind, and the popup layer makes a new one on the next request after that.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include <sigc++/connection.h>

#include "engine/async/ObjectPool.h"
#include "engine/async/Task.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiRect.h"
#include "framework/popups/BasePopup.h"
#include "framework/popups/FailToOperateBannerView.h"

namespace framework
{

// Banners for the toast layer; a returned banner sleeps (inactive) until it is rented again.
class FailBannerPool : public engine::ObjectPool<FailToOperateBannerView>
{
public:
    // `original` is the banner's template, registered for the life of the process.
    FailBannerPool(const engine::Template& original, engine::SceneObject& parent);

    // A new banner under the parent, made from the template.
    FailToOperateBannerView* CreateInstance();
    // Makes `count` banners and puts them to sleep, at most one a frame, for as long as `owner` lives.
    void PreloadAsync(const engine::Lifetime& owner, int count);

private:
    engine::Ref<engine::SceneObject> _parent;
    const engine::Template* _original;
};

class LogBarPopup : public BasePopup
{
public:
    // Set by the template.
    engine::Ref<engine::UiRect> _startPoint;
    // The banner's template.
    const engine::Template* _originalBanner = nullptr;
    float _bannerMoveYPosDiff = 0;

    // Only the first call does anything; Show needs it first.
    void Init() override;
    // Rents a banner, puts `message` on it at the start point and lets it rise. The callback is not used.
    void Show(const std::string& message, const std::function<void()>& ShowCB);
    // Calls back and destroys the sleeping banners; the layer stays, without an animation.
    void Hide(std::function<void()> HideCB = nullptr) override;
    void OnDestroyed() override;

    bool Initialized() const { return _initialized; }
    FailBannerPool* Pool() const { return _failBannerPool.get(); }

private:
    using BasePopup::Show;
    void OnSceneLoaded();

    bool _initialized = false;
    std::unique_ptr<FailBannerPool> _failBannerPool;
    sigc::connection _sceneLoaded;
};

} // namespace framework
