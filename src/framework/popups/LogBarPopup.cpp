/*
 * Shows messages on pooled banners that rise and go back to sleep. Init builds the pool and starts
 * preloading three banners, Show rents one and starts a tween, and the tween's completion returns
 * it. The first scene load after Init destroys the whole layer. Hide here neither emits OnHide nor
 * destroys the layer, so that emission comes from BasePopup::OnDestroyed.
 */
#include "framework/popups/LogBarPopup.h"

#include <stdexcept>

#include "engine/async/Task.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"

namespace framework
{

// The base is built before _parent and _original, so the make function captures this and reads
// them only when called. The pool must keep its address for that capture to stay valid.
FailBannerPool::FailBannerPool(const engine::Template& original, engine::SceneObject& parent)
    : engine::ObjectPool<FailToOperateBannerView>(
          [this] { return CreateInstance(); }, [](FailToOperateBannerView& banner) { banner.Object().SetActive(true); },
          [](FailToOperateBannerView& banner) { banner.Object().SetActive(false); })
    , _parent(parent)
    , _original(&original)
{
}

FailToOperateBannerView* FailBannerPool::CreateInstance()
{
    engine::SceneObject* parent = _parent.Get();
    if (!_original || !parent)
    {
        return nullptr;
    }
    engine::SceneObject& made = engine::Resources::Instantiate(*_original, parent);
    return made.GetComponent<FailToOperateBannerView>();
}

void FailBannerPool::PreloadAsync(const engine::Lifetime& owner, int count)
{
    auto preload = [](FailBannerPool* pool, int left) -> engine::Task<>
    {
        for (; left > 0; --left)
        {
            if (FailToOperateBannerView* banner = pool->CreateInstance())
            {
                pool->Return(*banner);
            }
            co_await engine::NextFrame{};
        }
    };
    // A count of 3 is spread over three frames. The routine holds a raw pointer to the pool, so
    // the pool must last as long as the owner.
    engine::Routines::Start(owner, preload(this, count));
}

void LogBarPopup::Init()
{
    if (_initialized)
    {
        return;
    }
    BasePopup::Init();
    if (_originalBanner)
    {
        _failBannerPool = std::make_unique<FailBannerPool>(*_originalBanner, Object());
        _failBannerPool->PreloadAsync(*this, 3);
    }
    _initialized = true;
    _sceneLoaded = engine::World::I().SceneLoaded().connect([this](engine::Scene&) { OnSceneLoaded(); });
}

void LogBarPopup::Show(const std::string& message, const std::function<void()>&)
{
    if (!_failBannerPool)
    {
        throw std::logic_error("the toast layer shows a message before its Init");
    }
    FailToOperateBannerView* banner = _failBannerPool->Rent();
    engine::UiRect* rect = banner ? banner->RectTransform() : nullptr;
    if (!rect)
    {
        return;
    }
    if (engine::Label* text = banner->Text())
    {
        text->SetText(message);
    }
    if (engine::UiRect* start = _startPoint.Get())
    {
        rect->Position = start->Position;
    }
    const float from = rect->Position.y;
    engine::Ref<engine::UiRect> rising(*rect);
    engine::Ref<FailToOperateBannerView> view(*banner);
    FailBannerPool* pool = _failBannerPool.get();
    // From a start y of 100 the banner rises to 400. The callbacks look it up through a Ref each
    // time, and the pool is touched only while the banner is still found.
    engine::Tweens::Between<float>(*banner, from, from + 300, 2,
                                   [rising](float y)
                                   {
                                       if (engine::UiRect* moving = rising.Get())
                                       {
                                           moving->Position.y = y;
                                       }
                                   })
        .Eased(engine::Ease::Linear)
        .OnComplete(
            [view, pool]
            {
                if (FailToOperateBannerView* done = view.Get())
                {
                    pool->Return(*done);
                }
            });
}

void LogBarPopup::Hide(std::function<void()> HideCB)
{
    if (HideCB)
    {
        // Runs at once, as there is no hide state to wait for; banners still rising go on and
        // return to the pool at the end.
        HideCB();
    }
    if (_failBannerPool)
    {
        _failBannerPool->Clear([](FailToOperateBannerView& banner) { engine::World::I().Destroy(banner.Object()); });
    }
}

void LogBarPopup::OnSceneLoaded()
{
    _sceneLoaded.disconnect();
    engine::World::I().Destroy(Object());
}

void LogBarPopup::OnDestroyed()
{
    // Needed when the layer goes by another way than a scene load: the connected handler captures
    // this and must not be called afterwards.
    _sceneLoaded.disconnect();
    BasePopup::OnDestroyed();
}

} // namespace framework
