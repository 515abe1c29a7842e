#pragma once

#include "game/collection/themes/CollectionBadgeRegistrySO.h"
#include "game/kit/Ui.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace vintral {

/// One collection badge to choose in the edit popup, on a card with its name; a locked one says how it is earned, and
/// can be looked at too.
class BadgeProfileItem final : public Component {
public:
    static constexpr Vec2 Size{370, 440};

    static Ref<BadgeProfileItem> Build(Node& parent, std::string name);

    void Setup(const CollectionSystem::CollectionBadgeRegistrySO::BadgeEntry& entry, bool isSelected, Action onSelected,
               bool isUnlocked);

private:
    Ref<ui::Image> iconImage;
    Ref<Node> tickIcon;
    Ref<Node> lockIcon;
    Ref<ui::Text> nameText;
    Ref<ui::Text> unlockText;
    Action _onSelected;
};

}  // namespace vintral
