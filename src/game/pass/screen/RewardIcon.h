#pragma once

#include "game/Game.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace vintral {

struct RewardData;
namespace CollectionSystem {
class PackInfoBubbleTrigger;
}

/// The picture and amount of one pass reward. A card pack's picture opens the pack's info bubble, unless the reward
/// can be claimed: then its taps fall through to the claim below.
class RewardIcon final : public Component {
public:
    static Ref<RewardIcon> Build(Node& parent, float size);

    void Setup(const RewardData& reward, bool isClaimable);

    Ref<ui::Image> iconImage;
    Ref<ui::Text> countText;
    /// The pack bubble's trigger on the picture, once a pack has been shown.
    Ref<CollectionSystem::PackInfoBubbleTrigger> packBubbleButton;
};

}  // namespace vintral
