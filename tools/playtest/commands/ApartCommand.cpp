// Whether the things on a screen keep out of each other's way.

#include "engine/ui/HitTest.h"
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

/// `expect apart NAME…`: each of them shows, and no two overlap. With no names, every button that can be pressed;
/// a button inside another one is part of it.
const Command expectApart("expect apart", [](Playtest& play, Args& args) {
    play.App();
    const std::vector<Placed> placed = args.AtEnd() ? EveryButton() : Named(args);
    std::vector<std::string> faults;
    for (size_t i = 0; i < placed.size(); ++i) {
        for (size_t j = i + 1; j < placed.size(); ++j) {
            const Node& a = *placed[i].node;
            const Node& b = *placed[j].node;
            if (a.IsInside(b) || b.IsInside(a)) continue;
            const Vec2 overlap = Overlap(placed[i].bounds, placed[j].bounds);
            if (overlap.x <= Touching || overlap.y <= Touching) continue;
            faults.push_back(
                fmt::format("{} overlaps {} by {:.0f} x {:.0f}", a.Path(), b.Path(), overlap.x, overlap.y));
        }
    }
    if (!faults.empty()) Fail("{}", fmt::format("{}", fmt::join(faults, "; ")));
});

}  // namespace
}  // namespace playtest
