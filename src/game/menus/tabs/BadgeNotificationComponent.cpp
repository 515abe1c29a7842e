/*
 * Shows the badge for any text but an empty one: "!" brings up the dot with its mark, and "" hides
 * it, as it is after Build.
 */
#include "game/menus/tabs/BadgeNotificationComponent.h"

#include "game/kit/Kit.h"

namespace vintral {

Ref<BadgeNotificationComponent> BadgeNotificationComponent::Build(Node& parent, float size) {
    const kit::Widget badge = kit::Badge(parent, {}, kit::Danger, size).Hidden();
    return AssembleOn<BadgeNotificationComponent>(
        badge, [&](BadgeNotificationComponent& self, Node&) { badge.Into(self.badgeRoot, self.badgeText); });
}

void BadgeNotificationComponent::Set(const std::string& text) {
    badgeRoot->SetActive(!text.empty());
    badgeText->SetText(text);
}

}  // namespace vintral
