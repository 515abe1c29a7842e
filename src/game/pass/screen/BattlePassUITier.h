#pragma once

#include "engine/render/paint/Sprite.h"
#include "game/Game.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace vintral {

class BattlePass;
class InfoBubbleUI;
class RewardIcon;
struct BattlePassThemeData;
struct BattlePassTier;
struct RewardData;

/// One track's slot in a tier's row: the free one or the premium one.
struct TierTrackUI {
    std::string Label;
    bool IsPremium = false;
    Ref<Node> TrackRoot;
    /// The whole slot: it claims what can be claimed, and explains the rest.
    Ref<ui::Button> TrackButton;
    Ref<vintral::RewardIcon> RewardIcon;
    Ref<Node> LockIcon;
    Ref<Node> ClaimedIcon;
    Ref<ui::Button> ClaimButton;
    /// The slot with the claim button that hangs below it: what the first claim's tutorial leaves uncovered.
    Ref<Node> TutorialFrame;
    Ref<vintral::InfoBubbleUI> InfoBubbleUI;
};

/// One rung of the pass's ladder: its number and its two rewards.
class BattlePassUITier final : public Component {
public:
    static Ref<BattlePassUITier> Build(Node& parent);

    void Setup(const std::shared_ptr<BattlePass>& pass, int tierIndex);
    TierTrackUI& GetTrackUI(bool isPremium) { return isPremium ? premiumTrack : freeTrack; }
    void SetTheme();
    void ClaimTrackReward(TierTrackUI& track, const RewardData& reward, const std::shared_ptr<BattlePass>& pass,
                          int tierIndex);
    /// For the reveal: the claim buttons of the tracks reached, and the number's completed look.
    void SetClaimButtonsVisible(bool visible);
    void AutoCloseBubble(Ref<InfoBubbleUI> bubbleUI, float delay);

    int TierIndex = -1;
    /// After a claim of this row.
    Event<> OnTierChanged;

    Ref<ui::Text> tierNumberText;
    Ref<ui::Image> tierNumberBg;
    /// Filled once the tier's free reward is unlocked.
    Ref<ui::Image> tierNumberBgCompleted;
    Sprite tierNumberCompletedStarSprite;
    Sprite tierNumberCompletedStandardSprite;
    TierTrackUI freeTrack;
    TierTrackUI premiumTrack;

    /// The one bubble open on any row.
    static inline Static<Ref<InfoBubbleUI>> _openBubble;

private:
    void SetupTrack(TierTrackUI& track);
    void OpenBubble(TierTrackUI& track);
    const BattlePassTier* Tier() const;

    std::shared_ptr<BattlePass> _pass;
    Tween _completedFill;
    Tween _bubbleWait;
};

}  // namespace vintral
