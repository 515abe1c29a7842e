#pragma once

#include "engine/ui/RectTransform.h"
#include "game/economy/rewards/RewardRequest.h"

namespace engine::ui {
class Glow;
}

namespace vintral {

/// One cell of a reward screen: a good's icon in a pool of light.
class RewardItemView final : public Component {
public:
    static constexpr float CellSize = 320;

    /// An empty cell at scale zero.
    static Ref<RewardItemView> Create(Node& parent);

    /// False when the good has no icon.
    bool Build(const RewardModel& reward, bool glowEnabled);
    /// A twin of the icon in the same place on the screen, to do the flying.
    Ref<Node> CreateOverlayCopy(Ref<Node> overlayRoot) const;
    static Ref<Node> CreateOverlayCopy(Ref<Node> icon, Ref<Node> overlayRoot);
    void ShowEffect(bool show);
    /// Makes way for the overlay copy.
    void Vanish();
    ui::RectTransform& Rect() const { return ui::RectOf(node); }

    vintral::GoodType GoodType = vintral::GoodType::Coin1;
    int Amount = 0;

private:
    Ref<Node> iconContainer;
    Ref<Node> _iconInstance;
    Ref<ui::Glow> _glowEffect;
};

}  // namespace vintral
