// Finding, tapping and listing buttons and texts.

#include "engine/core/Lists.h"
#include "engine/json/Json.h"
#include "engine/scene/Node.h"
#include "playtest/Command.h"
#include "playtest/Sight.h"

using namespace engine;

namespace playtest {
namespace {

// Commands that tap, await and print what the player can see or press. The "until" and "expect"
// commands share AwaitText and AwaitButton and differ only in patience: DefaultPatience for the
// first, 0 seconds for the second. Texts and Buttons give the current state as a JSON array, which
// serves both the print commands and the failure messages.
std::string Listed(const std::vector<std::string>& items) {
    Json list = Json::Array();
    for (const std::string& item : items) list.Add(item);
    return list.Dump();
}

std::string Texts(Playtest& play) {
    play.App();
    return Listed(VisibleTexts());
}

std::string Buttons(Playtest& play) {
    play.App();
    std::vector<std::string> paths;
    for (const Pressable& button : PressableButtons()) paths.push_back(button.control->node.Path());
    return Listed(paths);
}

void AwaitText(Playtest& play, const std::string& text, double seconds) {
    // The texts for the message are gathered after the wait has failed, so they show the screen as
    // it was at the end and not at the start.
    if (!play.TryUntil([&] { return Contains(VisibleTexts(), text); }, seconds)) Fail("the texts are {}", Texts(play));
}

void AwaitButton(Playtest& play, const std::string& name, double seconds) {
    if (!play.TryUntil([&] { return FindPressable(name).has_value(); }, seconds)) {
        // Lists whole node paths, where the search went by name, so a button under another name or
        // parent can be spotted from the message.
        Fail("the buttons that can be pressed are {}", Buttons(play));
    }
}

const Command tapButton("tap button", [](Playtest& play, Args& args) { TapButton(play, args.Word()); });
const Command tapText("tap text", [](Playtest& play, Args& args) { TapText(play, args.Word()); });

const Command untilText("until text",
                        [](Playtest& play, Args& args) { AwaitText(play, args.Word(), Playtest::DefaultPatience); });
const Command untilButton("until button", [](Playtest& play, Args& args) {
    AwaitButton(play, args.Word(), Playtest::DefaultPatience);
});

const Command expectText("expect text", [](Playtest& play, Args& args) { AwaitText(play, args.Word(), 0); });
const Command expectButton("expect button", [](Playtest& play, Args& args) { AwaitButton(play, args.Word(), 0); });

// The negative checks look once and do not wait, so a text that is still on its way out makes this
// fail.
const Command expectNoText("expect no-text", [](Playtest& play, Args& args) {
    play.App();
    if (Contains(VisibleTexts(), args.Word())) Fail("it is visible");
});

const Command expectNoButton("expect no-button", [](Playtest& play, Args& args) {
    play.App();
    if (const auto button = FindPressable(args.Word())) Fail("{} can be pressed", button->control->node.Path());
});

const Command printTexts("print texts", [](Playtest& play, Args&) { fmt::print("{}\n", Texts(play)); });
const Command printButtons("print buttons", [](Playtest& play, Args&) { fmt::print("{}\n", Buttons(play)); });

}  // namespace
}  // namespace playtest
