#pragma once

#include <memory>

#include "engine/core/TimeSpan.h"
#include "game/Game.h"

namespace engine::ui {
class Image;
class Particles;
}  // namespace engine::ui

namespace vintral {

class BadgeUpdater;
class BattlePass;
class IBattlePass;
class ProgressBarAnimator;
class TimerUpdater;
class TokenAnimator;
struct RewardData;

/// One pass's button on the home screen: its theme, countdown, the bar towards the next tier, and the rewards waiting.
class BattlePassButtonUI final : public Component {
public:
    void Setup(const std::shared_ptr<BattlePass>& pass);
    void SetTheme();
    /// The landing's flight of the points that the button has not shown yet, then the bar.
    void PlayAnimation();
    float ComputeFraction(int xp) const;
    int ComputeTierGain(int lastXp, int newXp) const;
    Ref<TokenAnimator> GetTokenAnimator() const { return _tokenAnimator; }
    bool HasXpGainToAnimate() const;
    void HandleRewardClaimed(const std::string& passId, const Ref<Node>& origin, const RewardData& reward,
                             float offsetX);
    void HandlePremiumPurchased(BattlePass* pass);
    void RegisterDoubleRewardHandlersIfNeeded();
    void RefreshDoubleRewardTag();
    void RefreshDoubleRewardTag(TimeSpan remaining);
    void OnDoubleRewardUpdated(TimeSpan remaining) { RefreshDoubleRewardTag(remaining); }
    void OnDoubleRewardEnded() { RefreshDoubleRewardTag(TimeSpan()); }

    const std::shared_ptr<BattlePass>& Pass() const { return _pass; }

    Ref<ui::Image> backgroundImage, buttonIcon, btnProgressFill, timerBarBg, labelBarBg;
    Ref<TokenAnimator> _tokenAnimator;
    Ref<ProgressBarAnimator> _progressAnimator;
    Ref<BadgeUpdater> _badgeUpdater;
    Ref<TimerUpdater> _timerUpdater;
    Ref<Node> _tokenImageTransform;
    Ref<Node> doubleX2Root;
    Ref<ui::Particles> doubleParticle;
    Ref<Node> doubleRewardTagRoot;

private:
    void OnDestroy() override;
    void Unhook();
    void ShowUnclaimed();

    std::shared_ptr<BattlePass> _pass;
    bool _handlersRegistered = false;
    bool _doubleRewardHandlersRegistered = false;
};

}  // namespace vintral
