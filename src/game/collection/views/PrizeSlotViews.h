#pragma once

#include "engine/render/paint/Sprite.h"
#include "game/kit/Ui.h"

namespace vintral::CollectionSystem {

/// The three boosters as one prize.
class TripleBoosterRewardView final : public Component {
public:
    static Ref<TripleBoosterRewardView> Build(Node& parent, float size);

    void Set(int amount) { amountText->SetText(fmt::format("x{0}", amount)); }

private:
    Ref<ui::Text> amountText;
};

/// A badge as a prize, which a tap explains.
class BadgeRewardView final : public Component {
public:
    /// With the badge's id.
    static inline Event<std::string> OnBadgeRewardClicked;

    static Ref<BadgeRewardView> Build(Node& parent, float size);

    void Set(std::string badgeId, Sprite sprite);

private:
    Ref<ui::Image> badgeImage;
    std::string _badgeId;
};

}  // namespace vintral::CollectionSystem
