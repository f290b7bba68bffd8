// The skin screen's view: every catalogue skin as a thumbnail cell, six to a page, with a dot per page and
// the Back button. A locked skin is a black silhouette under an overlay and takes no taps; an unlocked one
// carries the video badge; the selected skin's cell wears the outline colour.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "data/tables/game/SkinDAO.h"
#include "engine/async/Stream.h"
#include "engine/motion/StateAnimator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Pager.h"
#include "engine/ui/RoundedRect.h"
#include "framework/LKUtil.h"

namespace scenes
{

// One thumbnail.
struct SkinCellData
{
    data::game::SkinDTO Skin;
    engine::Sprite Thumbnail;
    bool IsHidden = false;
    bool CanClick = false;
    bool WithPurchaseButton = false;
    int SkinId() const { return Skin.SkinId; }
};

// One page.
struct SkinListData
{
    std::vector<SkinCellData> Skins;
    framework::Color BackgroundColor{};
    float BackgroundAlpha = 1;
    framework::Color OutlineColorSelected{};
    int CurrentSkinId = 0;
    std::function<void(const data::game::SkinDTO&)> OnClick;
};

class SkinCell : public engine::Component
{
public:
    // Set by the template.
    engine::Ref<engine::Image> _skinImage;
    engine::Ref<engine::SceneObject> _hiddenOverlay;
    engine::Ref<engine::RoundedRect> _backgroundImage;
    engine::Ref<engine::Button> _skinBtn;
    engine::Ref<engine::RoundedRect> _outline;
    engine::Ref<engine::SceneObject> _purchaseButtonImage;

    void Init(const data::game::SkinDTO& skin, const engine::Sprite& thumbnail, bool isHidden,
              framework::Color backgroundColor, float backgroundAlpha, framework::Color outlineColor, bool canClick,
              bool withPurchaseButton, std::function<void(const data::game::SkinDTO&)> onClick);
    // Enabled, thumbnail white, no click listener.
    void Reset();
    // Clickable, or a disabled black silhouette.
    void SetNormal(bool canClick);
    const data::game::SkinDTO& Skin() const { return _skin; }

private:
    data::game::SkinDTO _skin;
    std::function<void(const data::game::SkinDTO&)> _onClick;
    // The listener SetNormal(true) added; Reset removes it.
    engine::Subscription _click;
};

// One page of the list.
class SkinList : public engine::PagerCell
{
public:
    // Set by the template; the animator is optional.
    engine::Ref<engine::StateAnimator> animator;
    std::vector<engine::Ref<SkinCell>> _skinCells;
    float currentPosition = 0;

    void UpdateContent(const SkinListData& data);
    // Samples the page's "scroll" state at the position, when the page has one.
    void UpdatePosition(float position) override;
    void OnEnabled() override;
};

// The paged list: pages made from the page template under the pager, and a dot per page.
class SkinScrollView : public engine::Component
{
public:
    // Set by the template.
    engine::Ref<engine::Pager> scroller;
    std::function<SkinList&(engine::SceneObject& parent)> cellTemplate;
    std::function<engine::RoundedRect&(engine::SceneObject& parent)> skinIndex;
    engine::Ref<engine::SceneObject> _pageGroup;

    const std::function<SkinList&(engine::SceneObject& parent)>& CellTemplate() const { return cellTemplate; }

    void OnStarted() override;
    void UpdateData(const std::vector<SkinListData>& pages);
    void SelectCell(int index);
    void UpdateSelection(int index);
    void GenerateIndex(int count);
    void DestroyIndex();

    int PageCount() const { return static_cast<int>(_pages.size()); }
    // Every page's cells, in page order.
    std::vector<SkinCell*> Cells() const;

private:
    std::vector<engine::Ref<SkinList>> _pages;
    std::vector<engine::Ref<engine::RoundedRect>> _pageList;
    bool _started = false;
};

class SkinView : public engine::Component
{
public:
    // Set by the template.
    engine::Ref<SkinScrollView> _scrollView;
    engine::Ref<engine::Image> _backgroundImage;
    engine::Ref<engine::Button> _claimDiamondButton;
    engine::Ref<engine::Label> _claimDiamondButtonText;
    engine::Ref<engine::Button> BackBtn;

    void Init(const data::game::SkinDTO& skin);
    // Rebuilds the pages and shows the one holding the current skin; no id keeps the previous one.
    void UpdateTab(std::optional<int> currentSkinId);
    void OnClickCell(const data::game::SkinDTO& skin);
    engine::Observable<data::game::SkinDTO> OnClickCellAsObservable() const
    {
        return _onClickCellSubject.AsObservable();
    }
    engine::Observable<engine::Unit> OnClickClaimDiamondButtonAsObservable() const;
    void EmitConfettiOnCell(int skinId);
    SkinCell* FindCellOfSkin(int skinId) const;
    int CurrentSkinId() const { return _currentSkinId; }

private:
    engine::Subject<data::game::SkinDTO> _onClickCellSubject;
    int _currentSkinId = 0;
};

} // namespace scenes
