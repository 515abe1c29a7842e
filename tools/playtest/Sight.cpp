/*
 * Finds what a player could see or press now, by walking the enabled components of the top
 * canvases, and taps what it finds. OnCanvases supplies the candidates; the functions for shown
 * things sift them by visible size and fade, and those for pressable things probe points with the
 * UI's own hit test. TapButton and TapText use the same checks and, when no candidate will do,
 * fail with a reason. Nothing is kept between calls, so an answer may be out of date after the
 * next step.
 */
#include "playtest/Sight.h"

#include <typeinfo>

#include "engine/core/Lists.h"
#include "engine/render/paint/WorldText.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/kit/Widget.h"
#include "playtest/Census.h"

using namespace engine;

namespace playtest {
namespace {

constexpr float FaintestAlpha = 0.05f;

// Keeps the drawing order of the canvases, on which the back-to-front order of PressableButtons
// rests.
template <class T>
std::vector<Ref<T>> OnCanvases() {
    std::vector<Ref<T>> found;
    for (const ui::Canvas* canvas : ui::Canvas::InDrawingOrder()) {
        if (!canvas->IsTop()) continue;
        for (const Ref<T>& component : AllBelow<T>(canvas->node)) {
            if (component->IsEnabled()) found.push_back(component);
        }
    }
    return found;
}

bool IsOnScreen(const Node& node) {
    const Rect bounds = ui::VisibleBounds(node);
    return bounds.Width() >= 1 && bounds.Height() >= 1;
}

/// The middle if it is free; a large button may also be reached beside whatever lies on it.
std::optional<Vec2> PixelReaching(Node& button) {
    if (!IsOnScreen(button)) return {};
    const Rect bounds = ui::VisibleBounds(button);
    // These are fractions of the visible part. For one that is 200 high and starts at y 100, the
    // tries are at y 200, 130 and 270, all at mid-width.
    for (const Vec2& place : {ui::Center, Vec2(0.5f, 0.15f), Vec2(0.5f, 0.85f)}) {
        const Vec2 point = bounds.min + bounds.Size() * place;
        // The hit test works in canvas units and a tap in screen pixels, hence the conversion on
        // the way out.
        if (ui::PressTargetAt(point).Get() == &button) return ui::CanvasToScreen(point);
    }
    return {};
}

std::string WhyOutOfReach(const Node& node) {
    if (!IsOnScreen(node)) return fmt::format("{} is off the screen", node.Path());
    const Ref<ui::Graphic> cover = ui::GraphicAt(ui::VisibleBounds(node).Center());
    // If nothing is hit, or the hit lies behind the node, the press went through the node itself,
    // so no cover is to blame.
    if (!cover || ui::IsInFront(node, cover->node)) return fmt::format("{} takes no input", node.Path());
    return fmt::format("{} is covered by {}", node.Path(), cover->node.Path());
}

bool IsCovered(const Node& label) {
    const Vec2 point = ui::VisibleBounds(label).Center();
    const Ref<ui::Graphic> hit = ui::GraphicAt(point);
    if (!hit || !ui::IsInFront(hit->node, label)) return false;
    const Ref<Node> target = ui::PressTargetAt(point);
    // Something in front takes the press and leads to no control, so a tap would be lost.
    if (!target) return true;
    // "Tap to continue" lies under its own screen's unseen button.
    const bool isUnseen = typeid(*hit.Get()) == typeid(ui::Graphic);
    // The exact type is compared, so a subclass of Graphic does not count as unseen. For an unseen
    // one the test widens to the target's parent, which lets a label beside the button pass.
    return !label.IsInside(isUnseen ? *target->Parent() : *target);
}

}  // namespace

bool HasName(const Node& node, std::string_view name) {
    // The first test is cheap and spares building most paths. The added slashes make whole parts
    // match: "Shop/Buy" fits "Menu/Shop/Buy" but not "Menu/BigShop/Buy".
    return name.ends_with(node.name) && ("/" + node.Path()).ends_with(fmt::format("/{}", name));
}

std::vector<Pressable> PressableButtons() {
    std::vector<Pressable> buttons;
    for (const Ref<ui::Control>& control : OnCanvases<ui::Control>()) {
        // A slider is a control too but is left out of this list; FindPressable can still return
        // one by name.
        if (!control->AcceptsInput() || control.As<ui::Slider>()) continue;
        if (const auto pixel = PixelReaching(control->node)) buttons.push_back({control, *pixel});
    }
    return buttons;
}

std::optional<Pressable> FindPressable(std::string_view name) {
    for (const Ref<ui::Control>& control : OnCanvases<ui::Control>()) {
        if (!HasName(control->node, name) || !control->AcceptsInput()) continue;
        // A namesake that is locked or out of reach is passed over, and the search goes on to the
        // next.
        if (const auto pixel = PixelReaching(control->node)) return Pressable{control, *pixel};
    }
    return {};
}

Ref<Node> FindShown(std::string_view name) {
    for (const Ref<ui::RectTransform>& rect : OnCanvases<ui::RectTransform>()) {
        Node& node = rect->node;
        if (HasName(node, name) && IsOnScreen(node) && ui::GroupAlpha(node) >= FaintestAlpha) return node;
    }
    return {};
}

std::vector<Ref<Node>> FindAllShown(std::string_view name) {
    std::vector<Ref<Node>> found;
    for (const Ref<ui::RectTransform>& rect : OnCanvases<ui::RectTransform>()) {
        Node& node = rect->node;
        if (HasName(node, name) && IsOnScreen(node) && ui::GroupAlpha(node) >= FaintestAlpha) found.push_back(node);
    }
    return found;
}

std::vector<Ref<Node>> ShownMarkers() {
    std::vector<Ref<Node>> markers;
    for (const Ref<ui::RectTransform>& rect : OnCanvases<ui::RectTransform>()) {
        Node& node = rect->node;
        if (node.tag == vintral::kit::MarkerTag && IsOnScreen(node) && ui::GroupAlpha(node) >= FaintestAlpha) {
            markers.push_back(node);
        }
    }
    return markers;
}

std::vector<Ref<ui::Text>> ShownTexts() {
    std::vector<Ref<ui::Text>> texts = OnCanvases<ui::Text>();
    std::erase_if(texts, [](const Ref<ui::Text>& text) {
        // The label's own alpha and its groups' multiply: 0.2 within a group at 0.2 gives 0.04,
        // which counts as faded out.
        return text->color.a * ui::GroupAlpha(text->node) < FaintestAlpha || !IsOnScreen(text->node);
    });
    return texts;
}

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    for (const Ref<ui::Text>& text : ShownTexts()) texts.push_back(text->PlainText());
    for (const Ref<WorldText>& text : FindEverywhere<WorldText>()) {
        // Board texts are searched for apart from the canvases and judged by their own alpha and
        // scale, with no test of whether they are on the screen.
        const bool shows = text->IsEnabled() && text->color.a >= FaintestAlpha && text->node.WorldScale().x != 0;
        if (shows) texts.push_back(text->PlainText());
    }
    std::erase(texts, "");
    return texts;
}

