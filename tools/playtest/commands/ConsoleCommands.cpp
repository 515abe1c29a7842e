// The keys that no text field takes, and the console's list of options scrolled by hand.

#include <algorithm>

#include "engine/core/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "playtest/Command.h"
#include "playtest/Failure.h"
#include "playtest/Sight.h"

using namespace engine;

namespace playtest {
namespace {

/// Slow enough, and held still before the release, that the list does not coast past the option.
constexpr int MoveSteps = 40;
constexpr int StillSteps = 10;
constexpr int MaxDrags = 30;
/// Of the view's height, the most that one drag moves the list.
constexpr float LongestDrag = 0.4f;

const Command pressKey("key", [](Playtest& play, Args& args) {
    args.Choice({"f12"});
    play.App();
    Input::QueueKey(Input::Key::Console);
    play.Step();
});

/// The scroll view whose content holds a control of that name, and the control.
std::pair<Ref<ui::ScrollView>, Ref<ui::Control>> Listed(std::string_view name) {
    for (const Ref<ui::ScrollView>& view : Scenes::FindAll<ui::ScrollView>()) {
        if (!view->content) continue;
        for (const Ref<ui::Control>& control : view->content->node.GetAllInChildren<ui::Control>()) {
            if (HasName(control->node, name)) return {view, control};
        }
    }
    return {};
}

/// In the screen's pixels.
Rect OnScreen(const Node& node) {
    const Rect bounds = node.Get<ui::RectTransform>()->WorldBounds();
    return {ui::CanvasToScreen(bounds.min), ui::CanvasToScreen(bounds.max)};
}

// Drags the list that holds the option, with a finger's real drags, until the option can be pressed near the middle.
const Command consoleShow("console show", [](Playtest& play, Args& args) {
    const std::string name = args.Word();
    play.App();
    // The console lays its rows out again in the step after a container comes or goes, and a list that springs back
    // from its end takes a tap as a stop.
    play.Step();
    for (int drag = 0; drag < MaxDrags; ++drag) {
        const auto [view, control] = Listed(name);
        if (!view) Fail("no list holds an option of that name");
        play.Until("the list to rest", [view] { return !view || !view->IsMoving(); });
        const Rect shown = OnScreen(view->node);
        const float away = shown.Center().y - OnScreen(control->node).Center().y;
        if (FindPressable(name) && std::abs(away) < shown.Height() / 4) return;

        const float move = std::clamp(away, -LongestDrag * shown.Height(), LongestDrag * shown.Height());
        const Vec2 from = shown.Center() - Vec2(0, move / 2);
        const float before = view->Offset();
        Input::QueuePress(from);
        play.Step();
        for (int step = 1; step <= MoveSteps; ++step) {
            Input::QueueMove(from + Vec2(0, move * static_cast<float>(step) / MoveSteps));
            play.Step();
        }
        for (int step = 0; step < StillSteps; ++step) play.Step();
        Input::QueueRelease(from + Vec2(0, move));
        play.Step();
        play.Until("the list to rest", [view] { return !view || !view->IsMoving(); });
        if (view && view->Offset() == before) break;
    }
    // At an end of the list, the option may rest away from the middle.
    if (!FindPressable(name)) Fail("the list never brought it in reach");
});

}  // namespace
}  // namespace playtest
