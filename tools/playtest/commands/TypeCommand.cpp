// Typing into the text field that has the focus, as a keyboard of any layout would.

#include "engine/core/Input.h"
#include "engine/scene/Node.h"
#include "engine/ui/TextField.h"
#include "playtest/Command.h"
#include "playtest/Failure.h"

using namespace engine;

namespace playtest {
namespace {

// Feeds input to the focused text field and checks what it holds. The two typing commands queue
// their input and then step the playtest once, so that the field has a step in which to take it
// up. FocusedField guards all three commands: without a focused field the command fails before
// anything is queued or compared.
ui::TextField& FocusedField(Playtest& play) {
    play.App();
    const Ref<ui::TextField> field = ui::TextField::Focused();
    if (!field) Fail("no text field has the focus");
    return *field;
}

const Command type("type", [](Playtest& play, Args& args) {
    FocusedField(play);
    Input::QueueText(args.Word());
    play.Step();
});

const Command typeKey("type key", [](Playtest& play, Args& args) {
    FocusedField(play);
    constexpr Input::Key Keys[] = {Input::Key::Backspace, Input::Key::Delete, Input::Key::Left,      Input::Key::Right,
                                   Input::Key::Home,      Input::Key::End,    Input::Key::SelectAll, Input::Key::Enter};
    // The words must stay in the order of Keys, because the choice is used as the index: "left" is
    // choice 2 and gives Keys[2], the left key.
    Input::QueueKey(Keys[args.Choice({"backspace", "delete", "left", "right", "home", "end", "select-all", "enter"})]);
    play.Step();
});

const Command expectField("expect field", [](Playtest& play, Args& args) {
    const std::string expected = args.Word();
    const ui::TextField& field = FocusedField(play);
    if (field.GetText() != expected) Fail("the focused field holds \"{}\"", field.GetText());
});

}  // namespace
}  // namespace playtest
