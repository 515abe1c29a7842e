/*
 * Puts a round tag and an empty text on one node, with every measure derived from the diameter.
 */
#include "game/mechanics/markers/CountBadge.h"

#include "engine/render/paint/WorldSprite.h"

namespace vintral {

WorldText& AddCountBadge(Node& parent, Vec3 localPosition, float diameter, Color rim) {
    constexpr Color Paper = Color::Hex(0xfffaf0);
    constexpr Color Ink = Color::Hex(0x5b3a2e);
    Node& node = parent.AddChild("count", localPosition).SetLocalEuler({90, 0, 0});
    const ShapeStyle tag{.fill = Paper, .radius = ShapeStyle::Round, .border = diameter * 0.08f, .borderColor = rim};
    node.Add<WorldSprite>(tag, Vec2(diameter));
    // At a diameter of 0.32 the text is 0.288 high and at most 0.23 wide, which keeps longer
    // numbers inside the rim.
    WorldText& text = node.Add<WorldText>("", diameter * 0.9f).SetMaxWidth(diameter * 0.72f);
    text.color = Ink;
    // Tag and text lie in the same plane, so the order decides that the number is drawn on top.
    text.sortingOrder = 1;
    return text;
}

}  // namespace vintral
