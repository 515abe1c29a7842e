/*
 * Copies the target's pose and the card's alpha in the late update, and destroys its node once
 * either is gone.
 */
#include "game/collection/opening/CardLayer.h"

#include "engine/ui/CanvasGroup.h"

namespace vintral::CollectionSystem {

CardLayer::CardLayer(Ref<Node> target, Ref<ui::CanvasGroup> card)
    : _target(std::move(target)), _card(std::move(card)) {}

void CardLayer::OnCreate() {
    _fade = node.GetOrAdd<ui::CanvasGroup>();
    _fade->blocksInput = false;
    _fade->alpha = 0;
}

void CardLayer::OnLateUpdate() {
    if (!_target || !_card) return node.Destroy();
    _fade->alpha = _target->IsActive() ? _card->alpha : 0;
    node.SetPosition(_target->Position());
    node.SetRotation(_target->Rotation());
    // Dividing by the parent's scale keeps the world scale: 2 under a parent of 0.5 needs a local
    // 4.
    node.SetLocalScale(_target->WorldScale() / node.Parent()->WorldScale());
}

}  // namespace vintral::CollectionSystem
