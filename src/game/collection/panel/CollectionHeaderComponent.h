#pragma once

#include "game/collection/models/CollectionViewModels.h"
#include "game/kit/Ui.h"

namespace vintral::CollectionSystem {

class CollectionGrandPrizeView;
class CountdownLabel;
class EarlyRewardBadgeView;
class TimedBubble;

/// The top of the collections panel: the season's name and time, the progress, and what completing it pays.
class CollectionHeaderComponent final : public Component {
public:
    static Ref<CollectionHeaderComponent> Build(Node& parent);

    /// `onTimerEnd` is not called for a season that is over already.
    void Set(const CollectionViewModel& model, Action onTimerEnd);

private:
    void OnDisable() override;
    void OnChestClicked();
    void OnEarlyRewardExpired();

    Ref<ui::Text> nameText;
    Ref<CountdownLabel> countdown;
    Ref<ui::Text> progressText;
    Ref<ui::Slider> progressSlider;
    Ref<ui::Image> chestImage;
    Ref<ui::Image> collectionHeaderImage;
    Ref<ui::Image> collectionTitleBGImage;
    Ref<CollectionGrandPrizeView> grandPrizeView;
    Ref<CollectionGrandPrizeView> bubbleGrandPrizeView;
    Ref<EarlyRewardBadgeView> earlyRewardBadgeView;
    Ref<TimedBubble> bubbleRoot;
};

}  // namespace vintral::CollectionSystem
