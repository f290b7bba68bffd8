/*
 * Builds the rows of one open list and ties the list's lifetime to their actions. Each Add call
 * goes through CreateRow, which instantiates a template under the scroll content, and then wraps
 * the caller's action so that the list closes with it. The wrappers hold the list through a Ref
 * and look it up again when it is time to close, since the action may already have removed it. An
 * Add call returns null when no row could be made, so callers must check before using the row.
 */
#include "tools/debugmenu/DebugListView.h"

#include <cmath>
#include <utility>

#include "engine/Log.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "framework/LKResource.h"

namespace DebugMenu
{

std::string DebugListView::TemplatePath(std::string_view name)
{
    return std::string(TemplateFolder) + "/" + std::string(name);
}

void DebugListView::OnStarted()
{
    if (engine::Button* close = _closeBtn.Get())
    {
        close->OnClick().Subscribe(*this, [this] { Close(); });
    }
}

// T must be the component that the named template carries. A missing scroll content is tested
// first, so nothing is loaded or instantiated without a parent to hold it.
template <class T>
T* DebugListView::CreateRow(std::string_view templateName)
{
    engine::ScrollView* scroll = _scroll.Get();
    engine::UiRect* content = scroll ? scroll->Content.Get() : nullptr;
    if (!content)
    {
        engine::Log::Error("[DebugMenu] a list without a scroll content cannot take rows");
        return nullptr;
    }
    const engine::Template* source =
        framework::LKResource::LoadTemplate(TemplatePath(templateName), framework::LKResource::LoadType::BuildIn);
    if (!source)
    {
        return nullptr;
    }
    engine::SceneObject& row = engine::Resources::Instantiate(*source, &content->Object());
    T* item = row.GetComponent<T>();
    if (!item)
    {
        engine::Log::Error("[DebugMenu] the template " + std::string(templateName) + " holds no row");
    }
    return item;
}

void DebugListView::Close()
{
    // A list can be told to close twice, for example by its close button and by an action still
    // finishing; the second request ends here.
    if (!Object().IsDestroying())
    {
        engine::World::I().Destroy(Object());
    }
}

// The action runs first, while the list still exists, and the list closes after it. An empty
// `then` gives an action that only closes, which is what a slider's OK needs.
Action DebugListView::ClosingAfter(Action then)
{
    engine::Ref<DebugListView> self(*this);
    return [self, then = std::move(then)]
    {
        if (then)
        {
            then();
        }
        if (DebugListView* view = self.Get())
        {
            view->Close();
        }
    };
}

DebugItem* DebugListView::AddMenu(const std::string& title, Action calback)
{
    DebugItem* item = CreateRow<DebugItem>(ItemTemplate);
    if (item)
    {
        engine::Ref<DebugListView> self(*this);
        // The order is the reverse of ClosingAfter: this list is destroyed before the action runs.
        // `self` names this list alone, so a list that the action opens is not the one being
        // closed.
        item->Init(title,
                   [self, calback = std::move(calback)]
                   {
                       if (DebugListView* view = self.Get())
                       {
                           view->Close();
                       }
                       if (calback)
                       {
                           calback();
                       }
                   });
    }
    return item;
}

DebugItem* DebugListView::AddItem(const std::string& title, Action calback)
{
    DebugItem* item = CreateRow<DebugItem>(ItemTemplate);
    if (item)
    {
        item->Init(title, ClosingAfter(std::move(calback)));
    }
    return item;
}

DebugToggleItem* DebugListView::AddItem(const std::string& title, BoolAction calback, bool isOn)
{
    DebugToggleItem* item = CreateRow<DebugToggleItem>(ToggleItemTemplate);
    if (item)
    {
        engine::Ref<DebugListView> self(*this);
        item->Init(
            title,
            [self, calback = std::move(calback)](bool on)
            {
                if (calback)
                {
                    calback(on);
                }
                if (DebugListView* view = self.Get())
                {
                    view->Close();
                }
            },
            isOn);
    }
    return item;
}

// Closing sits inside the wrapped callback, and the row calls that only with a parsed number.
// Pressing the button on "abc" therefore neither runs the action nor closes the list.
DebugInputFIeldItem* DebugListView::AddItem(const std::string& title, IntAction callback,
                                            std::optional<int> defaultValue)
{
    DebugInputFIeldItem* item = CreateRow<DebugInputFIeldItem>(InputFieldItemTemplate);
    if (item)
    {
        engine::Ref<DebugListView> self(*this);
        item->Init(
            title,
            [self, callback = std::move(callback)](int value)
            {
                if (callback)
                {
                    callback(value);
                }
                if (DebugListView* view = self.Get())
                {
                    view->Close();
                }
            },
            defaultValue);
    }
    return item;
}

DebugChangeValueItem* DebugListView::AddItem(const std::string& title, BoolAction callback)
{
    DebugChangeValueItem* item = CreateRow<DebugChangeValueItem>(ChangeValueItemTemplate);
    if (item)
    {
        engine::Ref<DebugListView> self(*this);
        item->Init(title,
                   [self, callback = std::move(callback)](bool plus)
                   {
                       if (callback)
                       {
                           callback(plus);
                       }
                       if (DebugListView* view = self.Get())
                       {
                           view->Close();
                       }
                   });
    }
    return item;
}

// Adapts the int callbacks to the 64-bit slider row, so both kinds of slider share one path.
DebugSliderItem* DebugListView::AddSliderItem(const std::string& title, bool withOkButton, int defaultValue,
                                              IntAction onChange, IntAction onClickOk,
                                              std::function<int(float)> valueMapper)
{
    // An empty callback must stay empty instead of being wrapped: the row tests its callback
    // before calling, and a wrapper around an empty function would pass that test and throw
    // std::bad_function_call.
    LongAction change;
    if (onChange)
    {
        change = [onChange = std::move(onChange)](int64_t value) { onChange(static_cast<int>(value)); };
    }
    LongAction ok;
    if (onClickOk)
    {
        ok = [onClickOk = std::move(onClickOk)](int64_t value) { onClickOk(static_cast<int>(value)); };
    }
    // The mapper is wrapped in every case, so the row always finds one and the fallback is applied
    // here: 2.9 gives 2 and -2.9 gives -2.
    std::function<int64_t(float)> mapper = [valueMapper = std::move(valueMapper)](float value) -> int64_t
    { return valueMapper ? valueMapper(value) : static_cast<int>(std::trunc(value)); };
    return AddSliderLongItem(title, withOkButton, defaultValue, std::move(change), std::move(ok), std::move(mapper));
}

DebugSliderItem* DebugListView::AddSliderLongItem(const std::string& title, bool withOkButton, int64_t defaultValue,
                                                  LongAction onChange, LongAction onClickOk,
                                                  std::function<int64_t(float)> valueMapper)
{
    DebugSliderItem* item = CreateRow<DebugSliderItem>(SliderItemTemplate);
    if (item)
    {
        // Only OK receives the closing action. `onChange` goes in unwrapped, which is what keeps
        // the list open while the slider moves or the field is edited.
        item->Init(title, withOkButton, defaultValue, std::move(onChange), std::move(onClickOk), std::move(valueMapper),
                   ClosingAfter(nullptr));
    }
    return item;
}

// Counts the direct children of the scroll content, so anything else placed there counts as a row.
// A list without content has 0.
int DebugListView::RowCount() const
{
    const engine::ScrollView* scroll = _scroll.Get();
    const engine::UiRect* content = scroll ? scroll->Content.Get() : nullptr;
    return content ? content->Object().GetTransform().ChildCount() : 0;
}

} // namespace DebugMenu
