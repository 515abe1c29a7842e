#pragma once

#include "game/collection/models/CollectionViewModels.h"
#include "game/kit/Ui.h"

namespace vintral {
class Badge3DPreview;
class TamselRowView;
}  // namespace vintral

namespace vintral::CollectionSystem {

/// Shows the badge that the collection gives, and the player wearing it.
class BadgeRewardDetailView final : public Component {
public:
    static Ref<BadgeRewardDetailView> Build(Node& parent);

    void Open(const BadgeRewardDetailViewModel& model);
    void Close();

private:
    Ref<ui::Image> headerImage;
    Ref<ui::Text> descriptionText;
    Ref<TamselRowView> tamselRowView;
    Ref<Badge3DPreview> preview3D;
};

}  // namespace vintral::CollectionSystem
