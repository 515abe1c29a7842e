/*
 * Shows the console's panel and keeps its rows in step with the option containers. Each update
 * frees retired rows, looks for the opening key or taps and, while the panel is open, rebuilds the
 * rows if the revision has moved and copies the options' current values into them. Edits travel
 * the other way, through the handlers that Wire attaches. The copy sets values silently so that it
 * does not set off those handlers.
 */
#include "game/foundation/debug/DebugConsoleScreen.h"

#include <charconv>
#include <climits>

#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "game/foundation/debug/DebugConsole.h"
#include "game/kit/Ui.h"

namespace vintral {

bool DebugConsoleScreen::IsOpen() const {
    return panel->ActiveSelf();
}

void DebugConsoleScreen::Open() {
    panel->SetActive(true);
    // OnUpdate returns before its own revision check while the panel is closed, so changes made in
    // that time are caught here.
    if (_revision != DebugConsole::Revision()) Refresh();
    Sync();
}

void DebugConsoleScreen::Close() {
    panel->SetActive(false);
}

void DebugConsoleScreen::Refresh() {
    _revision = DebugConsole::Revision();
    // The old rows go dark at once, though their nodes last until the end of the step.
    for (Node* row : std::vector(rows->Children())) {
        row->SetActive(false);
        row->Destroy();
    }
    // A handler of an old row may be what removed a container: what it runs must outlive its call.
    std::move(_shown.begin(), _shown.end(), std::back_inserter(_retired));
    _shown.clear();
    AddRows();
}

void DebugConsoleScreen::OnUpdate() {
    _retired.clear();
    WatchForOpening();
    if (!IsOpen()) return;
    if (_revision != DebugConsole::Revision()) Refresh();
    Sync();
}

void DebugConsoleScreen::WatchForOpening() {
    for (const Input::Key key : Input::PressedKeys()) {
        if (key != Input::Key::Console) continue;
        IsOpen() ? Close() : Open();
        // Leaving at the first match toggles the panel at most once per update and keeps the tap
        // check from running as well.
        return;
    }
    if (IsOpen() || !Input::WasPressed()) return;
    const Vec2 tap = ui::ScreenToCanvas(Input::Position());
    // The canvas origin is its centre and y points up. On a 1080 by 1920 canvas the corner is
    // (-540, 960), and a tap counts up to x = -280 and down to y = 700.
    const Vec2 corner{-ui::CanvasSize().x / 2, ui::CanvasSize().y / 2};
    if (tap.x - corner.x > DebugConsole::CornerSize || corner.y - tap.y > DebugConsole::CornerSize) {
        _cornerTaps.clear();
        return;
    }
    const double now = Time::Real();
    // The window slides: with taps at 0, 1, 2 and 2.4 seconds, the first is dropped at 2, so only
    // three remain and the panel stays closed.
    std::erase_if(_cornerTaps, [now](double at) { return now - at > DebugConsole::OpeningSeconds; });
    _cornerTaps.push_back(now);
    if (int(_cornerTaps.size()) < DebugConsole::OpeningTaps) return;
    _cornerTaps.clear();
    Open();
}

void DebugConsoleScreen::Sync() {
    for (const auto& shown : _shown) {
        if (shown->owner.expired()) continue;
        const DebugOption& option = shown->option;
        if (shown->toggle && shown->toggle->IsOn() != option.isOn()) shown->toggle->SetOnSilently(option.isOn());
        // A focused field is left alone, or a half-typed number would be overwritten on the next
        // update.
        if (shown->field && !shown->field->IsFocused()) {
            const std::string value = std::to_string(option.number());
            if (shown->field->GetText() != value) shown->field->SetTextSilently(value);
        }
    }
}

void DebugConsoleScreen::Wire(Shown& shown, Ref<ui::Button> less, Ref<ui::Button> more) {
    // Each handler asks whether the container is still there: one that has gone leaves its rows until the next step.
    const auto owner = shown.owner;
    // The handlers keep this reference into the Shown entry, which is why Refresh retires old
    // entries instead of freeing them at once.
    const DebugOption& option = shown.option;
    const auto alive = [owner] { return !owner.expired(); };
    switch (option.kind) {
        case DebugOption::Kind::Switch:
            shown.toggle->onChanged.Subscribe(*this, [alive, &option](bool on) {
                if (alive()) option.setOn(on);
            });
            break;
        case DebugOption::Kind::Number:
            shown.field->onChanged.Subscribe(*this, [alive, &option](const std::string& text) {
                int value = 0;
                const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
                // The whole text must be a number that fits an int: "12" is applied, while "-" or
                // "12a" changes nothing, so partial typing does no harm.
                if (alive() && error == std::errc() && end == text.data() + text.size()) option.setNumber(value);
            });
            for (const auto& [button, step] : {std::pair{less, -1}, {more, 1}}) {
                button->onLayoutClick.Subscribe(*this, [alive, &option, step] {
                    if (!alive()) return;
                    // Widened before the step so that the largest int plus 1 does not overflow;
                    // the clamp then brings it back to the limit.
                    const long long next = static_cast<long long>(option.number()) + step;
                    option.setNumber(int(std::clamp<long long>(next, INT_MIN, INT_MAX)));
                });
            }
            break;
        case DebugOption::Kind::Button:
            // This kind uses `less` alone and leaves `more` untouched.
            less->onLayoutClick.Subscribe(*this, [alive, &option] {
                if (alive()) option.press();
            });
            break;
    }
}

}  // namespace vintral
