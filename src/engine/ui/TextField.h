// A single line of typed text: a tap focuses it, typing goes in, Backspace takes the last character out,
// Return (or a press anywhere else) ends the edit.
//
// The field shows its text in TextLabel (without markup) and, while the text is empty, Placeholder. A caret
// blinks after the text while focused. Setting the text from code emits the value stream too, as typing does.
#pragma once

#include <string>

#include "engine/async/Stream.h"
#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace engine
{

class Label;
class UiRect;

enum class TextContent
{
    Any,
    // Digits with an optional leading minus sign.
    Integer,
    // Digits, a minus sign and one decimal point.
    Decimal,
};

class TextField : public Component, public PressHandler, public ClickHandler
{
public:
    Ref<Label> TextLabel;
    Ref<Label> Placeholder;
    bool Interactable = true;
    TextContent Content = TextContent::Any;
    // Characters (not bytes); 0 for no limit.
    int CharacterLimit = 0;
    glm::vec4 CaretColor{0.2f, 0.2f, 0.25f, 1};
    float CaretWidth = 3;

    const std::string& Text() const { return _text; }
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    bool IsFocused() const { return _focused; }
    void Focus();
    // Ends the edit (emitting OnEndEdit) when focused.
    void EndEdit();

    Observable<std::string> OnValueChanged() const { return _changes.AsObservable(); }
    Observable<std::string> OnEndEdit() const { return _ends.AsObservable(); }
    // Every listener of that stream goes, whoever subscribed it.
    void RemoveAllValueListeners() { _changes.RemoveAllObservers(); }
    void RemoveAllEndEditListeners() { _ends.RemoveAllObservers(); }

    void OnPointerPress(const PointerInfo& pointer) override;
    void OnPointerClick(const PointerInfo& pointer) override;
    void OnStarted() override { Show(); }
    void OnFrame() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    bool Accepts(char32_t code, const std::u32string& current) const;
    void Show();
    void PlaceCaret();

    std::string _text;
    bool _focused = false;
    bool _pressedHere = false;
    double _focusedAt = 0;
    Ref<UiRect> _caret;
    Subject<std::string> _changes;
    Subject<std::string> _ends;
};

} // namespace engine
