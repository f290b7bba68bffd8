/*
 * Draws the skin catalogue as swipeable pages of cells with a row of page dots. UpdateTab is the
 * single way in for data: it reads the services, builds one entry per skin, cuts the entries into
 * pages and hands them down through SkinScrollView and SkinList to each SkinCell. Clicks travel
 * back up through the callback stored in each page's data and leave on the view's click stream.
 * Pages and cells are reused between updates, so each refill has to undo what the previous one
 * left behind.
 */
#include "scenes/skin/SkinView.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/UiRect.h"
#include "framework/SequenceExt.h"
#include "framework/UIConfetti.h"
#include "framework/Utility.h"
#include "framework/managers/LKVibrateManager.h"
#include "puzzle/Parameter.h"
#include "services/ParameterService.h"
#include "services/SkinService.h"
#include "services/WordService.h"

namespace scenes
{
namespace
{
// Used both to cut the pages and to find a skin's page. A page template with fewer cells than this
// would leave the surplus skins of each page undrawn, since UpdateContent walks the cells it has.
constexpr int kCellsPerPage = 6;
constexpr glm::vec4 kDotSelected{1, 1, 1, 1};
constexpr glm::vec4 kDotOther{0.5f, 0.5f, 0.5f, 1};

void SetActive(engine::SceneObject* object, bool active)
{
    if (object)
    {
        object->SetActive(active);
    }
}
} // namespace

// --- SkinCell ---

void SkinCell::Init(const data::game::SkinDTO& skin, const engine::Sprite& thumbnail, bool isHidden,
                    framework::Color backgroundColor, float backgroundAlpha, framework::Color outlineColor,
                    bool canClick, bool withPurchaseButton, std::function<void(const data::game::SkinDTO&)> onClick)
{
    _skin = skin;
    _onClick = std::move(onClick);
    if (engine::Image* image = _skinImage.Get())
    {
        image->Source = thumbnail;
    }
    // Must come before SetNormal: a reused cell may still be blacked out, or still hold its
    // previous click subscription.
    Reset();
    SetNormal(canClick);
    SetActive(_hiddenOverlay.Get(), isHidden);
    if (engine::RoundedRect* background = _backgroundImage.Get())
    {
        background->Color = framework::Utility::CopyColor(backgroundColor, {}, {}, {}, backgroundAlpha);
    }
    if (engine::RoundedRect* outline = _outline.Get())
    {
        outline->Color = outlineColor;
    }
    SetActive(_purchaseButtonImage.Get(), withPurchaseButton);
}

void SkinCell::Reset()
{
    if (engine::Button* button = _skinBtn.Get())
    {
        button->Interactable = true;
    }
    if (engine::Image* image = _skinImage.Get())
    {
        image->Color = glm::vec4(1);
    }
    // Drops the old subscription; without this, each refill would add another one and a single tap
    // would be reported several times.
    _click.Dispose();
    _click = {};
}

// Leaves the cell in one of two states: with canClick it listens for taps, without it the button
// is disabled and the thumbnail turns into a black silhouette. It only moves away from the state
// Reset sets up, so it relies on Reset having run.
void SkinCell::SetNormal(bool canClick)
{
    if (canClick)
    {
        if (engine::Button* button = _skinBtn.Get())
        {
            _click = button->OnClick().Subscribe(*this,
                                                 [this]
                                                 {
                                                     if (framework::LKVibrateManager* vibrate =
                                                             framework::LKVibrateManager::Instance())
                                                     {
                                                         vibrate->PlayVibrate(framework::VibrateType::Selection);
                                                     }
                                                     if (_onClick)
                                                     {
                                                         _onClick(_skin);
                                                     }
                                                 });
        }
        return;
    }
    if (engine::Button* button = _skinBtn.Get())
    {
        button->Interactable = false;
    }
    if (engine::Image* image = _skinImage.Get())
    {
        image->Color = {0, 0, 0, 1};
    }
}

// --- SkinList ---

void SkinList::UpdateContent(const SkinListData& data)
{
    for (size_t k = 0; k < _skinCells.size(); ++k)
    {
        SkinCell* cell = _skinCells[k].Get();
        if (!cell)
        {
            continue;
        }
        // The last page is often short: with 14 skins it gets 2, so its cells from index 2 on are
        // switched off.
        if (k >= data.Skins.size())
        {
            cell->Object().SetActive(false);
            continue;
        }
        const SkinCellData& entry = data.Skins[k];
        cell->Object().SetActive(true);
        // Cells other than the selected one get a fully transparent outline, which also wipes the
        // outline a reused cell had before.
        const framework::Color outline =
            entry.SkinId() == data.CurrentSkinId ? data.OutlineColorSelected : framework::Color(0, 0, 0, 0);
        cell->Init(entry.Skin, entry.Thumbnail, entry.IsHidden, data.BackgroundColor, data.BackgroundAlpha, outline,
                   entry.CanClick, entry.WithPurchaseButton, data.OnClick);
    }
}

// Uses the "scroll" animation as a pose table: the state is played at the given position and the
// speed is set to 0, so the page holds that pose until the next call.
void SkinList::UpdatePosition(float position)
{
    // Stored even when the animator can't play now, so that OnEnabled can apply it once the page
    // is active again.
    currentPosition = position;
    engine::StateAnimator* page = animator.Get();
    if (page && page->Object().ActiveInHierarchy() && page->Enabled() && page->HasState("scroll"))
    {
        page->Play("scroll", position);
        page->SetSpeed(0);
    }
}

void SkinList::OnEnabled()
{
    UpdatePosition(currentPosition);
}

// --- SkinScrollView ---

void SkinScrollView::OnStarted()
{
    _started = true;
    if (engine::Pager* pager = scroller.Get())
    {
        pager->OnSelectionChanged().Subscribe(*this, [this](int index) { UpdateSelection(index); });
    }
}

// Brings the number of pages in line with the data, refills them and rebuilds the dots. For
// example, going from 2 pages to 3 refills two and makes one. The new dots are not coloured here,
// so SelectCell has to follow, as it does in UpdateTab.
void SkinScrollView::UpdateData(const std::vector<SkinListData>& pages)
{
    engine::Pager* pager = scroller.Get();
    if (!pager || !cellTemplate)
    {
        return;
    }
    // Pages are kept and refilled; extra ones go, missing ones are made.
    while (_pages.size() > pages.size())
    {
        if (SkinList* page = _pages.back().Get())
        {
            // Only the page is destroyed here; its entry is removed from _pages below even if the
            // page was already gone.
            engine::World::I().Destroy(page->Object());
        }
        _pages.pop_back();
    }
    while (_pages.size() < pages.size())
    {
        _pages.emplace_back(cellTemplate(pager->Object()));
    }
    std::vector<engine::Ref<engine::PagerCell>> cells;
    for (size_t i = 0; i < pages.size(); ++i)
    {
        if (SkinList* page = _pages[i].Get())
        {
            page->UpdateContent(pages[i]);
            // Collected in data order, so that the pager's index matches the page index SelectCell
            // is given.
            cells.emplace_back(*page);
        }
    }
    pager->SetCells(std::move(cells));
    DestroyIndex();
    GenerateIndex(static_cast<int>(pages.size()));
}

// The index is that of a page, not of a skin.
void SkinScrollView::SelectCell(int index)
{
    if (engine::Pager* pager = scroller.Get())
    {
        pager->JumpTo(index);
    }
    // Colours the dots directly, so that they are right even if OnStarted has not yet subscribed
    // to the pager.
    UpdateSelection(index);
}

void SkinScrollView::UpdateSelection(int index)
{
    for (size_t k = 0; k < _pageList.size(); ++k)
    {
        if (engine::RoundedRect* dot = _pageList[k].Get())
        {
            dot->Color = static_cast<int>(k) == index ? kDotSelected : kDotOther;
        }
    }
}

void SkinScrollView::GenerateIndex(int count)
{
    engine::SceneObject* group = _pageGroup.Get();
    // A single page needs no dots, so _pageList stays empty and UpdateSelection has nothing to
    // colour.
    if (count <= 1 || !group || !skinIndex)
    {
        return;
    }
    for (int i = 0; i < count; ++i)
    {
        _pageList.emplace_back(skinIndex(*group));
    }
}

void SkinScrollView::DestroyIndex()
{
    if (engine::SceneObject* group = _pageGroup.Get())
    {
        // Destroys whatever sits under the group, not just the dots in _pageList, so nothing else
        // should be placed there.
        for (engine::Transform* child : group->GetTransform().Children())
        {
            engine::World::I().Destroy(child->Object());
        }
    }
    _pageList.clear();
}

std::vector<SkinCell*> SkinScrollView::Cells() const
{
    std::vector<SkinCell*> cells;
    for (const engine::Ref<SkinList>& page : _pages)
    {
        if (const SkinList* list = page.Get())
        {
            for (const engine::Ref<SkinCell>& cell : list->_skinCells)
            {
                // Cells switched off by UpdateContent still hold the skin of an earlier fill and
                // would give false matches. ActiveSelf looks at the cell's own switch, so cells on
                // a page that is itself inactive still count.
                if (SkinCell* live = cell.Get(); live && live->Object().ActiveSelf())
                {
                    cells.push_back(live);
                }
            }
        }
    }
    return cells;
}

// --- SkinView ---

void SkinView::Init(const data::game::SkinDTO& skin)
{
    UpdateTab(skin.SkinId);
}

// Redraws everything from the current state of the services, which is why it is also called after
// a skin is acquired. With no id it keeps the last selected one.
void SkinView::UpdateTab(std::optional<int> currentSkinId)
{
    if (currentSkinId)
    {
        _currentSkinId = *currentSkinId;
    }
    services::WordService& words = services::WordService::I();
    if (engine::Image* background = _backgroundImage.Get())
    {
        background->Color = framework::LKUtil::GetColorFromCode(words.GetWord("skin_background_color"));
    }
    const framework::Color outline =
        framework::LKUtil::GetColorFromCode(words.GetWord("skin_thumb_outline_color_selected"));
    const framework::Color cellBackground =
        framework::LKUtil::GetColorFromCode(words.GetWord("skin_thumb_background_color"));
    const float cellAlpha = services::ParameterService::I().GetParam("skin_thumb_background_alpha");

    services::SkinService& skins = services::SkinService::I();
    std::vector<SkinCellData> cells;
    for (const data::game::SkinDTO& skin : skins.GetAllSkins())
    {
        SkinCellData cell;
        cell.Skin = skin;
        cell.Thumbnail = skins.LoadListThumbnail(skin.SkinId);
        const bool unlocked = skins.IsUnlocked(skin.SkinId);
        const bool owned = skins.IsAcquired(skin.SkinId);
        // Locked and not owned: overlay, silhouette, no tap. Unlocked and not owned: tappable,
        // with the purchase button. Owned: tappable without the button, even if the skin is still
        // locked, in which case the overlay stays on.
        cell.IsHidden = !unlocked;
        cell.CanClick = unlocked || owned;
        cell.WithPurchaseButton = unlocked && !owned;
        cells.push_back(std::move(cell));
    }
    std::vector<SkinListData> pages;
    for (std::vector<SkinCellData>& chunk : framework::SequenceExt::Chunks(cells, kCellsPerPage))
    {
        SkinListData page;
        page.Skins = std::move(chunk);
        page.BackgroundColor = cellBackground;
        page.BackgroundAlpha = cellAlpha;
        page.OutlineColorSelected = outline;
        page.CurrentSkinId = _currentSkinId;
        page.OnClick = [this](const data::game::SkinDTO& skin) { OnClickCell(skin); };
        pages.push_back(std::move(page));
    }
    SkinScrollView* scroll = _scrollView.Get();
    if (scroll)
    {
        scroll->UpdateData(pages);
        const auto found = std::find_if(cells.begin(), cells.end(),
                                        [this](const SkinCellData& cell) { return cell.SkinId() == _currentSkinId; });
        // Integer division turns the skin's place into its page: place 13 gives 13 / 6 = 2, the
        // third page. A selected skin missing from the catalogue opens the first page.
        scroll->SelectCell(found == cells.end() ? 0 : static_cast<int>(found - cells.begin()) / kCellsPerPage);
    }
    // The button is switched off on each redraw, so turning it on elsewhere lasts only until the
    // next UpdateTab.
    if (engine::Button* claim = _claimDiamondButton.Get())
    {
        claim->Object().SetActive(false);
    }
}

void SkinView::OnClickCell(const data::game::SkinDTO& skin)
{
    _onClickCellSubject.OnNext(skin);
}

engine::Observable<engine::Unit> SkinView::OnClickClaimDiamondButtonAsObservable() const
{
    if (const engine::Button* claim = _claimDiamondButton.Get())
    {
        return claim->OnClick();
    }
    // Without the button the caller gets a stream that never emits, so it can subscribe without
    // checking first.
    return engine::Observable<engine::Unit>([](const engine::Observer<engine::Unit>&)
                                            { return engine::Subscription(); });
}

// Searches the filled cells of all pages, not just the page in view; null when there is no scroll
// view or no cell shows the skin.
SkinCell* SkinView::FindCellOfSkin(int skinId) const
{
    if (const SkinScrollView* scroll = _scrollView.Get())
    {
        for (SkinCell* cell : scroll->Cells())
        {
            if (cell->Skin().SkinId == skinId)
            {
                return cell;
            }
        }
    }
    return nullptr;
}

void SkinView::EmitConfettiOnCell(int skinId)
{
    SkinCell* cell = FindCellOfSkin(skinId);
    SkinScrollView* scroll = _scrollView.Get();
    if (!cell || !scroll)
    {
        return;
    }
    // If no Parameter instance exists, the default value in ParameterData is used.
    const float size = puzzle::Parameter::I() ? puzzle::Parameter::I()->Data().SkinSceneUnlockSkinEffectScale
                                              : puzzle::ParameterData{}.SkinSceneUnlockSkinEffectScale;
    // UI elements are placed by their rectangles: the burst goes where the cell's centre is in the scroll
    // view's space.
    glm::vec3 at = cell->GetTransform().Position();
    // The cell's transform position stands as the burst point unless both objects have a
    // rectangle.
    const engine::UiRect* cellRect = cell->Object().GetComponent<engine::UiRect>();
    const engine::UiRect* scrollRect = scroll->Object().GetComponent<engine::UiRect>();
    if (cellRect && scrollRect)
    {
        at = glm::vec3(scrollRect->ScreenToChildPosition(cellRect->ScreenBounds().Center()), 0);
    }
    // The scroll view's object is passed along because the point was converted into its space.
    framework::UIConfetti::Emit(at, size, scroll->Object());
}

} // namespace scenes
