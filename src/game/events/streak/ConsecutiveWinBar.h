#pragma once

#include "engine/render/paint/Sprite.h"
#include "game/Game.h"

namespace engine {
class Animator;
}
namespace engine::ui {
class Image;
class Slider;
class Text;
}  // namespace engine::ui

namespace vintral {

class ConsecutiveWinManager;
class ProgressBarStage;

/// One of the three needle rewards over the bar.
struct RewardIconData {
    Ref<ui::Image> iconImage;
    /// The needles of the tier.
    Ref<ui::Text> amountText;
    Sprite lockedSprite;
    Sprite unlockedSprite;
    /// The state of the icon's animator that plays when its tier is reached.
    std::string unlockAnimationName;
    bool isCurrentlyUnlocked = false;

    Ref<Animator> IconAnimator() const;
    /// The unlocked picture once the count has reached the tier, else the locked one.
    void ShowFor(bool unlocked);
};

/// The win streak's bar of stages with its three rewards, as the home screen's shelf and the fail screen's panel both
/// draw it: which stages are lit and how far it is filled for a count, in either variant.
class ConsecutiveWinBar {
public:
    /// The state of a reward icon's animator that greets its tier.
    static constexpr auto RewardUnlockState = "RewardUnlock";

    /// The bar, its stages and its icons, into `parent`, `width` wide.
    void Build(Node& parent, float width);
    /// The variant's thresholds and labels, from the streak as it stands.
    void Configure(const ConsecutiveWinManager& streak);
    int FirstTier() const { return _t1; }
    int SecondTier() const { return _t2; }
    int ThirdTier() const { return _t3; }
    int MaxWins() const { return _maxWins; }

    bool IsStageActiveAtIndex(int index, int wins) const;
    float FillFor(int wins) const;
    /// The stage that the newest of that many wins lit.
    int GetCurrentStageIndexForWin(int wins) const;

    void SetFill(int wins) const;
    Tween TweenFill(int wins, float seconds) const;
    /// Every stage lit for that count; only the newest win's stage plays its particle, when asked.
    void SetStages(int wins, bool playNewestParticle = false) const;
    /// Each icon unlocked once the count has reached its tier.
    void ShowIcons(int wins);
    /// The bar runs back from a lost count to empty, its stages and icons going out as it passes them.
    Sequence RunBackwards(Owner owner, int lostWins);

    Ref<ui::Slider> progressBarFill;
    RewardIconData reward1;
    RewardIconData reward3;
    RewardIconData reward5;
    std::vector<Ref<ProgressBarStage>> stages;

private:
    void ConfigureVariantVisuals();

    int _t1 = 1;
    int _t2 = 3;
    int _t3 = 5;
    int _maxWins = 5;
    int _variant = 1;
};

}  // namespace vintral
