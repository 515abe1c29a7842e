// Whether the things on a screen keep out of each other's way.

#include "engine/text/GlyphField.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Pointer.h"
#include "playtest/Command.h"
#include "playtest/Sight.h"

using namespace engine;

namespace playtest {
namespace {

/// Edges that touch, or meet within rounding, do not count.
constexpr float Touching = 1;

struct Placed {
    Ref<Node> node;
    Rect bounds;
};

Vec2 Overlap(const Rect& a, const Rect& b) {
    return {std::min(a.max.x, b.max.x) - std::max(a.min.x, b.min.x),
            std::min(a.max.y, b.max.y) - std::max(a.min.y, b.min.y)};
}

std::vector<Placed> Named(Args& args) {
    std::vector<Placed> placed;
    while (!args.AtEnd()) {
        const std::string name = args.Word();
        // `NAME*` stands for every one of that name on the screen, as the trees of a landscape.
        if (name.ends_with('*')) {
            const std::vector<Ref<Node>> nodes = FindAllShown(std::string_view(name).substr(0, name.size() - 1));
            if (nodes.empty()) Fail("no {} is on the screen", name.substr(0, name.size() - 1));
            for (const Ref<Node>& node : nodes) placed.push_back({node, ui::VisibleBounds(*node)});
            continue;
        }
        const Ref<Node> node = FindShown(name);
        if (!node) Fail("{} is not on the screen", name);
        placed.push_back({node, ui::VisibleBounds(*node)});
    }
    return placed;
}

std::vector<Placed> EveryButton() {
    std::vector<Placed> placed;
    for (const Pressable& button : PressableButtons()) {
        placed.push_back({button.control->node, ui::VisibleBounds(button.control->node)});
    }
    return placed;
}

/// The outermost of them that holds the node, if any.
const Node* HolderOf(const Node& node, const std::vector<Placed>& placed) {
    const Node* holder = nullptr;
    for (const Placed& each : placed) {
        if (node.IsInside(*each.node) && (!holder || holder->IsInside(*each.node))) holder = each.node.Get();
    }
    return holder;
}

/// The badges, tags and captions that sit on them, each with what holds it. A marker reaches past its holder's
/// edge, so it is measured against the holder's neighbours and the other markers, not against its holder.
std::vector<std::pair<Placed, const Node*>> MarkersOn(const std::vector<Placed>& placed) {
    std::vector<std::pair<Placed, const Node*>> markers;
    for (const Ref<Node>& marker : ShownMarkers()) {
        if (const Node* holder = HolderOf(*marker, placed)) {
            markers.push_back({{marker, ui::VisibleBounds(*marker)}, holder});
        }
    }
    return markers;
}

bool Overlaps(const Placed& a, const Placed& b) {
    const Vec2 overlap = Overlap(a.bounds, b.bounds);
    return overlap.x > Touching && overlap.y > Touching;
}

std::string Fault(const Placed& a, const Placed& b) {
    const Vec2 overlap = Overlap(a.bounds, b.bounds);
    return fmt::format("{} overlaps {} by {:.0f} x {:.0f}", a.node->Path(), b.node->Path(), overlap.x, overlap.y);
}

/// `expect apart NAME…`: each of them shows, and no two overlap, nor do the badges, tags and captions on them
/// overlap their neighbours or each other. With no names, every button that can be pressed; a button inside another
/// one is part of it.
const Command expectApart("expect apart", [](Playtest& play, Args& args) {
    play.App();
    const std::vector<Placed> placed = args.AtEnd() ? EveryButton() : Named(args);
    std::vector<std::string> faults;
    for (size_t i = 0; i < placed.size(); ++i) {
        for (size_t j = i + 1; j < placed.size(); ++j) {
            const Node& a = *placed[i].node;
            const Node& b = *placed[j].node;
            if (a.IsInside(b) || b.IsInside(a) || !Overlaps(placed[i], placed[j])) continue;
            faults.push_back(Fault(placed[i], placed[j]));
        }
    }
    const auto markers = MarkersOn(placed);
    for (size_t i = 0; i < markers.size(); ++i) {
        const auto& [marker, holder] = markers[i];
        for (const Placed& other : placed) {
            if (other.node->IsInside(*holder) || holder->IsInside(*other.node) || !Overlaps(marker, other)) continue;
            faults.push_back(Fault(marker, other));
        }
        for (size_t j = i + 1; j < markers.size(); ++j) {
            const Placed& next = markers[j].first;
            if (marker.node->IsInside(*next.node) || next.node->IsInside(*marker.node)) continue;
            if (Overlaps(marker, next)) faults.push_back(Fault(marker, next));
        }
    }
    if (!faults.empty()) Fail("{}", fmt::format("{}", fmt::join(faults, "; ")));
});

/// Where a press on the marker lands: its middle, and the middle of the widest strip of it that hangs past its holder.
std::vector<Vec2> PressPoints(const Rect& marker, const Rect& holder) {
    constexpr float Inset = 2;
    std::vector<Vec2> points{marker.Center()};
    const Rect strips[] = {{marker.min, {marker.max.x, std::min(marker.max.y, holder.min.y)}},
                           {{marker.min.x, std::max(marker.min.y, holder.max.y)}, marker.max},
                           {marker.min, {std::min(marker.max.x, holder.min.x), marker.max.y}},
                           {{std::max(marker.min.x, holder.max.x), marker.min.y}, marker.max}};
    const Rect* widest = nullptr;
    for (const Rect& strip : strips) {
        if (strip.Width() <= 2 * Inset || strip.Height() <= 2 * Inset) continue;
        if (!widest || strip.Width() * strip.Height() > widest->Width() * widest->Height()) widest = &strip;
    }
    if (widest) points.push_back(widest->Center());
    return points;
}

/// `expect marker-presses`: a press on any badge, tag, caption or timer of a button that can be pressed reaches that
/// button, at the marker's middle and where it hangs past the button's edge, as a press on its face does.
const Command expectMarkerPresses("expect marker-presses", [](Playtest& play, Args&) {
    play.App();
    const std::vector<Placed> buttons = EveryButton();
    std::vector<std::string> faults;
    for (const auto& [marker, holder] : MarkersOn(buttons)) {
        for (const Vec2& point : PressPoints(marker.bounds, ui::VisibleBounds(*holder))) {
            const Ref<Node> target = ui::PressTargetAt(point);
            if (target && (target.Get() == holder || target->IsInside(*holder))) continue;
            faults.push_back(fmt::format("a press at ({:.0f}, {:.0f}) on {} reaches {}", point.x, point.y,
                                         marker.node->Path(), target ? target->Path() : "nothing"));
        }
    }
    if (!faults.empty()) Fail("{}", fmt::format("{}", fmt::join(faults, "; ")));
});

/// `tap marker NAME`: a real tap on the shown badge, tag, caption or timer of that name, where it hangs past the
/// button that holds it (at its middle when it does not).
const Command tapMarker("tap marker", [](Playtest& play, Args& args) {
    play.App();
    const std::string name = args.Word();
    const Ref<Node> marker = FindShown(name);
    if (!marker) Fail("{} is not on the screen", name);
    const Ref<ui::Control> holder = marker->GetInParents<ui::Control>();
    const Rect bounds = ui::VisibleBounds(*marker);
    const Vec2 point = holder ? PressPoints(bounds, ui::VisibleBounds(holder->node)).back() : bounds.Center();
    play.Tap(ui::CanvasToScreen(point));
});

/// The ink of a text's letters, from their outlines; an inline picture counts whole.
std::optional<Rect> InkOf(const ui::Text& text) {
    std::optional<Rect> ink;
    const auto add = [&](Vec2 local) {
        const Vec2 point(text.node.TransformPoint({local, 0}));
        ink = ink ? Rect{glm::min(ink->min, point), glm::max(ink->max, point)} : Rect{point, point};
    };
    for (const PlacedGlyph& glyph : text.Layout().glyphs) {
        const Vec2 middle = text.LocalRect().Center() + glyph.position;
        if (glyph.sprite) {
            add(middle + Vec2{-glyph.advance / 2, 0});
            add(middle + Vec2{glyph.advance / 2, glyph.size});
            continue;
        }
        const GlyphField field = GlyphField::Of(glyph.glyph);
        if (field.texels.empty()) continue;
        // The field reaches past the outline by the same margin on every side.
        const Vec2 origin = middle - Vec2{glyph.advance / 2, 0};
        add(origin + (field.bounds.min + GlyphField::Outside) * glyph.size);
        add(origin + (field.bounds.max - GlyphField::Outside) * glyph.size);
    }
    return ink;
}

/// The screen's box round a shown node and everything shown under it.
std::optional<Rect> WholeOf(const Node& node) {
    std::optional<Rect> whole;
    const auto add = [&](const Node& each, const auto& self) -> void {
        if (!each.IsActive()) return;
        const Rect bounds = ui::VisibleBounds(each);
        if (bounds.max.x > bounds.min.x && bounds.max.y > bounds.min.y) {
            whole = whole ? Rect{glm::min(whole->min, bounds.min), glm::max(whole->max, bounds.max)} : bounds;
        }
        for (const Node* child : each.Children()) self(*child, self);
    };
    add(node, add);
    return whole;
}

/// `expect inside "TEXT" HOLDER [UNITS]`: the shown text's letters lie inside the holder (the nearest around the text
/// of that name, else the first on the screen), at least that many of the holder's own units (0) from each of its
/// edges: clear of a seam, a rim or a frame drawn inside it. A TEXT that no label shows names a widget, which lies
/// inside whole, with all that is shown on it.
const Command expectInside("expect inside", [](Playtest& play, Args& args) {
    play.App();
    const std::string wanted = args.Word();
    const std::string holderName = args.Word();
    const float units = args.AtEnd() ? 0.0f : static_cast<float>(args.Number());
    const auto shown = ShownTexts();
    const auto text =
        std::ranges::find_if(shown, [&](const Ref<ui::Text>& each) { return each->PlainText() == wanted; });
    const Ref<Node> widget = text == shown.end() ? FindShown(wanted) : Ref<Node>();
    if (text == shown.end() && !widget) Fail("\"{}\" is not on the screen", wanted);
    const Node& inner = widget ? *widget : (*text)->node;
    // The text's own holder first, as the card of that name in a row of cards.
    Ref<Node> holder;
    for (Node* above = inner.Parent(); above && !holder; above = above->Parent()) {
        if (HasName(*above, holderName)) holder = *above;
    }
    if (!holder) holder = FindShown(holderName);
    if (!holder) Fail("{} is not on the screen", holderName);
    const std::optional<Rect> ink = widget ? WholeOf(*widget) : InkOf(**text);
    if (!ink) Fail("\"{}\" has no letters", wanted);
    const float margin = units * std::abs(holder->WorldScale().y);
    const Rect bounds = ui::VisibleBounds(*holder);
    const std::pair<const char*, float> edges[] = {{"left", ink->min.x - bounds.min.x},
                                                   {"right", bounds.max.x - ink->max.x},
                                                   {"bottom", ink->min.y - bounds.min.y},
                                                   {"top", bounds.max.y - ink->max.y}};
    for (const auto& [edge, room] : edges) {
        if (room < margin) {
            Fail("\"{}\" comes within {:.0f} of the {} edge of {}, {:.0f} wanted", wanted, room, edge, holder->Path(),
                 margin);
        }
    }
});

/// `expect hidden NAME`: it is not on the screen, as a badge with nothing left to count.
const Command expectHidden("expect hidden", [](Playtest& play, Args& args) {
    play.App();
    const std::string name = args.Word();
    if (const Ref<Node> node = FindShown(name)) Fail("{} is on the screen", node->Path());
});

/// `expect whole NAME`: it is on the screen, and neither the screen's edge nor a list's mask cuts any of it.
const Command expectWhole("expect whole", [](Playtest& play, Args& args) {
    play.App();
    const std::string name = args.Word();
    const Ref<Node> node = FindShown(name);
    if (!node) Fail("{} is not on the screen", name);
    const Rect whole = ui::RectTransform::On(*node)->WorldBounds();
    const Rect seen = ui::VisibleBounds(*node);
    const std::pair<const char*, float> cuts[] = {{"left", seen.min.x - whole.min.x},
                                                  {"right", whole.max.x - seen.max.x},
                                                  {"bottom", seen.min.y - whole.min.y},
                                                  {"top", whole.max.y - seen.max.y}};
    for (const auto& [edge, cut] : cuts) {
        if (cut > Touching) Fail("{} is cut {:.0f} from its {} edge", node->Path(), cut, edge);
    }
});

}  // namespace
}  // namespace playtest
