#pragma once

#include "engine/ui/Effects.h"
#include "game/collection/models/CollectionViewModels.h"
#include "game/kit/Ui.h"

namespace vintral::CollectionSystem {

/// One place on an album's page: the card, or the outline of a missing one.
class CollectionAlbumDetailCardWidget final : public Component {
public:
    static constexpr bool Copyable = true;

    /// With the slot's node.
    static inline Event<Ref<Node>> OnCardClicked;

    /// `name` is that of its button.
    static Ref<CollectionAlbumDetailCardWidget> Build(Node& parent, std::string name);

    void Set(const CardViewModel& model);
    void SetDetailPopupShinyLoopActive(bool active) { detailPopupShinyEffect->SetEnabled(active); }

private:
    void ShowCollected(const CardViewModel& model);

    Ref<Node> notCollectedStateObject;
    Ref<ui::Text> notCollectedStateNameText;
    Ref<ui::Image> notCollectedStarImage;
    Ref<Node> collectedStateObject;
    Ref<ui::Text> collectedStateNameText;
    Ref<ui::Image> collectedStarImage;
    Ref<ui::Image> cardBackgroundImage;
    Ref<ui::Image> cardIconImage;
    Ref<ui::Image> cardHeaderImage;
    Ref<ui::Image> cardFrameImage;
    Ref<Node> newNotificationObject;
    Ref<Node> cloneCardObject;
    Ref<ui::Text> cloneCardCountText;
    Ref<ui::Shine> detailPopupShinyEffect;
};

}  // namespace vintral::CollectionSystem
