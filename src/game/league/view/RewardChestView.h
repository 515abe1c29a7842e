#pragma once

#include <vector>

#include "engine/render/paint/Sprite.h"
#include "game/Game.h"
#include "game/league/records/LeagueRemoteConfig.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace vintral {

/// The badge of an amount of league points.
class LeaguePointRewardView final : public Component {
public:
    /// A pill `height` high, and 2.4 times as wide unless `width` says otherwise.
    static Ref<LeaguePointRewardView> Build(Node& parent, float height = 90, float width = 0);

    void SetAmount(int amount);

    Ref<ui::Text> amountText;
};

/// A row of good icons for a list of league rewards, in order, with every coin good folded into the first coin
/// icon, whose label then carries the sum. The container is not emptied first.
void BuildRewardIconList(const std::vector<LeagueRewardEntry::RewardEntry>& rewards, Node& container);

/// A chest that tells what it holds in a bubble when tapped. Only one bubble among the chests on screen is open.
class RewardChestView final : public Component {
public:
    /// The chest that is about to open its bubble.
    static inline Event<Ref<RewardChestView>> OnAnyChestOpened;
    static inline Event<> OnCloseAllRequested;

    /// Also how long an open bubble stays open.
    static constexpr float AutoCloseSeconds = 4;

    static Ref<RewardChestView> Build(Node& parent, float size);
    /// Closes every bubble at once.
    static void CloseAll() { OnCloseAllRequested.Raise(); }

    /// `chestType` picks the picture from `chestSprites`; one out of range keeps the picture it has. Starts closed.
    /// Without rewards the bubble is left empty.
    void Setup(const std::vector<LeagueRewardEntry::RewardEntry>* rewards, int chestType);
    bool IsOpen() const { return _isOpen; }

    Ref<ui::Button> chestButton;
    Ref<ui::Image> chestImage;
    std::vector<Sprite> chestSprites;
    Ref<Node> bubbleRoot;
    Ref<Node> bubbleRewardsContainer;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnChestClicked();
    void OpenBubbleAnimated();
    void CloseBubbleAnimated();
    void CloseBubbleImmediate();
    void OnOtherChestOpened(Ref<RewardChestView> sender);

    bool _isOpen = false;
    Tween _bubbleTween;
};

}  // namespace vintral
