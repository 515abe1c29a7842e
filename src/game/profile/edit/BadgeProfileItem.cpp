/*
 * Makes one badge's card for the edit popup: Build lays out the parts and wires the tap once, and
 * Setup fills them from an entry. Setup can run again on the same card, since it sets each part
 * that depends on the badge's state both ways.
 */
#include "game/profile/edit/BadgeProfileItem.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/collection/CollectionManager.h"
#include "game/kit/Kit.h"
#include "game/profile/edit/ProfileItem.h"

namespace vintral {
namespace {

/// From the card's top to the middles of its picture, its name and how it is earned.
constexpr float PictureSize = 230;
// Measured to the middles, the parts just clear one another: the picture spans 30 to 260, the name
// 265 to 335 and the hint 336 to 420.
constexpr float PictureMiddle = 145;
constexpr float NameSize = 48;
constexpr float NameMiddle = 300;
constexpr float HintMiddle = 378;
constexpr float WordsWidth = 330;

/// The collection whose completion gives the badge.
std::string HowToEarn(const std::string& badgeId) {
    const Ref<CollectionSystem::CollectionManager> collection = CollectionSystem::CollectionManager::Instance();
    const std::string name = collection ? collection->GetCollectionNameForBadge(badgeId) : std::string();
    return name.empty() ? "Complete the collection" : fmt::format("Complete the {0}", name);
}

}  // namespace

Ref<BadgeProfileItem> BadgeProfileItem::Build(Node& parent, std::string name) {
    const kit::Widget tile = kit::Tile(parent, Size).AsButton(std::move(name));
    return AssembleOn<BadgeProfileItem>(tile, [&](BadgeProfileItem& self, Node& root) {
        // The tap looks up the stored action when it happens, so a later Setup can replace the
        // action without wiring the button again. A locked card passes its tap on too.
        kit::Widget(root).OnClick(self, [&self] {
            if (self._onSelected) self._onSelected();
        });
        self.iconImage = kit::Icon(root, {}, PictureSize).At(ui::Top, {0, -PictureMiddle});
        self.nameText = kit::Label(root, {}, NameSize).Size({WordsWidth, 70}).At(ui::Top, {0, -NameMiddle});
        self.unlockText = kit::Label(root, {}, kit::SmallestSize).Size({WordsWidth, 84}).At(ui::Top, {0, -HintMiddle});
        self.tickIcon = ProfileItem::Tick(root);
        self.lockIcon = kit::Icon(root, "lock", 96).At(ui::TopRight, {-78, -230}).Hidden();
    });
}

void BadgeProfileItem::Setup(const CollectionSystem::CollectionBadgeRegistrySO::BadgeEntry& entry, bool isSelected,
                             Action onSelected, bool isUnlocked) {
    tickIcon->SetActive(isSelected);
    iconImage->sprite = isUnlocked ? entry.sprite : entry.lockedSprite;
    lockIcon->SetActive(!isUnlocked);
    nameText->SetText(entry.badgeName);
    nameText->color = isUnlocked ? kit::Ink : kit::FadedInk;
    unlockText->node.SetActive(!isUnlocked);
    // An unlocked card may keep an older hint, but its text is hidden.
    if (!isUnlocked) unlockText->SetText(HowToEarn(entry.badgeId));
    _onSelected = std::move(onSelected);
}

}  // namespace vintral
