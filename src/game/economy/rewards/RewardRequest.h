#pragma once

#include "game/Game.h"
#include "game/economy/goods/GoodType.h"

// What a feature asks the reward screens to show. They only show: the feature grants the goods itself.
namespace vintral {

struct ShopGood;

/// One line of goods.
struct RewardModel {
    vintral::GoodType GoodType = vintral::GoodType::Coin1;
    int Amount = 0;
    int CoinEquivalent = 0;

    static std::vector<RewardModel> From(const std::vector<ShopGood>& goods);
};

struct RewardRequest {
    RewardRequest(std::string header, std::string tapText) : Header(std::move(header)), TapText(std::move(tapText)) {}
    virtual ~RewardRequest() = default;

    std::string Header;
    std::string TapText;
};

/// Any number of goods, in any order and with repeats.
struct GridRewardRequest final : RewardRequest {
    GridRewardRequest(std::string header, std::string tapText, std::vector<RewardModel> rewards)
        : GridRewardRequest(std::move(header), std::move(tapText), "", std::move(rewards)) {}
    GridRewardRequest(std::string header, std::string tapText, std::string description,
                      std::vector<RewardModel> rewards)
        : RewardRequest(std::move(header), std::move(tapText)),
          Description(std::move(description)),
          Rewards(std::move(rewards)) {}

    std::string Description;
    std::vector<RewardModel> Rewards;
};

/// One good that jumps out of what the player tapped.
struct SingleFlyInRewardRequest final : RewardRequest {
    SingleFlyInRewardRequest(std::string header, std::string tapText, RewardModel reward, Vec3 fromPosition,
                             Ref<Node> overlayParent, float fromSizeMultiplier)
        : RewardRequest(std::move(header), std::move(tapText)),
          Reward(reward),
          FromPosition(fromPosition),
          OverlayParent(overlayParent),
          FromSizeMultiplier(fromSizeMultiplier) {}

    RewardModel Reward;
    Vec3 FromPosition;
    /// When unset, the screen's own.
    Ref<Node> OverlayParent;
    float FromSizeMultiplier;
};

}  // namespace vintral
