// The rows of a debug list: a button, a toggle, a whole-number field with a button, a plus/minus pair and a
// slider with a number field. The visual parts are set by their templates; each row is initialised once by
// the list that made it, and every subscription it makes to its own controls ends with the row.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"

namespace DebugMenu
{

// Title colours of a row.
enum class ColorEnum
{
    White = 0,
    Green = 1,
};

using Action = std::function<void()>;
using BoolAction = std::function<void(bool)>;
using IntAction = std::function<void(int)>;
using LongAction = std::function<void(int64_t)>;

// A whole number in decimal, optionally signed and surrounded by spaces; empty for anything else,
// including a number outside the range of the type.
std::optional<int32_t> ParseInt(std::string_view text);
std::optional<int64_t> ParseLong(std::string_view text);

class DebugItem : public engine::Component
{
public:
    engine::Ref<engine::Label> _title;
    engine::Ref<engine::Button> _btn;

    // Sets the text and binds the button to `callback` (none: the button does nothing).
    virtual void Init(const std::string& title, Action callback);
    // Sets the text, then its colour: Green opaque pure green, White opaque white; any other value keeps it.
    void SetTitle(const std::string& title, ColorEnum color);
    std::string Title() const;
};

class DebugToggleItem : public DebugItem
{
public:
    using DebugItem::Init;
    engine::Ref<engine::Toggle> _toggle;

    // The button flips the check mark and hands the new state to `callback`.
    void Init(const std::string& title, BoolAction callback, bool isOn);
};

class DebugInputFIeldItem : public DebugItem
{
public:
    using DebugItem::Init;
    engine::Ref<engine::TextField> _input;

    // The field shows `defaultValue` when given (else the template's text); the button hands the field's
    // number to `callback` only when the text is a 32-bit whole number.
    void Init(const std::string& title, IntAction callback, std::optional<int> defaultValue);
};

class DebugChangeValueItem : public DebugItem
{
public:
    using DebugItem::Init;
    engine::Ref<engine::Button> _plus;
    engine::Ref<engine::Button> _minus;

    // Plus calls `callback(true)`, minus `callback(false)`.
    void Init(const std::string& title, BoolAction callback);
};

class DebugSliderItem : public DebugItem
{
public:
    using DebugItem::Init;
    engine::Ref<engine::Slider> _slider;
    engine::Ref<engine::TextField> _input;

    // Each move of the slider writes the mapped value into the field and reports it; each edit of the field
    // that reads as a 64-bit whole number reports that number; OK (shown only when `withOkButton`) hands the
    // field's number to `onClickOk` and then runs `afterOk`. The slider keeps the position its template
    // gives it.
    void Init(const std::string& title, bool withOkButton, int64_t defaultValue, LongAction onChange,
              LongAction onClickOk, std::function<int64_t(float)> valueMapper, Action afterOk);
};

} // namespace DebugMenu
