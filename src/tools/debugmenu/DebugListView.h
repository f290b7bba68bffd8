// One open list of the debug menu: a scrolling column of rows and a close button. Each Add call makes a row
// from its template at the bottom of the column and initialises it. Every row but the page rows of the main
// list and a slider's live controls closes the list after its action: the list's object is destroyed right
// after the action returns, and only when the action actually ran.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "tools/debugmenu/DebugItems.h"

namespace DebugMenu
{

class DebugListView : public engine::Component
{
public:
    // The folder of the menu's templates, and the templates of the rows.
    static constexpr std::string_view TemplateFolder = "Prefabs/Debug";
    static constexpr std::string_view ItemTemplate = "DebugItem";
    static constexpr std::string_view ToggleItemTemplate = "DebugToggleItem";
    static constexpr std::string_view InputFieldItemTemplate = "DebugInputFIeldItem";
    static constexpr std::string_view ChangeValueItemTemplate = "DebugChangeValueItem";
    static constexpr std::string_view SliderItemTemplate = "DebugSliderItem";

    engine::Ref<engine::ScrollView> _scroll;
    engine::Ref<engine::Button> _closeBtn;

    // A page row of the main list: destroys this list first, then runs `calback` when given.
    DebugItem* AddMenu(const std::string& title, Action calback);
    // A button.
    DebugItem* AddItem(const std::string& title, Action calback);
    // A toggle starting at `isOn`; a press flips it and reports the new state.
    DebugToggleItem* AddItem(const std::string& title, BoolAction calback, bool isOn);
    // A whole-number field with a button; a text that is no 32-bit whole number is ignored and the list stays.
    DebugInputFIeldItem* AddItem(const std::string& title, IntAction callback, std::optional<int> defaultValue);
    // A plus (true) and a minus (false) button.
    DebugChangeValueItem* AddItem(const std::string& title, BoolAction callback);
    // A slider with a number field and an optional OK button; a move of the slider or an edit of the field
    // keeps the list open, OK closes it. Without a mapper the slider's value is truncated toward zero.
    DebugSliderItem* AddSliderItem(const std::string& title, bool withOkButton, int defaultValue, IntAction onChange,
                                   IntAction onClickOk, std::function<int(float)> valueMapper);
    DebugSliderItem* AddSliderLongItem(const std::string& title, bool withOkButton, int64_t defaultValue,
                                       LongAction onChange, LongAction onClickOk,
                                       std::function<int64_t(float)> valueMapper);

    // The rows made so far, top to bottom.
    int RowCount() const;

    void OnStarted() override;

    // The full template path of a template of the menu.
    static std::string TemplatePath(std::string_view name);

private:
    // The row's template instantiated under the scroll content; null with an error line when it is missing.
    template <class T>
    T* CreateRow(std::string_view templateName);
    // Destroys the list's object (once).
    void Close();
    // `then`, followed by closing this list.
    Action ClosingAfter(Action then);
};

} // namespace DebugMenu
