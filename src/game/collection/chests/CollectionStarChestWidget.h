#pragma once

#include "game/collection/models/CollectionViewModels.h"
#include "game/kit/Ui.h"

namespace vintral::CollectionSystem {

class TimedBubble;

/// One star chest: a tap on it shows what it holds, and its button buys it.
class CollectionStarChestWidget final : public Component {
public:
    /// With the chest's id.
    static inline Event<int> OnClaimClicked;
    static inline Event<Ref<CollectionStarChestWidget>> OnAnyChestOpened;
    static inline Event<> OnCloseAllRequested;

    static Ref<CollectionStarChestWidget> Build(Node& parent, std::string name);
    static void CloseAll() { OnCloseAllRequested.Raise(); }

    void Set(const StarChestViewModel& model, bool showSeparator);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnChestClicked();
    void OnOtherChestOpened(Ref<CollectionStarChestWidget> sender);

    Ref<ui::Image> chestImage;
    Ref<Node> claimButton;
    Ref<ui::Text> starCostText;
    Ref<Node> separator;
    Ref<TimedBubble> bubbleRoot;
    Ref<Node> bubbleRewardsContainer;
    int _chestId = 0;
    bool _hasRewards = false;
};

}  // namespace vintral::CollectionSystem
