#pragma once

#include "game/kit/Ui.h"

namespace vintral::CollectionSystem {

/// Where a pack's bubble stands: `tail` is the point of the bubble that touches the pack, `offset` from its middle.
struct PackInfoBubbleVariant {
    Vec2 tail;
    Vec2 offset;
};

/// The speech bubble that says what a pack holds.
class PackInfoBubbleView final : public Component {
public:
    static Ref<PackInfoBubbleView> Build(Node& parent, const PackInfoBubbleVariant& variant);

    Event<> OnInfoClicked;

    void SetText(std::string text) { cardCountText->SetText(std::move(text)); }

private:
    Ref<ui::Text> cardCountText;
};

}  // namespace vintral::CollectionSystem
