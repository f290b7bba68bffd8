/*
 * Connects the rows of a debug list to their controls. A row writes its title through
 * DebugItem::Init, sets any starting value without notifying, and then subscribes handlers to its
 * own controls. Text from a field passes through ParseWhole, so a handler receives only complete
 * numbers within range. Controls are null-checked, so a template that lacks one gives a row
 * without that part. The current value lives in the controls, not in the row: handlers read the
 * toggle or field at the moment of the press.
 */
#include "tools/debugmenu/DebugItems.h"

#include <charconv>
#include <cmath>

namespace DebugMenu
{
namespace
{
// from_chars does the reading, but it accepts neither leading spaces nor a plus sign, so both are
// taken off first; trailing spaces would fail the test that the whole text was used. " 42 " and
// "+42" both give 42, while "4 2" gives nothing. Only the space character is trimmed, so a tab
// makes the text invalid.
template <class T>
std::optional<T> ParseWhole(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
    {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ')
    {
        text.remove_suffix(1);
    }
    // The plus is dropped only when something other than a minus follows: "+-5" keeps its plus and
    // is rejected, where dropping it would read as -5. A lone "+" is kept and rejected too, and
    // "++5" fails on its second plus.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-')
    {
        text.remove_prefix(1);
    }
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Covers text that is empty after trimming, text that starts with no number, a number outside
    // T (2147483648 for int32_t), and leftover characters, as in "12.5", where reading stops at
    // the point.
    if (text.empty() || error != std::errc() || stop != end)
    {
        return std::nullopt;
    }
    return value;
}
} // namespace

std::optional<int32_t> ParseInt(std::string_view text)
{
    return ParseWhole<int32_t>(text);
}

std::optional<int64_t> ParseLong(std::string_view text)
{
    return ParseWhole<int64_t>(text);
}

void DebugItem::Init(const std::string& title, Action callback)
{
    if (engine::Label* label = _title.Get())
    {
        label->SetText(title);
    }
    // The derived rows pass a null callback to set only the title. The button then stays
    // unsubscribed here, which leaves their own click handler as the only one.
    if (engine::Button* button = _btn.Get(); button && callback)
    {
        button->OnClick().Subscribe(*this, [callback = std::move(callback)] { callback(); });
    }
}

void DebugItem::SetTitle(const std::string& title, ColorEnum color)
{
    engine::Label* label = _title.Get();
    if (!label)
    {
        return;
    }
    label->SetText(title);
    switch (color)
    {
    case ColorEnum::Green:
        label->Color = {0, 1, 0, 1};
        break;
    case ColorEnum::White:
        label->Color = {1, 1, 1, 1};
        break;
    }
}

// A row without a label gives an empty string, which a caller cannot tell from an empty title.
std::string DebugItem::Title() const
{
    const engine::Label* label = _title.Get();
    return label ? label->Text() : std::string();
}

void DebugToggleItem::Init(const std::string& title, BoolAction callback, bool isOn)
{
    DebugItem::Init(title, nullptr);
    engine::Toggle* toggle = _toggle.Get();
    if (toggle)
    {
        toggle->SetIsOnWithoutNotify(isOn);
    }
    if (engine::Button* button = _btn.Get())
    {
        // The lambda may hold a plain `this` because the row owns the subscription, which ends
        // with it.
        button->OnClick().Subscribe(*this,
                                    [this, callback = std::move(callback)]
                                    {
                                        engine::Toggle* check = _toggle.Get();
                                        if (!check)
                                        {
                                            return;
                                        }
                                        // The row's button may be the check box itself, which flips on its own.
                                        if (_btn.Get() != check)
                                        {
                                            check->SetIsOnWithoutNotify(!check->IsOn());
                                        }
                                        if (callback)
                                        {
                                            // The state is read after the flip, so a row that
                                            // started on reports false at its first press. The
                                            // call comes last because the callback may close the
                                            // list that holds this row.
                                            callback(check->IsOn());
                                        }
                                    });
    }
}

void DebugInputFIeldItem::Init(const std::string& title, IntAction callback, std::optional<int> defaultValue)
{
    DebugItem::Init(title, nullptr);
    if (engine::TextField* field = _input.Get(); field && defaultValue)
    {
        field->SetTextWithoutNotify(std::to_string(*defaultValue));
    }
    if (engine::Button* button = _btn.Get())
    {
        button->OnClick().Subscribe(*this,
                                    [this, callback = std::move(callback)]
                                    {
                                        engine::TextField* field = _input.Get();
                                        if (!field)
                                        {
                                            return;
                                        }
                                        field->EndEdit();
                                        // A text that does not parse drops the press without a
                                        // message. Closing the list is part of the callback, so
                                        // the list then stays open for a correction.
                                        if (const std::optional<int32_t> value = ParseInt(field->Text());
                                            value && callback)
                                        {
                                            callback(*value);
                                        }
                                    });
    }
}

void DebugChangeValueItem::Init(const std::string& title, BoolAction callback)
{
    DebugItem::Init(title, nullptr);
    if (engine::Button* plus = _plus.Get())
    {
        // The callback is copied here and moved only into the minus handler; moving it here would
        // take it away from the minus button.
        plus->OnClick().Subscribe(*this,
                                  [callback]
                                  {
                                      if (callback)
                                      {
                                          callback(true);
                                      }
                                  });
    }
    if (engine::Button* minus = _minus.Get())
    {
        minus->OnClick().Subscribe(*this,
                                   [callback = std::move(callback)]
                                   {
                                       if (callback)
                                       {
                                           callback(false);
                                       }
                                   });
    }
}

// Two handlers share `onChange`: the slider's copies it and the field's takes the original, so the
// field must be subscribed last. The default is written before either subscription exists, so it
// is not reported as a change.
void DebugSliderItem::Init(const std::string& title, bool withOkButton, int64_t defaultValue, LongAction onChange,
                           LongAction onClickOk, std::function<int64_t(float)> valueMapper, Action afterOk)
{
    DebugItem::Init(title, nullptr);
    engine::TextField* field = _input.Get();
    if (field)
    {
        field->SetTextWithoutNotify(std::to_string(defaultValue));
    }
    if (engine::Button* ok = _btn.Get())
    {
        // Without an OK button the object is only switched off; the handler is attached either
        // way.
        ok->Object().SetActive(withOkButton);
        ok->OnClick().Subscribe(*this,
                                [this, onClickOk = std::move(onClickOk), afterOk = std::move(afterOk)]
                                {
                                    if (engine::TextField* input = _input.Get())
                                    {
                                        input->EndEdit();
                                        const std::optional<int64_t> value =
                                            input->Text().empty() ? std::nullopt : ParseLong(input->Text());
                                        if (value && onClickOk)
                                        {
                                            onClickOk(*value);
                                        }
                                    }
                                    // Runs whether or not a number was handed over: OK on the text
                                    // "abc" skips `onClickOk` but still runs this.
                                    if (afterOk)
                                    {
                                        afterOk();
                                    }
                                });
    }
    if (engine::Slider* slider = _slider.Get())
    {
        // Changes only: the current value is not reported.
        slider->OnValueChanged().Subscribe(*this,
                                           [this, onChange, valueMapper = std::move(valueMapper)](float value)
                                           {
                                               const int64_t mapped = valueMapper
                                                                          ? valueMapper(value)
                                                                          : static_cast<int64_t>(std::trunc(value));
                                               if (engine::TextField* input = _input.Get())
                                               {
                                                   input->SetText(std::to_string(mapped));
                                               }
                                               if (onChange)
                                               {
                                                   onChange(mapped);
                                               }
                                           });
    }
    if (field)
    {
        field->OnValueChanged().Subscribe(*this,
                                          [onChange = std::move(onChange)](const std::string& text)
                                          {
                                              // An edit that leaves the field at "" or "-" reports
                                              // nothing, so `onChange` does not see half-typed
                                              // numbers.
                                              if (const std::optional<int64_t> value = ParseLong(text);
                                                  value && onChange)
                                              {
                                                  onChange(*value);
                                              }
                                          });
    }
}

} // namespace DebugMenu
