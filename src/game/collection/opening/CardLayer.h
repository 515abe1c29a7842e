#pragma once

#include "game/Game.h"

namespace engine::ui {
class CanvasGroup;
}

namespace vintral::CollectionSystem {

/// A part of a card that is drawn on a layer of its own, under or over all the cards: it keeps the place, turn and
/// scale of a node of the card, fades with the card, and goes when the card goes. Cards side by side are then drawn
/// together, since what spills over one card does not lie between the layers of the next.
class CardLayer final : public Component {
public:
    CardLayer(Ref<Node> target, Ref<ui::CanvasGroup> card);

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    Ref<Node> _target;
    Ref<ui::CanvasGroup> _card;
    Ref<ui::CanvasGroup> _fade;
};

}  // namespace vintral::CollectionSystem
