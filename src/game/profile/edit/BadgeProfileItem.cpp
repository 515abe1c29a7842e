#include "game/profile/edit/BadgeProfileItem.h"

#include "engine/ui/Image.h"
#include "game/kit/Kit.h"
#include "game/profile/edit/ProfileItem.h"

namespace vintral {

Ref<BadgeProfileItem> BadgeProfileItem::Build(Node& parent, std::string name) {
    const kit::Widget tile = kit::Tile(parent, Vec2(ProfileItem::Size)).AsButton(std::move(name));
    return AssembleOn<BadgeProfileItem>(tile, [&](BadgeProfileItem& self, Node& root) {
        kit::Widget(root).OnClick(self, [&self] {
            if (self._onSelected) self._onSelected();
        });
        self.iconImage = kit::Icon(root, {}, ProfileItem::Size * 0.78f);
        self.tickIcon = ProfileItem::Tick(root);
        self.lockIcon = kit::Icon(root, "lock", 96).At(ui::BottomRight, {-18, 18}).Hidden();
    });
}

void BadgeProfileItem::Setup(const CollectionSystem::CollectionBadgeRegistrySO::BadgeEntry& entry, bool isSelected,
                             Action onSelected, bool isUnlocked) {
    tickIcon->SetActive(isSelected);
    iconImage->sprite = isUnlocked ? entry.sprite : entry.lockedSprite;
    lockIcon->SetActive(!isUnlocked);
    _onSelected = std::move(onSelected);
}

}  // namespace vintral
