/*
 * Builds the console's panel once, hidden, and turns the options of the registered containers into
 * rows. AddRows takes each container's options into `_shown`, then AddRow makes the widgets that
 * suit an option's kind and keeps those that show a value in its Shown. Each kind's path through
 * AddRow ends in Wire, which gets the option together with its buttons.
 */
#include "game/foundation/debug/DebugConsole.h"
#include "game/foundation/debug/DebugConsoleScreen.h"
#include "game/kit/Kit.h"

namespace vintral {
namespace {

constexpr float DialogHeight = 2150;
constexpr float RowWidth = 860;
constexpr Vec2 RowSize{RowWidth, 150};
constexpr Vec2 StepSize{110, 110};
// The lowest 32-bit int, -2147483648, takes 11 characters with its sign, so each such int fits in
// the field.
constexpr int LongestNumber = 11;

/// A square button with a large sign on it.
Ref<ui::Button> StepButton(NodeArg line, std::string name, std::string sign) {
    const kit::Widget button = kit::Button(line, std::move(name), std::move(sign), kit::Neutral, StepSize);
    Ref<ui::Text>(button["caption"])->SetFontSize(kit::TitleSize);
    return button;
}

/// A row of paper with the option's text on its left.
kit::Widget Line(NodeArg rows, const DebugOption& option) {
    const kit::Widget line = kit::Row(kit::Tile(rows, RowSize), 16).Fill({40, 0, 24, 0});
    const Ref<ui::Text> label = kit::Label(line, option.label, kit::BodySize).Align(ui::Left).Flexible();
    label->SetWrap(false);
    return line;
}

}  // namespace

Ref<DebugConsoleScreen> DebugConsoleScreen::Build() {
    Node& root = Node::Create(std::string(DebugConsole::Name));
    root.KeepAcrossScenes();
    kit::LiftTo(kit::Layer::Console, root);
    return AssembleOn<DebugConsoleScreen>(root, [](DebugConsoleScreen& self, Node& node) {
        const kit::Widget panel = kit::Group(node, "panel");
        kit::Dim(panel);
        const kit::Dialog dialog(panel, "Debug Console", {.ribbon = kit::Neutral, .exitName = "closeConsoleButton"});
        dialog.Height(DialogHeight);
        dialog.Exit().OnClick(self, &DebugConsoleScreen::Close);
        self.rows = kit::ScrollColumn(dialog, {50, 190, 50, 90}, 28);
        self.panel = panel;
        panel->SetActive(false);
    });
}

// Appends to `rows` and `_shown` without emptying them, so both must be empty of an earlier layout
// before the call.
void DebugConsoleScreen::AddRows() {
    std::vector<std::string> categories;
    for (DebugContainer* container : DebugConsole::Containers()) {
        for (DebugOption& option : container->Options()) {
            // Categories keep the order in which they are first met, and containers that name the
            // same one share its heading. The category is copied here because the option is moved
            // away just below.
            if (std::find(categories.begin(), categories.end(), option.category) == categories.end()) {
                categories.push_back(option.category);
            }
            // Each Shown is allocated on its own, so its address stays the same when the vector
            // grows and references to it stay valid. The weak owner lets the screen outlive a
            // container without keeping it alive.
            _shown.push_back(std::make_unique<Shown>(Shown{.option = std::move(option), .owner = container->Life()}));
        }
    }
    for (const std::string& category : categories) {
        kit::Heading(rows, category, kit::TitleSize * 0.8f);
        for (const auto& shown : _shown) {
            if (shown->option.category == category) AddRow(*rows, *shown);
        }
    }
    if (categories.empty()) kit::Label(rows, "No options yet").Colored(kit::FadedInk);
}

void DebugConsoleScreen::AddRow(Node& parent, Shown& shown) {
    const DebugOption& option = shown.option;
    switch (option.kind) {
        case DebugOption::Kind::Switch: {
            shown.toggle = kit::Toggle(Line(parent, option), option.name, option.isOn());
            return Wire(shown, nullptr, nullptr);
        }
        case DebugOption::Kind::Number: {
            const kit::Widget line = Line(parent, option);
            const Ref<ui::Button> less = StepButton(line, option.name + "Less", "−");
            shown.field = kit::TextField(line, option.name, {180, 110});
            shown.field->characterLimit = LongestNumber;
            shown.field->SetTextSilently(std::to_string(option.number()));
            const Ref<ui::Button> more = StepButton(line, option.name + "More", "+");
            return Wire(shown, less, more);
        }
        case DebugOption::Kind::Button:
            // The single button goes in as Wire's `less`, and `more` stays null; `toggle` and
            // `field` stay null as well, since a button has no value to show.
            return Wire(shown, kit::Button(parent, option.name, option.label, kit::Neutral, {RowWidth, 140}), nullptr);
    }
}

}  // namespace vintral
