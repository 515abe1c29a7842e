#pragma once

#include <map>
#include <memory>
#include <optional>

#include "game/Game.h"
#include "game/economy/goods/GoodType.h"
#include "game/economy/rewards/RewardRequest.h"
#include "game/pass/screen/BonusBankUI.h"
#include "game/pass/screen/TierPanelController.h"

namespace engine::ui {
class Button;
class Image;
class ScrollView;
}  // namespace engine::ui

namespace vintral {

class BackgroundListBuilder;
class BattlePass;
class BattlePassAnimator;
class BattlePassInfoPanel;
class IBattlePass;
class ProgressHeader;
class PurchaseButtonController;
class ScrollHandler;
class ScrollItemVisibilityManager;
class TierListBuilder;
class TierPanelController;
class TutorialUnmaskedGraphic;
class BonusBankController;
struct RewardData;

/// The pass screen: a ladder of tiers, each with a free and a premium reward, under a header with the pass's name,
/// time and progress. New tiers reached since the last visit are revealed before it takes taps, and the rewards
/// claimed during a visit are shown once more, together, as it closes.
class BattlePassUIManager final : public Component {
public:
    static Ref<BattlePassUIManager> Build(Node& parent);
    ~BattlePassUIManager() override;

    void Setup(const std::string& passId);
    void Refresh();
    void ApplyTheme(const BattlePass& bp);
    void FillUnlockedBackgrounds();
    void OnClosePressed();
    void AccumulateReward(const RewardData& reward);
    /// What the visit has claimed so far, a line a good, as closing shows it.
    std::vector<RewardModel> VisitRewards() const;
    void ResizeContent();

    /// Empty without a pass.
    std::string PassId() const;
    const std::shared_ptr<BattlePass>& Pass() const { return _bp; }

    Ref<ui::ScrollView> scrollRect;
    Ref<BackgroundListBuilder> backgroundListBuilder;
    Ref<TierListBuilder> tierListBuilder;
    Ref<vintral::ProgressHeader> progressHeader;
    Ref<ScrollHandler> scrollHandler;
    Ref<PurchaseButtonController> purchaseController;
    Ref<ui::Button> closeButton;
    Ref<ui::Button> infoButton;
    Ref<BattlePassInfoPanel> infoPanel;
    /// Points at the first free reward after the first visit's rules.
    Ref<TutorialUnmaskedGraphic> firstClaimTutorialMask;
    Ref<ScrollItemVisibilityManager> scrollItemVisibilityManager;
    Ref<BattlePassAnimator> animator;
    // Where the theme's pictures go.
    Ref<ui::Image> headerArtwork, headerBg, headerFg, tierTokenImage, tierProgressBg, tierProgressFill, bonusTokenImage,
        bonusProgressBg, bonusProgressFill, tierCountBackground, activateBtnImage, activeBtnImage,
        infoPanelProgressSliderImage;

    /// Premium as the last rebuild of any pass screen found it.
    static inline Static<bool> wasPremiumActiveOnPreviousOpen{false};

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void RefreshIfThisPass(const std::shared_ptr<BattlePass>& pass);
    void PremiumPurchased(const std::shared_ptr<BattlePass>& pass);
    void PassExpiredOnRuntime(const std::shared_ptr<BattlePass>& pass);
    void OnRewardClaimed(const std::string& passId, const Ref<Node>& originRect, const RewardData& reward, float);
    void OnRevealComplete();
    Routine ForceShowInfoPanel();
    void ShowFirstClaimMask();
    void HideFirstClaimMask();
    bool IncludesLabel() const;

    std::unique_ptr<TierPanelController> _tierController;
    std::unique_ptr<BonusBankController> _bankController;
    std::shared_ptr<BattlePass> _bp;
    float _contentHeight = 0;
    bool isInitialized = false;
    /// In the order the goods were first claimed.
    std::vector<std::pair<GoodType, std::pair<int, int>>> _sessionRewards;
    bool _expiredDuringSession = false;
};

}  // namespace vintral
