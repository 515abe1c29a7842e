/*
 * Builds a button that shows a star count and, on a click, has the manager make a stars model for
 * the popup it was built with. The enabled button registers itself in the shared s_active, through
 * which other code can reach it.
 */
#include "game/collection/chests/CollectionStarsButtonComponent.h"

#include "game/collection/CollectionManager.h"
#include "game/collection/chests/CollectionStarsDetailPopup.h"
#include "game/kit/Kit.h"

namespace vintral::CollectionSystem {

Ref<CollectionStarsButtonComponent> CollectionStarsButtonComponent::Build(Node& parent,
                                                                          Ref<CollectionStarsDetailPopup> popup) {
    const kit::Widget button = kit::Button(parent, "starsButton", "0", kit::Frame, {240, 116});
    return AssembleOn<CollectionStarsButtonComponent>(button, [&](CollectionStarsButtonComponent& self, Node&) {
        self.collectionStarsDetailPopup = popup;
        self.starCountText = button.OnClick(self, &CollectionStarsButtonComponent::OnClicked);
        kit::Widget(self.starCountText).Fill({76, 12, 28, 12});
        kit::Icon(button, "star", 136).At(ui::Left, {14, 4}).Turned(10);
    });
}

void CollectionStarsButtonComponent::OnDisable() {
    // Another button may have been enabled before this one is disabled. It has then taken over
    // s_active, and clearing without the check would lose it.
    if (s_active.Get() == this) s_active = {};
}

void CollectionStarsButtonComponent::OnClicked() {
    if (const auto manager = CollectionManager::Instance())
        collectionStarsDetailPopup->Open(manager->GetStarsPopupModel());
}

void CollectionStarsButtonComponent::ForceClosePopup() {
    collectionStarsDetailPopup->Close();
}

}  // namespace vintral::CollectionSystem
