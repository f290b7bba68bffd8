/*
 * Feeds tap, text and key events through the frame loop to a text field and checks its text,
 * labels and notifications. Field builds the widget and collects each reported change in Values
 * and each finished edit in Ends. A test taps the field to focus it before typing, since text that
 * arrives without focus is dropped.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestKit.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextField.h"

using namespace engine;

namespace
{
platform::Event Typed(std::string text)
{
    platform::Event event;
    event.Type = platform::EventType::Text;
    event.Text = std::move(text);
    return event;
}

platform::Event Key(std::string name)
{
    platform::Event event;
    event.Type = platform::EventType::KeyDown;
    event.Key = std::move(name);
    return event;
}

// The box covers x 120 to 520 and y 255 to 345, so a tap at (320, 300) hits it and one at (320,
// 900) misses. The handlers capture this, so the object must not be moved.
struct Field
{
    Field()
    {
        Screen::Set(640, 1136, {0, 0, 640, 1136});
        Canvas& canvas = ui_test::MakeCanvas();
        Image& background = ui_test::MakeBox(canvas.Object(), "Field", {320, 300}, {400, 90});
        Input = &background.Object().AddComponent<TextField>();
        UiRect& text = UiRect::Create(background.Object(), "Text");
        text.Stretch(10, 0, 10, 0);
        Input->TextLabel = text.Object().AddComponent<Label>();
        UiRect& hint = UiRect::Create(background.Object(), "Hint");
        hint.Stretch(10, 0, 10, 0);
        Label& placeholder = hint.Object().AddComponent<Label>();
        placeholder.SetText("Stage number");
        Input->Placeholder = placeholder;
        Input->OnValueChanged().Subscribe(Owner, [this](const std::string& value) { Values.push_back(value); });
        Input->OnEndEdit().Subscribe(Owner, [this](const std::string& value) { Ends.push_back(value); });
        testing_support::Step();
    }
    TextField* Input = nullptr;
    std::vector<std::string> Values;
    std::vector<std::string> Ends;
    Lifetime Owner;
};
} // namespace

TEST(TextField, ATapFocusesThenTypingBackspaceAndReturnEdit)
{
    Field field;
    testing_support::Step(1, 1.0f / 60, {Typed("ignored")});
    EXPECT_EQ(field.Input->Text(), "");

    ui_test::Tap({320, 300});
    ASSERT_TRUE(field.Input->IsFocused());
    testing_support::Step(1, 1.0f / 60, {Typed("Ab"), Typed("日本")});
    EXPECT_EQ(field.Input->Text(), "Ab日本");
    EXPECT_FALSE(field.Input->Placeholder->Object().ActiveSelf());
    EXPECT_EQ(field.Input->TextLabel->Text(), "Ab日本");

    // Backspace takes a whole character, not a byte of it.
    testing_support::Step(1, 1.0f / 60, {Key("Backspace")});
    EXPECT_EQ(field.Input->Text(), "Ab日");
    testing_support::Step(1, 1.0f / 60, {Key("Return")});
    EXPECT_FALSE(field.Input->IsFocused());
    // The two text events of one frame were reported as a single change, and the backspace as
    // another.
    EXPECT_EQ(field.Values, (std::vector<std::string>{"Ab日本", "Ab日"}));
    EXPECT_EQ(field.Ends, (std::vector<std::string>{"Ab日"}));

    // Markup typed into a field is shown as typed.
    field.Input->SetText("<b>");
    // PlainText equal to the input shows that the label did not take <b> for a tag.
    EXPECT_EQ(field.Input->TextLabel->PlainText(), "<b>");
}

TEST(TextField, WholeNumberFieldsFilterAndAPressElsewhereEndsTheEdit)
{
    Field field;
    field.Input->Content = TextContent::Integer;
    field.Input->CharacterLimit = 4;
    ui_test::Tap({320, 300});
    testing_support::Step(1, 1.0f / 60, {Typed("-1a2.3456")});
    // Letters and the point are filtered out before the limit counts: "-1a2.3456" becomes
    // "-123456", then its first 4 characters stay, the minus included. Cutting first would have
    // left "-12".
    EXPECT_EQ(field.Input->Text(), "-123");

    ui_test::Tap({320, 900});
    EXPECT_FALSE(field.Input->IsFocused());
    // Losing focus to a press elsewhere reports the end of the edit just as Return does.
    EXPECT_EQ(field.Ends, (std::vector<std::string>{"-123"}));
    testing_support::Step(1, 1.0f / 60, {Typed("9")});
    EXPECT_EQ(field.Input->Text(), "-123");
}
