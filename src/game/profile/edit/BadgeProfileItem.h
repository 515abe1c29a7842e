#pragma once

#include "game/collection/themes/CollectionBadgeRegistrySO.h"
#include "game/kit/Ui.h"

namespace engine::ui {
class Image;
}

namespace vintral {

/// One collection badge to choose in the edit popup; a locked one can be looked at too.
class BadgeProfileItem final : public Component {
public:
    static Ref<BadgeProfileItem> Build(Node& parent, std::string name);

    void Setup(const CollectionSystem::CollectionBadgeRegistrySO::BadgeEntry& entry, bool isSelected, Action onSelected,
               bool isUnlocked);

private:
    Ref<ui::Image> iconImage;
    Ref<Node> tickIcon;
    Ref<Node> lockIcon;
    Action _onSelected;
};

}  // namespace vintral
