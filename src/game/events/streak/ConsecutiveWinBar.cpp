/*
 * Draws a win count as lit stages, a filled bar and three reward icons. Configure comes first: it
 * takes the variant and its maximum from the streak manager, and with them the three tiers that
 * the other methods compare against. After that each drawing method works from the count it is
 * given, and the bar does not store that count. RunBackwards plays the same methods from a lost
 * count down to zero.
 */
#include "game/events/streak/ConsecutiveWinBar.h"

#include "engine/render/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/events/streak/ConsecutiveWinManager.h"
#include "game/events/streak/ProgressBarStage.h"
#include "game/kit/Ui.h"

namespace vintral {
namespace {

constexpr float BackwardsSeconds = 1;

}  // namespace

Ref<Animator> RewardIconData::IconAnimator() const {
    return iconImage ? iconImage->node.Get<Animator>() : Ref<Animator>();
}

void RewardIconData::ShowFor(bool unlocked) {
    if (iconImage) iconImage->sprite = unlocked ? unlockedSprite : lockedSprite;
}

void ConsecutiveWinBar::Configure(const ConsecutiveWinManager& streak) {
    _maxWins = streak.MaxWinsAccordingToVariant();
    _variant = streak.Variant();
    ConfigureVariantVisuals();
    // Each icon asks for the reward at its own tier's count, so the tiers must already be set by
    // ConfigureVariantVisuals. A reward without needles reads "x0".
    for (auto [icon, wins] : {std::pair{&reward1, _t1}, {&reward3, _t2}, {&reward5, _t3}}) {
        if (!icon->amountText) continue;
        const ConsecutiveWinRewards rewards = streak.rewardConfig.GetRewards(wins, _variant);
        const auto needles = rewards.find(ConsecutiveWinRewardType::Magic_Needle);
        icon->amountText->SetText(fmt::format("x{}", needles == rewards.end() ? 0 : needles->second));
    }
}

void ConsecutiveWinBar::ConfigureVariantVisuals() {
    _t1 = 1;
    if (_variant == ConsecutiveWinManager::ShortStreakVariant) {
        _t2 = 2;
        _t3 = 3;
        // Three wins on five stages: the ones between them stand empty.
        constexpr int LongBar = 5;
        if (Count(stages) < LongBar) return;
        const char* labels[LongBar] = {"1", "", "2", "", "3"};
        for (int i = 0; i < LongBar; ++i) {
            stages[i]->SetLabel(labels[i]);
            stages[i]->SetAvailable(i != 1 && i != 3);
        }
        return;
    }
    _t2 = 3;
    _t3 = 5;
    for (int i = 0; i < Count(stages); ++i) {
        stages[i]->SetLabel(std::to_string(i + 1));
        stages[i]->SetAvailable(true);
    }
}

bool ConsecutiveWinBar::IsStageActiveAtIndex(int index, int wins) const {
    // The short streak uses stages 0, 2 and 4 for wins 1, 2 and 3. At 2 wins, stages 0 and 2 give
    // 0 and 1, both below 2, and are lit; stage 4 gives 2 and stays dark.
    if (_variant == ConsecutiveWinManager::ShortStreakVariant) return index != 1 && index != 3 && index / 2 < wins;
    return wins >= index + 1;
}

// The first win stands at the left end, so it fills nothing and the rest share the bar: of five
// wins, 3 give 2/4, or half. In the short streak 2 of 3 also give half, which is where the middle
// stage is. A maximum of 1 would divide by zero and is handled apart.
float ConsecutiveWinBar::FillFor(int wins) const {
    if (_maxWins <= 1) return wins >= 1 ? 1 : 0;
    const float reached = static_cast<float>(std::max(wins - 1, 0));
    return std::clamp(reached / static_cast<float>(_maxWins - 1), 0.0f, 1.0f);
}

int ConsecutiveWinBar::GetCurrentStageIndexForWin(int wins) const {
    // Win 3 of the short streak gives stage 4. A count of 0 gives a negative index, which is
    // clamped to the first stage.
    const int index = _variant == ConsecutiveWinManager::ShortStreakVariant ? 2 * (wins - 1) : wins - 1;
    return std::clamp(index, 0, std::max(Count(stages) - 1, 0));
}

void ConsecutiveWinBar::SetFill(int wins) const {
    if (progressBarFill) progressBarFill->SetValueSilently(FillFor(wins));
}

Tween ConsecutiveWinBar::TweenFill(int wins, float seconds) const {
    if (!progressBarFill) return {};
    return tween::Fill(progressBarFill, FillFor(wins), seconds);
}

void ConsecutiveWinBar::SetStages(int wins, bool playNewestParticle) const {
    const int newest = GetCurrentStageIndexForWin(wins);
    for (int i = 0; i < Count(stages); ++i) {
        stages[i]->SetState(IsStageActiveAtIndex(i, wins), playNewestParticle && i == newest);
    }
}

void ConsecutiveWinBar::ShowIcons(int wins) {
    reward1.ShowFor(wins >= _t1);
    reward3.ShowFor(wins >= _t2);
    reward5.ShowFor(wins >= _t3);
}

Sequence ConsecutiveWinBar::RunBackwards(Owner owner, int lostWins) {
    lostWins = std::clamp(lostWins, 0, _maxWins);
    SetFill(lostWins);
    TweenFill(0, BackwardsSeconds).Eased(Ease::InOutQuad);
    // One second is shared among the lost wins, and each step waits its pause first. From 3 wins
    // the steps for 3, 2, 1 and 0 come at about 0.33, 0.67, 1 and 1.33 seconds, so the last stage
    // goes out just after the bar has emptied.
    const float pause = 1.0f / static_cast<float>(std::max(lostWins, 1));
    Sequence steps = tween::Sequence(owner);
    for (int wins = lostWins; wins >= 0; --wins) {
        // The callbacks hold this bar by pointer, so it has to outlive the sequence.
        steps = steps.AppendInterval(pause).AppendCallback([this, wins] {
            ShowIcons(wins);
            SetStages(wins);
        });
    }
    return steps;
}

}  // namespace vintral
