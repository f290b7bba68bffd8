/*
 * Keeps the text, the focus and the caret in step with what the labels show. A click focuses the
 * field; from then on each OnFrame applies Backspace and the typed characters that Accepts lets
 * through, and SetText stores, shows and emits the result. Return, a press elsewhere, lost
 * interaction and disabling all end the edit through EndEdit. The blink runs on unscaled time,
 * counted from the last focus or typed change.
 */
#include "engine/ui/TextField.h"

#include <cmath>

#include "engine/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiGroup.h"

namespace engine
{

void TextField::SetTextWithoutNotify(std::string text)
{
    _text = std::move(text);
    Show();
}

void TextField::SetText(std::string text)
{
    if (text == _text)
    {
        return;
    }
    SetTextWithoutNotify(std::move(text));
    _changes.OnNext(_text);
}

void TextField::Focus()
{
    if (!Interactable || !IsActiveAndEnabled() || !UiGroup::AllowsInteraction(Object()))
    {
        return;
    }
    _focused = true;
    _focusedAt = Time::UnscaledNow();
    Show();
}

void TextField::EndEdit()
{
    // Lets callers end an edit without checking first: each focus emits one end at most.
    if (!_focused)
    {
        return;
    }
    // The focus is dropped before the emission, so a listener sees a finished edit and may focus
    // the field again.
    _focused = false;
    Show();
    _ends.OnNext(_text);
}

void TextField::OnPointerPress(const PointerInfo& pointer)
{
    if (pointer.Button == 0)
    {
        _pressedHere = true;
    }
}

void TextField::OnPointerClick(const PointerInfo&)
{
    Focus();
}

bool TextField::Accepts(char32_t code, const std::u32string& current) const
{
    // Control characters are refused for every content type, so a line break cannot enter the
    // text.
    if (code < 0x20 || code == 0x7F)
    {
        return false;
    }
    if (CharacterLimit > 0 && current.size() >= static_cast<size_t>(CharacterLimit))
    {
        return false;
    }
    const bool digit = code >= U'0' && code <= U'9';
    switch (Content)
    {
    case TextContent::Any:
        return true;
    case TextContent::Integer:
        // Typing goes in at the end, so a minus sign can lead only while the text is empty.
        return digit || (code == U'-' && current.empty());
    case TextContent::Decimal:
        return digit || (code == U'-' && current.empty()) ||
               (code == U'.' && current.find(U'.') == std::u32string::npos);
    }
    return false;
}

void TextField::OnFrame()
{
    // A press that began somewhere else this frame takes the focus away.
    const bool pressedElsewhere = Input::GetMouseButtonDown(0) && !_pressedHere;
    // Cleared before the early return too, so a press on the field excuses only the next OnFrame.
    _pressedHere = false;
    if (!_focused)
    {
        return;
    }
    if (pressedElsewhere || !Interactable || !UiGroup::AllowsInteraction(Object()))
    {
        EndEdit();
        return;
    }
    // Edited as whole characters, since removing one byte could cut a UTF-8 sequence in half.
    std::u32string text = DecodeUtf8(_text);
    const std::u32string before = text;
    if (Input::GetKeyDown(KeyCode::Backspace) && !text.empty())
    {
        text.pop_back();
    }
    for (char32_t code : DecodeUtf8(Input::TypedText()))
    {
        // `text` grows within the loop, so the limit and the single decimal point also hold among
        // characters typed in the same frame.
        if (Accepts(code, text))
        {
            text.push_back(code);
        }
    }
    if (text != before)
    {
        // Set before SetText, which places the caret and reads this time for the blink.
        _focusedAt = Time::UnscaledNow();
        SetText(EncodeUtf8(text));
    }
    // Comes after the typed characters, so those of the same frame are part of the text that the
    // end emits.
    if (Input::GetKeyDown(KeyCode::Return))
    {
        EndEdit();
        return;
    }
    PlaceCaret();
}

void TextField::OnDisabled()
{
    EndEdit();
}

void TextField::OnDestroyed()
{
    _changes.Dispose();
    _ends.Dispose();
}

void TextField::Show()
{
    if (Label* label = TextLabel.Get())
    {
        label->Rich = false;
        label->SetText(_text);
    }
    if (Label* placeholder = Placeholder.Get())
    {
        placeholder->Object().SetActive(_text.empty());
    }
    PlaceCaret();
}

void TextField::PlaceCaret()
{
    Label* label = TextLabel.Get();
    if (!label)
    {
        return;
    }
    if (!_caret)
    {
        UiRect& caret = UiRect::Create(label->Object(), "Caret");
        caret.Object().AddComponent<Image>().RaycastTarget = false;
        _caret = caret;
    }
    // On for 0.5 s, off for 0.5 s, starting on whenever the text changes.
    const bool blinkOn = std::fmod(Time::UnscaledNow() - _focusedAt, 1.0) < 0.5;
    _caret->Object().SetActive(_focused && blinkOn);
    if (!_focused)
    {
        return;
    }
    const TextLayout& layout = label->Layout();
    const UiBox box = label->Rect() ? label->Rect()->LocalBox() : UiBox{};
    const float height = layout.CaretHeight > 0 ? layout.CaretHeight : label->FontSize * 1.2f;
    glm::vec2 caret = layout.Caret;
    if (layout.Glyphs.empty())
    {
        // An empty field puts the caret where the first character will go.
        const int column = static_cast<int>(label->Align) % 3;
        // TextAlign runs in rows of three: Right is 5, and 5 % 3 = 2 picks the right edge.
        caret.x = column == 0 ? box.Min.x : column == 1 ? box.Center().x : box.Max.x;
        caret.y = box.Center().y - height * 0.3f;
    }
    UiRect& rect = *_caret;
    rect.AnchorMin = rect.AnchorMax = glm::vec2(0);
    rect.Pivot = {0, 0};
    rect.Size = {CaretWidth, height * 0.9f};
    // The layout's caret is in the label's local space, while zero anchors count from the box's
    // lower corner, hence the subtraction. A height of 20 gives a bar 18 tall that starts 4.4
    // below the baseline.
    rect.Position = caret - box.Min + glm::vec2(1, -height * 0.22f);
    if (Image* image = rect.Object().GetComponent<Image>())
    {
        image->Color = CaretColor;
    }
}

} // namespace engine
