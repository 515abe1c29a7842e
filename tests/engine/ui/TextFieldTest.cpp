/*
 * Types into text fields through the app's input queue and checks text, caret, selection and
 * focus. A tap or Focus gives one field the focus, and only then do queued text and keys reach it;
 * Input::WantsText follows that focus. Text is UTF-8, and tests with multi-byte characters check
 * that limits and deletions work on whole ones. Every field reports its changes into one list on
 * the fixture.
 */
#include "UiTest.h"
#include "engine/ui/TextField.h"

using namespace engine;
using namespace engine::ui;

class TextFieldTest : public UiTest {
protected:
    // The caret is a child of the text's node, which is as large as the field, so caret and
    // letters share one set of coordinates.
    TextField& AddField(Vec2 position = {}) {
        Node& box = Solid(canvas, {600, 100}, position);
        auto& field = box.Add<TextField>();
        Node& words = Box(box, {600, 100});
        field.text = &words.Add<Text>("", 40);
        field.caret = &Box(words, {4, 40});
        field.onChanged.Subscribe(field, [this](const std::string& text) { changes.push_back(text); });
        return field;
    }

    void Type(std::string_view typed) {
        Input::QueueText(typed);
        Step();
    }

    void Key(Input::Key key) {
        Input::QueueKey(key);
        Step();
    }

    std::vector<std::string> changes;
};

TEST_F(TextFieldTest, ATapFocusesItAndTypingGoesInAtTheCaret) {
    TextField& field = AddField();
    // Without focus the text is dropped, not kept for later: it does not turn up after the tap.
    Type("ignored");
    EXPECT_EQ(field.GetText(), "");
    EXPECT_FALSE(Input::WantsText());

    Tap({});
    ASSERT_TRUE(field.IsFocused());
    EXPECT_TRUE(Input::WantsText());
    Type("helo");
    // The caret goes back before the o, so the next l makes "hello". Caret moves are not changes,
    // which is why three entries are expected for five inputs.
    Key(Input::Key::Left);
    Type("l");
    Key(Input::Key::End);
    Type("!");
    EXPECT_EQ(field.GetText(), "hello!");
    EXPECT_EQ(field.text->GetText(), "hello!");
    EXPECT_EQ(changes, (std::vector<std::string>{"helo", "hello", "hello!"}));

    Key(Input::Key::Backspace);
    Key(Input::Key::Home);
    Key(Input::Key::Delete);
    EXPECT_EQ(field.GetText(), "ello");
}

TEST_F(TextFieldTest, ItLosesTheFocusToATapElsewhereEnterAndBeingHidden) {
    TextField& field = AddField();
    TextField& other = AddField({0, 300});
    Tap({});
    // Only one field has the focus at a time, so a tap on the second takes it from the first.
    Tap({0, 300});
    EXPECT_FALSE(field.IsFocused());
    EXPECT_TRUE(other.IsFocused());

    Tap({0, -400});
    EXPECT_EQ(TextField::Focused(), nullptr);
    EXPECT_FALSE(Input::WantsText());

    Tap({});
    Key(Input::Key::Enter);
    EXPECT_FALSE(field.IsFocused());
    Tap({});
    // Hiding the field must release the focus, or the app would go on asking for text for a field
    // that nobody sees.
    field.node.SetActive(false);
    EXPECT_EQ(TextField::Focused(), nullptr);
    EXPECT_FALSE(Input::WantsText());
}

TEST_F(TextFieldTest, SelectingAllReplacesTheWholeTextWithWhatIsTyped) {
    TextField& field = AddField();
    field.SetText("old name");
    field.Focus();
    field.SelectAll();
    EXPECT_EQ(field.SelectionStart(), 0);
    EXPECT_EQ(field.SelectionEnd(), 8);
    // While there is a selection the caret is hidden; typing replaces the selected text and ends
    // the selection.
    EXPECT_FALSE(field.caret->IsActive());
    Type("new");
    EXPECT_EQ(field.GetText(), "new");
    EXPECT_FALSE(field.HasSelection());

    Key(Input::Key::SelectAll);
    Key(Input::Key::Backspace);
    EXPECT_EQ(field.GetText(), "");
}

TEST_F(TextFieldTest, TheLimitCountsSixteenBitUnitsAndNeverSplitsACharacter) {
    TextField& field = AddField();
    field.characterLimit = 5;
    field.Focus();
    // "é" is two bytes and one unit, the emoji four bytes and two units.
    Type("ab\xC3\xA9\xF0\x9F\xA7\xB6\xF0\x9F\xA7\xB6");
    // a, b and é make three units and the first emoji five. The second would need seven and is
    // left out whole rather than cut in half.
    EXPECT_EQ(field.GetText(), "ab\xC3\xA9\xF0\x9F\xA7\xB6");
    Type("x");
    EXPECT_EQ(field.GetText(), "ab\xC3\xA9\xF0\x9F\xA7\xB6");
    // Text that does not fit changes nothing, so the x is not reported.
    EXPECT_EQ(changes.size(), 1u);

    // One press removes one character, whatever its length: four bytes here, two the next time.
    Key(Input::Key::Backspace);
    EXPECT_EQ(field.GetText(), "ab\xC3\xA9");
    Key(Input::Key::Backspace);
    EXPECT_EQ(field.GetText(), "ab");
    field.SetText("far too long");
    EXPECT_EQ(field.GetText(), "far t");
}

TEST_F(TextFieldTest, DamagedBytesAndControlCharactersDoNotGetIn) {
    TextField& field = AddField();
    struct Case {
        std::string typed;
        std::string kept;
    };
    // Line breaks, tabs and null characters are dropped. An unfinished UTF-8 sequence becomes one
    // replacement character, even when two of its bytes are there. Markup is kept as plain
    // letters. The last case gives its length, as the string would otherwise end at the null.
    const Case cases[] = {
        {"a\nb\tc\r", "abc"},           {"\xC3", "\xEF\xBF\xBD"},       {"x\xF0\x9F", "x\xEF\xBF\xBD"},
        {"<color=red>", "<color=red>"}, {std::string("a\0b", 3), "ab"},
    };
    for (const Case& test : cases) {
        field.SetText(test.typed);
        EXPECT_EQ(field.GetText(), test.kept) << test.typed;
        EXPECT_EQ(field.text->GetText(), test.kept);
    }
}

TEST_F(TextFieldTest, TheCaretStandsAfterTheLettersBeforeIt) {
    TextField& field = AddField();
    // Aligned left, the text starts at the field's left edge, 600 / 2 = 300 units left of the
    // centre, which is where caret 0 is expected.
    field.text->SetAlign(TextAlign::Left);
    field.SetText("abc");
    field.Focus();
    // Moves the caret as well as measuring it, so each call leaves the caret where it was asked
    // for.
    const auto x = [&](int caret) {
        field.SetCaret(caret);
        return RectOf(field.caret).Anchored().x;
    };
    EXPECT_LT(x(0), x(1));
    EXPECT_LT(x(1), x(3));
    EXPECT_NEAR(x(0), -300, 8);

    Tap({x(1) + 1, 0});
    EXPECT_EQ(field.Caret(), 1);
}