void TapButton(Playtest& play, std::string_view name) {
    play.App();
    if (const auto button = FindPressable(name)) return play.Tap(button->pixel);

    std::string reason = "no active button has that name";
    // This second pass does not ask AcceptsInput, so a locked button within reach gets its tap.
    // Each namesake out of reach overwrites the reason, and the last one is reported.
    for (const Ref<ui::Control>& control : OnCanvases<ui::Control>()) {
        if (!HasName(control->node, name)) continue;
        if (const auto pixel = PixelReaching(control->node)) return play.Tap(*pixel);
        reason = WhyOutOfReach(control->node);
    }
    Fail("{}", reason);
}

void TapText(Playtest& play, std::string_view text) {
    play.App();
    // Stands as the reason when no label matches, so a misspelt text is answered with those that
    // were there.
    std::string reason = fmt::format("the texts are {}", fmt::join(VisibleTexts(), " | "));
    const std::vector<Ref<ui::Text>> shown = ShownTexts();
    // A title and a button often say the same, and then the button is meant.
    for (const bool onButtonsOnly : {true, false}) {
        for (const Ref<ui::Text>& label : shown) {
            // The whole text has to match. The first pass takes labels inside a control, the
            // second any label.
            if (label->PlainText() != text || (onButtonsOnly && !label->node.GetInParents<ui::Control>())) continue;
            if (!IsCovered(label->node)) return play.Tap(ui::CanvasToScreen(ui::VisibleBounds(label->node).Center()));
            reason = WhyOutOfReach(label->node);
        }
    }
    Fail("{}", reason);
}

}  // namespace playtest
