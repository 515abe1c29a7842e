/*
 * Runs the reward panel from showing to closing. ShowRewardPanel resets what an earlier showing
 * left and starts RewardFlow, a coroutine that grows the fixed parts, then the other winners'
 * avatars, and last enables the tap. The tap leads through named delayed steps to the coin
 * animation and a fade that closes the panel. _rewardSpawned holds the avatars between calls, and
 * their tweens are killed before ClearRewardSpawned destroys them. ForceCloseRewardPanel stops the
 * coroutine, the tweens and the delayed steps separately, since none of them stops the others.
 */
#include <cmath>

#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tweens.h"
#include "game/economy/goods/GoodPrefabManagerSO.h"
#include "game/economy/rewards/CoinSpawner.h"
#include "game/foundation/config/RemoteManager.h"
#include "game/foundation/sound/AudioManager.h"
#include "game/foundation/sound/HapticManager.h"
#include "game/menus/widgets/CoinBar.h"
#include "game/races/sky/SkyRaceAvatarIcon.h"
#include "game/races/sky/SkyRaceRunView.h"

// The stage's reward over the path: the win, the coins, and the winners it is shared with, one piece after another;
// a tap flies the coins to the bar.

namespace vintral {
namespace {

/// Winners per row, the lowest first.
constexpr std::array<int, 5> RewardRowCounts{2, 3, 4, 5, 6};
// Equals the sum of RewardRowCounts, 2 + 3 + 4 + 5 + 6 = 20. Raised alone it would add no avatars,
// as BuildRewardRows runs out of rows.
constexpr int MostWinnersShown = 20;
constexpr float PanelFadeSeconds = 0.2f;
constexpr float TapShrinkSeconds = 0.5f;
constexpr float CoinsAfterTap = 0.5f;
constexpr float FadeAfterTap = 1.5f;
// Added to FadeAfterTap, so the closing fade starts 1.5 + 0.6 = 2.1 s after the tap. At normal
// time scale the count-up starts at 0.5 + 0.7 = 1.2 s and takes 1 s, so it ends during the 0.2 s
// fade.
constexpr float FadeWaitMore = 0.6f;
constexpr float CountUpDelay = 0.7f;
constexpr float CountUpSeconds = 1;
/// The panel's own delayed steps, which a forced close drops without touching the replay's.
constexpr const char* RewardSteps = "skyRaceRewardSteps";

void PlaySoftHaptic() {
    if (const Ref<HapticManager> haptics = HapticManager::Instance()) haptics->PlaySoft();
}

void SafeSetScale(const Ref<Node>& node, float scale) {
    if (node) node->SetLocalScale(scale);
}

}  // namespace

// List order is reveal order. A missing part stays in as an empty ref, so callers check each one,
// and RewardFlow still spends a haptic on it. The tap text is left out because it appears after
// the winners.
std::vector<Ref<Node>> SkyRaceRunView::RevealedRewardParts() const {
    const auto of = [](const auto& ref) { return ref ? Ref<Node>(ref->node) : Ref<Node>(); };
    return {titleImage, mainImage, of(myAvatar), of(youWinText), rewardImage, of(rewardText), of(descriptionText)};
}

// _pendingWinnersCount includes the player: 5 winners give "4 other winners" in the text and four
// avatars in the flow. The text keeps the full number even when the avatars are capped.
void SkyRaceRunView::ShowRewardPanel(int amount) {
    SetCloseAvailability(true);
    ShowRunTap();
    if (!rewardPanel || !rewardPanelCg) return;
    KillRewardTweens();
    ClearRewardSpawned();
    if (rewardText) rewardText->SetText(GoodPrefabManagerSO::GroupDigits(amount));
    if (descriptionText) {
        descriptionText->SetText("You are sharing the reward with " +
                                 std::to_string(std::max(0, _pendingWinnersCount - 1)) + " other winners!");
    }
    if (myAvatar) myAvatar->SetupSelf(selfFrameId);
    for (const Ref<Node>& part : RevealedRewardParts()) SafeSetScale(part, 0);
    if (tapToContinueText) {
        tapToContinueText->node.SetActive(false);
        tapToContinueText->node.SetLocalScale(0);
    }
    rewardPanel->SetActive(true);
    // An earlier fade would keep writing alpha, so it is ended before alpha goes to 0.
    tween::Complete(rewardPanelCg.Get());
    tween::Kill(rewardPanelCg.Get());
    rewardPanelCg->alpha = 0;
    tween::Fade(rewardPanelCg, 1, PanelFadeSeconds).Eased(Ease::Linear);
    rewardTapToContinueBtn->onClick.Clear();
    rewardTapToContinueBtn->interactable = false;
    // An earlier flow must not run on beside the new one, or both would scale the same parts and
    // spawn avatars.
    _rewardFlow.Stop();
    _rewardFlow = StartRoutine(RewardFlow(amount, std::max(1, _pendingWinnersCount)));
}

Routine SkyRaceRunView::RewardFlow(int amount, int winnersTotal) {
    const auto grow = [this](const Ref<Node>& part) {
        if (part) tween::Scale(*part, 1, appearanceScaleDuration).Eased(appearanceScaleEase);
    };
    co_await Seconds(appearanceDelay);
    AudioManager::Instance()->PlaySound(SoundName::WellDone);
    const std::vector<Ref<Node>> parts = RevealedRewardParts();
    for (size_t i = 0; i < parts.size(); ++i) {
        PlaySoftHaptic();
        grow(parts[i]);
        // No wait follows the last part, so the first winner starts growing along with it. With no
        // other winners the flow goes straight on to the tap delay.
        if (i + 1 < parts.size()) co_await Seconds(appearanceDelay);
    }
    const auto winners = SpawnRewardWinnersBowling(true, std::max(0, winnersTotal - 1));
    for (size_t i = 0; i < winners.size(); ++i) {
        const auto& [avatar, place] = winners[i];
        if (!avatar) continue;
        tween::Scale(avatar->node, 1, winnersScaleDuration).Eased(appearanceScaleEase);
        PlaySoftHaptic();
        AudioManager::Instance()->PlaySound(SoundName::TokenAppear);
        ui::RectOf(avatar->node).SetAnchored(place);
        if (i + 1 < winners.size()) co_await Seconds(winnersAppearanceDelay);
    }
    co_await Seconds(tapShowDelayAfterAll);
    PlaySoftHaptic();
    if (tapToContinueText) {
        tapToContinueText->node.SetActive(true);
        tween::Scale(tapToContinueText->node, 1, tapScaleDuration).Eased(tapScaleEase);
    }
    rewardTapToContinueBtn->onClick.Clear();
    rewardTapToContinueBtn->interactable = true;
    rewardTapToContinueBtn->onClick.Subscribe(this, [this, amount] { OnRewardTap(amount); });
}

// Fills rows from the lowest up until the winners run out: 12 gives 2, 3, 4, 3, and 25 is cut to
// 20. Zero or fewer gives no rows.
std::vector<int> SkyRaceRunView::BuildRewardRows(int winners) {
    std::vector<int> rows;
    int left = std::min(winners, MostWinnersShown);
    for (size_t i = 0; i < RewardRowCounts.size() && left > 0; ++i) {
        rows.push_back(std::min(RewardRowCounts[i], left));
        left -= rows.back();
    }
    return rows;
}

// Positions are centred on 0 both ways. Five others make rows of 2 and 3: y is -0.5 and +0.5 of
// rewardRowSpacingY, and x is -0.5 and +0.5 of rewardColSpacingX in the lower row, -1, 0 and +1 in
// the upper. With prepOnly the avatars start at scale 0 for the caller to grow.
std::vector<std::pair<Ref<SkyRaceAvatarIcon>, Vec2>> SkyRaceRunView::SpawnRewardWinnersBowling(bool prepOnly,
                                                                                               int othersCount) {
    std::vector<std::pair<Ref<SkyRaceAvatarIcon>, Vec2>> result;
    if (othersCount <= 0 || !avatarsParent) return result;
    const std::vector<int> rows = BuildRewardRows(othersCount);
    const float baseY = -static_cast<float>(Count(rows) - 1) * rewardRowSpacingY / 2;
    const int pictures = SkyRaceAvatarIcon::AvatarCount();
    for (int r = 0; r < Count(rows); ++r) {
        const int e = rows[static_cast<size_t>(r)];
        const float y = baseY + rewardRowSpacingY * static_cast<float>(r);
        for (int i = 0; i < e; ++i) {
            const int picture = pictures > 0 ? engine::Random::Range(0, pictures) : 0;
            const Ref<SkyRaceAvatarIcon> avatar = SkyRaceAvatarIcon::Build(avatarsParent->node, avatarSize);
            avatar->SetupOther(picture, otherFrameId);
            tween::Kill(avatar->node);
            const float x =
                rewardColSpacingX * static_cast<float>(i) - static_cast<float>(e - 1) * rewardColSpacingX / 2;
            ui::RectOf(avatar->node).SetAnchored({x, y});
            avatar->node.SetLocalScale(prepOnly ? 0.0f : 1.0f);
            _rewardSpawned.push_back(avatar->node);
            result.emplace_back(avatar, Vec2{x, y});
        }
    }
    // Made row by row from the lowest, left to right, which is already the order of the reveal.
    for (const auto& [avatar, place] : result) avatar->node.SetAsFirstSibling();
    return result;
}

void SkyRaceRunView::OnRewardTap(int rewardAmount) {
    PlaySoftHaptic();
    // Disabled at once so a second tap cannot queue the delayed steps twice.
    rewardTapToContinueBtn->interactable = false;
    for (const Ref<Node>& part : {tapToContinueText ? Ref<Node>(tapToContinueText->node) : Ref<Node>(), rewardImage,
                                  rewardText ? Ref<Node>(rewardText->node) : Ref<Node>()}) {
        if (part) tween::Scale(*part, 0, TapShrinkSeconds).Eased(Ease::InBack);
    }
    if (rewardCoinBar) {
        rewardCoinBar->DecreaseCoinsTextForCoinAnimate(rewardAmount);
        rewardCoinBar->Open();
    }
    tween::DelayedCall(*this, CoinsAfterTap, [this, rewardAmount] { StartCoinAnimation(rewardAmount); })
        .Unscaled()
        .Named(RewardSteps);
    tween::DelayedCall(*this, FadeAfterTap + FadeWaitMore, [this] {
        const auto finish = [this] {
            StopCoinAnimation();
            if (rewardPanel) rewardPanel->SetActive(false);
            if (rewardCoinBar) rewardCoinBar->Close();
            KillRewardTweens();
            ClearRewardSpawned();
        };
        // Without a canvas group there is nothing to fade, so the panel closes immediately.
        if (!rewardPanelCg) return finish();
        tween::Kill(rewardPanelCg.Get());
        tween::Fade(rewardPanelCg, 0, PanelFadeSeconds).Eased(Ease::Linear).OnComplete(finish);
    }).Named(RewardSteps);
}

void SkyRaceRunView::StartCoinAnimation(int rewardAmount) {
    if (const Ref<HapticManager> haptics = HapticManager::Instance()) haptics->PlaySuccess();
    const int levelEnd = RemoteManager::Instance() ? RemoteManager::Instance()->levelEndEarnings : 0;
    if (coinSpawner) {
        coinSpawner->node.SetActive(true);
        coinSpawner->StartSpawning(rewardAmount);
    }
    if (rewardCoinBar) rewardCoinBar->DecreaseCoinsTextForCoinAnimate(rewardAmount + levelEnd);
    tween::DelayedCall(*this, CountUpDelay, [this, rewardAmount] {
        TriggerCoinTweenIncrease(rewardAmount);
    }).Named(RewardSteps);
}

// The first call gets the reward plus levelEndEarnings, the tween just the reward: with 100 and 20
// they are 120 and 100. Without a RemoteManager the earnings count as 0.
void SkyRaceRunView::TriggerCoinTweenIncrease(int rewardAmount) {
    if (!rewardCoinBar) return;
    const int levelEnd = RemoteManager::Instance() ? RemoteManager::Instance()->levelEndEarnings : 0;
    rewardCoinBar->DecreaseCoinsTextForCoinAnimate(rewardAmount + levelEnd);
    rewardCoinBar->TweenCoinsText(rewardAmount, CountUpSeconds);
}

void SkyRaceRunView::StopCoinAnimation() {
    if (!coinSpawner) return;
    coinSpawner->StopSpawning();
    coinSpawner->node.SetActive(false);
}

void SkyRaceRunView::KillRewardTweens() {
    for (const Ref<Node>& part : RevealedRewardParts()) {
        if (part) tween::Kill(*part);
    }
    if (tapToContinueText) tween::Kill(tapToContinueText->node);
    for (const Ref<Node>& spawned : _rewardSpawned) {
        if (spawned) tween::Kill(*spawned);
    }
}

void SkyRaceRunView::ClearRewardSpawned() {
    for (const Ref<Node>& spawned : _rewardSpawned) {
        if (spawned) spawned->Destroy();
    }
    // Emptied so that a later kill or clear does not touch destroyed nodes.
    _rewardSpawned.clear();
}

void SkyRaceRunView::ForceCloseRewardPanel() {
    _pendingRewardTween.Kill();
    _pendingRewardTween = {};
    // Stopped before the avatars are cleared, so the flow cannot resume to grow destroyed ones or
    // enable the tap again.
    _rewardFlow.Stop();
    _rewardFlow = {};
    KillRewardTweens();
    StopCoinAnimation();
    // Without this, a close within 0.5 s of the tap would still start the coins afterwards.
    tween::KillNamed(RewardSteps);
    if (rewardCoinBar) rewardCoinBar->Close();
    if (rewardTapToContinueBtn) rewardTapToContinueBtn->onClick.Clear();
    if (rewardPanelCg) tween::Kill(rewardPanelCg.Get());
    if (rewardPanel && rewardPanel->IsActive()) rewardPanel->SetActive(false);
    ClearRewardSpawned();
}

}  // namespace vintral
