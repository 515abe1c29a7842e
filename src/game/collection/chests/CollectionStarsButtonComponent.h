#pragma once

#include "game/collection/models/CollectionViewModels.h"
#include "game/kit/Ui.h"

namespace vintral::CollectionSystem {

class CollectionStarsDetailPopup;

/// Shows the stars that can be spent, and opens the star chests.
class CollectionStarsButtonComponent final : public Component {
public:
    static Ref<CollectionStarsButtonComponent> Build(Node& parent, Ref<CollectionStarsDetailPopup> popup);
    /// The one that is on the screen, if any.
    static Ref<CollectionStarsButtonComponent> Active() { return s_active; }

    void Set(const CollectionStarsPopupModel& model) { SetStarCount(model.starCount); }
    void SetStarCount(int count) { starCountText->SetNumber(count); }
    void ForceClosePopup();
    Ref<Node> StarFlyTarget() const { return node; }

private:
    void OnEnable() override { s_active = this; }
    void OnDisable() override;
    void OnClicked();

    static inline Ref<CollectionStarsButtonComponent> s_active;

    Ref<CollectionStarsDetailPopup> collectionStarsDetailPopup;
    Ref<ui::Text> starCountText;
};

}  // namespace vintral::CollectionSystem
