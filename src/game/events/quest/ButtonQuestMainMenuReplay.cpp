/*
 * Plays the record of a win as one chain of routines, each awaited before the next, so the order
 * in PlayPendingAnimationSequence is the order on screen. It first sets the widget back to its
 * state before the win, and at the end refreshes it from the manager. The badges are reused: after
 * its flight each is hidden and returned to the place it had, because the next replay measures
 * from there. A step whose parts are absent is skipped or cut short, and the chain goes on.
 * Rewards appear on other screens, whose closing comes back through shared flags.
 */
#include "engine/scene/Children.h"
#include "engine/ui/Particles.h"
#include "game/economy/rewards/RewardUIManager.h"
#include "game/events/quest/ButtonQuestCardView.h"
#include "game/events/quest/ButtonQuestMainMenuUIController.h"
#include "game/events/quest/ButtonQuestRewardUI.h"
#include "game/events/quest/ButtonQuestUtilities.h"
#include "game/foundation/sound/AudioManager.h"
#include "game/foundation/sound/HapticManager.h"
#include "game/kit/Kit.h"

// The replay of a win on the home screen's widget: the earned token pops in, the multiplier and the double reward
// land on it, it flies into the bar, a filled card hands over its reward, and the multiplier's bar shows the climb.

namespace vintral {
namespace {

constexpr float OverlayAlpha = 0.95f;
constexpr float BadgeJumpPower = 80;
constexpr float BadgeJumpSeconds = 0.4f;
constexpr float PunchSeconds = 0.35f;
constexpr float FillSeconds = 0.45f;
constexpr float BarHiddenX = -770;
constexpr float BarShownX = -41.5f;
constexpr float BarSlideSeconds = 0.35f;
constexpr float BarCountSeconds = 0.75f;
// The marker's places along the widget's bar, by step.
constexpr std::array<float, 5> MarkerXs{-272, -136, 0, 136, 272};
constexpr std::string_view DoubleRewardSubtitle = "Level rewards for events will be doubled for a limited time!";

void PlaySound(SoundName name) {
    AudioManager::Instance()->PlaySound(name);
}

void Soft() {
    HapticManager::Instance()->PlaySoft();
}

std::string Plus(int value) {
    return fmt::format("+{}", value);
}

/// From the middle of the bar.
float MarkerXOf(int multiplier) {
    const Ref<ButtonQuestManager> manager = ButtonQuestManager::Instance();
    // Without a manager the marker stands at the first step; a step that the table has no place
    // for goes to the last, at 272.
    if (!manager) return MarkerXs.front();
    const int index = manager->GetMultiplierIndex(multiplier);
    return HasIndex(MarkerXs, index) ? MarkerXs[index] : MarkerXs.back();
}

}  // namespace

void ButtonQuestMainMenuUIController::HideReplayParts() {
    // A replay cut short would leave its dimming over the home screen, and it takes taps.
    for (const Ref<Node>& part : {Ref<Node>(levelSuccessOverlayGroup ? &levelSuccessOverlayGroup->node : nullptr),
                                  levelSuccessTokenRoot, levelSuccessMultiplierRoot, levelSuccessDoubleRoot,
                                  Ref<Node>(multiplierBar ? &multiplierBar->node : nullptr)}) {
        if (!part) continue;
        tween::Kill(*part);
        part->SetActive(false);
    }
}

void ButtonQuestMainMenuUIController::PlayParticles(const Ref<Node>& particles) {
    if (!particles) return;
    particles->SetActive(true);
    if (const Ref<ui::Particles> effect = particles->Get<ui::Particles>()) effect->Play();
}

// The badge and the icon hang from different parents, and a local jump needs its end in the space
// of the badge's own parent. Both nodes must exist; TokenFliesIntoBar checks them first.
Vec3 ButtonQuestMainMenuUIController::TokenIconInBadgeSpace() const {
    const Node* parent = levelSuccessTokenRoot->Parent();
    return parent ? parent->InverseTransformPoint(mainTokenIcon->Position()) : mainTokenIcon->Position();
}

// Flies a badge onto the corner of the earned token, whose anchor must exist. The landing point is
// taken once, at the start, so the token must be at rest by then. The badge ends hidden at the
// landing point, and the caller puts it back. The punch at the end is not awaited, which lets the
// caller change the token's number while it plays.
Routine ButtonQuestMainMenuUIController::BadgeLandsOnToken(Ref<Node> badge) {
    const Node* parent = badge->Parent();
    const Vec3 world = levelSuccessTokenPlusAnchor->Position();
    const Vec3 to = parent ? parent->InverseTransformPoint(world) : world;
    co_await tween::LocalJump(badge, to, BadgeJumpPower, 1, BadgeJumpSeconds).Eased(Ease::OutCubic);
    Soft();
    PlaySound(SoundName::TokenCollect);
    badge->SetActive(false);
    PlayParticles(textParticleImage);
    tween::PunchScale(levelSuccessTokenPlusAnchor, Vec3(0.5f), PunchSeconds, 1, 0.5f);
}

// Takes the record by value, as it has to last over the waits below. A card that the manager does
// not know ends the replay before anything is shown.
Routine ButtonQuestMainMenuUIController::PlayPendingAnimationSequence(PendingAnimation pending) {
    const Ref<ButtonQuestManager> manager = ButtonQuestManager::Instance();
    if (!manager || !manager->GetCardById(pending.previousCardId)) co_return;

    const int target = std::max(1, pending.previousCardTargetTokenCount);
    SetHeaderForPending(pending.previousCardId, pending.previousTokenCount, target, pending.previousMultiplier);
    Vec3 multiplierHome{};
    const bool multiplierTakesPart = PrepareReplayBadges(pending, multiplierHome);
    co_await TokenPopsIn(multiplierTakesPart);
    co_await MultiplierLandsOnToken(pending, multiplierTakesPart, multiplierHome);
    co_await DoubleRewardLandsOnToken(pending);
    co_await TokenFliesIntoBar();

    // The bar fills, out of the card's target.
    const int filled = pending.cardCompletedThisWin
                           ? target
                           : std::clamp(pending.previousTokenCount + pending.gainedTokens, 0, target);
    // A card at 3 of 10 with 4 gained fills to 7. One at 8 that gains 6 counts as completed and
    // fills to 10; what the next card then shows comes from the record's own count, not from a sum
    // made here.
    co_await AnimateProgressBar(pending.previousTokenCount, filled, target);

    if (pending.cardCompletedThisWin) {
        // One completed card hands over its reward by itself; from two on, the cards run through
        // the bar in turn and one grid shows their rewards.
        if (pending.completedCardCount < 2) {
            co_await PlayRewardSequenceAndNewCardFill(pending);
        } else {
            co_await PlayMultiRewardSequenceAndNewCardFill(pending);
        }
    }
    co_await PlayMultiplierBarSequence(pending.previousMultiplier, pending.newMultiplier);
    // The steps above draw from the record and some may have been skipped, so the header ends on
    // the manager's own values.
    RefreshHeader();
}

// Sets the badges to scale 0 before they are switched on, so neither flashes at full size. The
// multiplier takes part from x2 up; multiplierHome is written only then, and
// MultiplierLandsOnToken uses it only then.
bool ButtonQuestMainMenuUIController::PrepareReplayBadges(const PendingAnimation& pending, Vec3& multiplierHome) {
    if (levelSuccessTokenRoot) {
        levelSuccessTokenRoot->SetLocalScale(0);
        levelSuccessTokenRoot->SetActive(true);
        levelSuccessTokenText->SetText(Plus(1));
    }
    const bool multiplierTakesPart = pending.previousMultiplier >= 2 && levelSuccessMultiplierRoot &&
                                     levelSuccessTokenRoot && levelSuccessTokenPlusAnchor;
    if (multiplierTakesPart) {
        multiplierHome = levelSuccessMultiplierRoot->LocalPosition();
        levelSuccessMultiplierRoot->SetLocalScale(0);
        levelSuccessMultiplierRoot->SetActive(true);
        levelSuccessMultiplierText->SetText(fmt::format("x{}", pending.previousMultiplier));
    }
    return multiplierTakesPart;
}

Routine ButtonQuestMainMenuUIController::TokenPopsIn(bool withMultiplier) {
    if (!levelSuccessOverlayGroup || !levelSuccessTokenRoot) co_return;
    // The overlay starts transparent: it is built with alpha 0, and TokenFliesIntoBar fades it
    // back to 0.
    levelSuccessOverlayGroup->node.SetActive(true);
    const Sequence intro =
        tween::Sequence(*this)
            .Append(tween::Fade(levelSuccessOverlayGroup, OverlayAlpha, 0.1f).Eased(Ease::Linear))
            .Append(tween::Scale(levelSuccessTokenRoot, 1.2f, 0.25f).Eased(Ease::OutBack).OnStart([this] {
                Soft();
                PlaySound(SoundName::TokenAppear);
                PlayParticles(tokenRootParticleImage);
            }))
            .Append(tween::Scale(levelSuccessTokenRoot, 1, 0.15f).Eased(Ease::InOutSine));
    if (withMultiplier) intro.Join(tween::Scale(levelSuccessMultiplierRoot, 1, 0.3f).Eased(Ease::OutBack));
    co_await intro;
}

// The number comes from the record and is not multiplied here. With 5 before doubling and 10
// gained, the token reads +5 now and +10 once the double reward has landed; with 0 before doubling
// it reads the gained count at once.
Routine ButtonQuestMainMenuUIController::MultiplierLandsOnToken(PendingAnimation pending, bool multiplierTakesPart,
                                                                Vec3 home) {
    // The token then counts what the win earned before doubling.
    const int beforeDoubling = pending.preDoubleGainedTokens > 0 ? pending.preDoubleGainedTokens : pending.gainedTokens;
    if (!multiplierTakesPart) {
        if (levelSuccessTokenText) levelSuccessTokenText->SetText(Plus(beforeDoubling));
        co_await Seconds(0.2f);
        co_return;
    }
    co_await BadgeLandsOnToken(levelSuccessMultiplierRoot);
    // Put back while hidden, since PrepareReplayBadges takes the present place as home in the next
    // replay.
    levelSuccessMultiplierRoot->SetLocalPosition(home);
    if (levelSuccessTokenText) levelSuccessTokenText->SetText(Plus(beforeDoubling));
    co_await Seconds(PunchSeconds);
}

Routine ButtonQuestMainMenuUIController::DoubleRewardLandsOnToken(PendingAnimation pending) {
    if (!pending.doubleRewardAppliedThisWin || !levelSuccessDoubleRoot || !levelSuccessTokenPlusAnchor) co_return;
    const Vec3 home = levelSuccessDoubleRoot->LocalPosition();
    levelSuccessDoubleRoot->SetLocalScale(0);
    levelSuccessDoubleRoot->SetActive(true);
    co_await tween::Sequence(*this)
        .Append(tween::Scale(levelSuccessDoubleRoot, 1.2f, 0.25f).Eased(Ease::OutBack).OnStart([] {
            Soft();
            PlaySound(SoundName::TokenAppear);
        }))
        .Append(tween::Scale(levelSuccessDoubleRoot, 1, 0.15f).Eased(Ease::InOutSine));
    co_await BadgeLandsOnToken(levelSuccessDoubleRoot);
    levelSuccessDoubleRoot->SetLocalPosition(home);
    if (levelSuccessTokenText) levelSuccessTokenText->SetText(Plus(pending.gainedTokens));
    co_await Seconds(PunchSeconds);
}

// The dimming is gone after 0.25 of the 0.45 seconds that the flight takes, so the token lands on
// an undimmed home screen. The token goes back to its place once it is hidden.
Routine ButtonQuestMainMenuUIController::TokenFliesIntoBar() {
    if (levelSuccessTokenRoot && mainTokenIcon && levelSuccessOverlayGroup) {
        const Vec3 home = levelSuccessTokenRoot->LocalPosition();
        co_await tween::Sequence(*this)
            .Append(tween::LocalJump(levelSuccessTokenRoot, TokenIconInBadgeSpace(), 120, 1, 0.45f)
                        .Eased(Ease::OutCubic)
                        .OnComplete([] {
                            Soft();
                            PlaySound(SoundName::TokenCollect);
                        }))
            .Join(tween::Scale(levelSuccessTokenRoot, 0.75f, 0.45f).Eased(Ease::InOutSine))
            .Join(tween::Fade(levelSuccessOverlayGroup, 0, 0.25f).Eased(Ease::Linear));
        levelSuccessTokenRoot->SetActive(false);
        levelSuccessTokenRoot->SetLocalPosition(home);
        levelSuccessOverlayGroup->node.SetActive(false);
    }
    if (mainTokenIcon) {
        PlayParticles(progressBarTokenParticleImage);
        tween::PunchScale(mainTokenIcon, Vec3(0.25f), 0.5f, 1, 0.5f);
        // Shorter than the icon's punch of 0.5 seconds, so the bar begins to fill while the icon
        // still bounces.
        co_await Seconds(0.1f);
    }
}

// Runs step by step for 0.45 seconds. From 3 to 7 of 10, half the time gives an eased 0.707, so
// the value is 3 + 4 x 0.707 = 5.83: the text reads 5/10 and the fill stands at 0.58. Counts
// outside 0 to the target are clamped.
Routine ButtonQuestMainMenuUIController::AnimateProgressBar(int fromTokens, int toTokens, int targetTokens) {
    if (!progressBarFillImage || !progressBarText) co_return;
    const int from = std::clamp(fromTokens, 0, std::max(targetTokens, 0));
    const int to = std::clamp(toTokens, 0, std::max(targetTokens, 0));
    const float divisor = float(std::max(1, targetTokens));
    int shown = -1;
    for (float elapsed = 0; elapsed < FillSeconds; elapsed += Time::Delta()) {
        const float value =
            std::lerp(float(from), float(to), Evaluate(Ease::OutSine, std::clamp(elapsed / FillSeconds, 0.0f, 1.0f)));
        if (const int whole = static_cast<int>(std::floor(value)); whole != shown) {
            shown = whole;
            progressBarText->SetText(fmt::format("{}/{}", whole, targetTokens));
        }
        progressBarFillImage->SetValueSilently(std::clamp(value / divisor, 0.0f, 1.0f));
        co_await NextStep();
    }
    // The loop ends before the last value is drawn, so it is written outright; this also covers a
    // step longer than the whole fill.
    progressBarText->SetText(fmt::format("{}/{}", to, targetTokens));
    progressBarFillImage->SetValueSilently(std::clamp(to / divisor, 0.0f, 1.0f));
}

Routine ButtonQuestMainMenuUIController::PlayRewardSequenceAndNewCardFill(PendingAnimation pending) {
    const Ref<ButtonQuestManager> manager = ButtonQuestManager::Instance();
    if (!manager || !buttonQuestRewardUI || pending.rewardAmount <= 0 || !progressBarRewardContainer) co_return;
    Node* icon = FirstLiveChild(*progressBarRewardContainer);
    if (!icon) co_return;

    const ButtonQuestManager::Card* card = manager->GetCardById(pending.previousCardId);
    int shownType = 0;
    int shownAmount = 0;
    ButtonQuestUtilities::ResolveDisplayReward(pending.rewardGoodType, pending.rewardAmount,
                                               card ? card->coinEquivalent : 0, shownType, shownAmount);
    // A fresh icon stands for the copy: a chest's does not copy.
    const Ref<Node> copy =
        card ? AddCardRewardIcon(*progressBarRewardContainer, *card, rewardIconSize, false, false) : nullptr;
    if (!copy) co_return;
    // Coins fly to the coin bar and Hr to the life bar; the rest go to the play button. A target
    // that the home screen lacks is replaced by the widget's own token.
    Ref<Node> target = shownType == static_cast<int>(GoodType::Coin1) ? coinBarTarget
                       : shownType == static_cast<int>(GoodType::Hr)  ? lifeBarTarget
                                                                      : playButtonTarget;
    if (!target) target = mainTokenIcon;

    // Held apart from the routine: a landing that gives up on the replay stops it while the screen is still up.
    const auto closed = std::make_shared<bool>(false);
    // The handler holds a share of the flag, so the flag stays valid if this routine is stopped
    // first.
    buttonQuestRewardUI->OnClosed.Subscribe(this, [closed] { *closed = true; });
    const std::string subtitle =
        pending.rewardGoodType == static_cast<int>(GoodType::DoubleReward) ? std::string(DoubleRewardSubtitle) : "";
    std::optional<std::vector<RewardModel>> chest;
    if (ButtonQuestUtilities::HasExtraRewards(card)) chest = ButtonQuestUtilities::BuildCardRewardModels(card);
    buttonQuestRewardUI->Show(*copy, *icon, target, shownType, shownAmount, subtitle, chest);
    // Destroyed after Show has been given it, so the call still finds a live icon.
    icon->Destroy();
    co_await Seconds(0.3f);

    // Meanwhile the next card comes in under the reward screen.
    if (const ButtonQuestManager::Card* next = manager->GetCardById(pending.newCardId)) {
        progressBarRewardContainer->DestroyChildren();
        if (const Ref<Node> fresh =
                AddCardRewardIcon(*progressBarRewardContainer, *next, rewardIconSize, false, false)) {
            fresh->SetLocalScale(0);
            co_await tween::Sequence(*this)
                .Append(tween::Scale(fresh, 1.25f, 0.5f).Eased(Ease::OutBack))
                .Append(tween::Scale(fresh, 1, 0.2f).Eased(Ease::OutBack));
        }
        // The next card starts at 0 and takes the count that the record gives it, out of its own
        // target, which is held at 1 or more.
        co_await AnimateProgressBar(0, pending.newCardCurrentTokenCount, std::max(1, next->targetTokenCount));
    }
    while (!*closed) co_await NextStep();
    // Dropped here, so that a later replay's handler does not come on top of this one.
    buttonQuestRewardUI->OnClosed.Unsubscribe(this);
    co_await Seconds(0.1f);
}

// Runs the bar through the cards after the first, which the caller has already filled. With cards
// 2 to 4 and two completed, card 3 fills to its target, as 2 < 2 + 2 - 1, and card 4 gets the
// record's count and ends the loop. With cards 2 to 3 and two completed, card 3 fills to its
// target and the loop ends because it is the last.
Routine ButtonQuestMainMenuUIController::PlayMultiRewardSequenceAndNewCardFill(PendingAnimation pending) {
    const Ref<ButtonQuestManager> manager = ButtonQuestManager::Instance();
    if (!manager || manager->CardCount() < 1) co_return;
    const int first = pending.previousCardId;
    const int last = pending.newCardId;
    // The ids serve as positions in the card list, so both must lie in it, and in rising order.
    if (first < 0 || first >= manager->CardCount() || last < first || last >= manager->CardCount()) co_return;
    int count = std::max(1, pending.completedCardCount);
    if (pending.completedCardCount <= 1 || last - first + 1 <= 1) {
        co_await PlayRewardSequenceAndNewCardFill(pending);
        co_return;
    }
    count = std::min(count, last - first + 1);
    for (int card = first; card < last && manager->GetCardById(card + 1);) {
        const int target = std::max(1, manager->GetCardById(card + 1)->targetTokenCount);
        const bool filledByThisWin = card < first + count - 1;
        const int to = filledByThisWin ? target : std::clamp(pending.newCardCurrentTokenCount, 0, target);
        co_await AnimateRewardIconSwapAndPop(card + 1);
        progressBarText->SetText(fmt::format("0/{}", target));
        progressBarFillImage->SetValueSilently(0);
        co_await AnimateProgressBar(0, to, target);
        if (!filledByThisWin) break;
        ++card;
    }
    co_await ShowMultipleRewardPopupForPending(pending);
}

Routine ButtonQuestMainMenuUIController::AnimateRewardIconSwapAndPop(int nextCard) {
    const Ref<ButtonQuestManager> manager = ButtonQuestManager::Instance();
    // Looked up before the fresh icon joins the same container: with no old icon, the search would
    // otherwise find the fresh one.
    const Ref<Node> old = FirstLiveChild(*progressBarRewardContainer);
    Ref<Node> fresh;
    const ButtonQuestManager::Card* card = manager ? manager->GetCardById(nextCard) : nullptr;
    if (card) {
        fresh = AddCardRewardIcon(*progressBarRewardContainer, *card, rewardIconSize, false, false);
        if (fresh) fresh->SetLocalScale(0);
    }
    // Times count from the start of the sequence: the old icon is gone at 0.35 seconds, while the
    // fresh one peaks at 0.25 and settles at 0.45.
    const Sequence swap = tween::Sequence(*this);
    if (old) {
        PlaySound(SoundName::MagicNeedleTap);
        Soft();
        const Ref<ui::CanvasGroup> fade = kit::Widget(*old);
        fade->alpha = 1;
        swap.Insert(0, tween::LocalMove(old, Axis::Y, old->LocalPosition().y + 120, 0.35f).Eased(Ease::OutCubic));
        swap.Insert(0, tween::Scale(old, 0, 0.35f).Eased(Ease::Linear));
        swap.Insert(0, tween::Fade(fade, 0, 0.35f).Eased(Ease::Linear).OnComplete([old] {
            if (old) old->Destroy();
        }));
    }
    if (fresh) {
        swap.Insert(0, tween::Scale(fresh, 1.25f, 0.25f).Eased(Ease::OutBack));
        swap.Insert(0.25f, tween::Scale(fresh, 1, 0.2f).Eased(Ease::OutBack));
    }
    co_await swap;
}

Routine ButtonQuestMainMenuUIController::ShowMultipleRewardPopupForPending(PendingAnimation pending) {
    const Ref<ButtonQuestManager> manager = ButtonQuestManager::Instance();
    if (!manager) co_return;
    const std::vector<ButtonQuestManager::PendingReward> range =
        manager->GetPendingRewardsForRange(pending.pendingRewardStartIndex, pending.pendingRewardCount);
    if (range.empty()) co_return;
    std::vector<RewardModel> shown;
    for (const auto& reward : range) {
        shown.push_back(
            ButtonQuestUtilities::BuildDisplayRewardModel(reward.goodType, reward.amount, reward.coinEquivalent));
    }
    // The display models are built before the claim, so the grid does not depend on what the claim
    // leaves in the list. Claiming before the grid opens means that the rewards do not hang on the
    // player's tap.
    manager->ClaimPendingRewardsNow();
    // The grid may outlive a replay that the landing stops.
    const auto completed = std::make_shared<bool>(false);
    RewardUIManager::Instance()->Show(GridRewardRequest("Button Quest Rewards", "Tap to Claim", shown),
                                      [completed] { *completed = true; });
    while (!*completed) co_await NextStep();
}

Routine ButtonQuestMainMenuUIController::PlayMultiplierBarSequence(int previousMultiplier, int newMultiplier) {
    if (!multiplierBar || !barLadder.currentMultiplierImage || !barLadder.multiplierTrack || !multiplierText ||
        newMultiplier <= previousMultiplier)
        co_return;
    multiplierBar->SetAnchoredX(BarHiddenX);
    multiplierBar->node.SetActive(true);
    // The marker is placed from the track's left end.
    const float middle = barLadder.multiplierTrack->Width() / 2;
    // On a track 680 wide the middle is 340, so the first step stands at 68 from the left end and
    // the last at 612.
    barLadder.currentMultiplierImage->SetAnchoredX(middle + MarkerXOf(previousMultiplier));
    const std::string from = fmt::format("x{}", previousMultiplier);
    multiplierText->SetText(from);
    if (barMultiplierText) barMultiplierText->SetText(from);
    co_await tween::AnchoredX(multiplierBar, BarShownX, BarSlideSeconds).Eased(Ease::OutCubic);
    const Ref<ui::Text> barText = barMultiplierText;
    // Made apart from the co_await: GCC 12 destroys the lambdas' captures twice inside a co_await expression.
    const Tween count =
        tween::Sequence(*this)
            .Append(tween::Int(*this, previousMultiplier, newMultiplier, BarCountSeconds,
                               [barText](int value) {
                                   if (barText) barText->SetText(fmt::format("x{}", value));
                               })
                        .Eased(Ease::OutCubic))
            .Join(tween::AnchoredX(barLadder.currentMultiplierImage, middle + MarkerXOf(newMultiplier), BarCountSeconds)
                      .Eased(Ease::OutCubic)
                      .OnStart([] { PlaySound(SoundName::MagicNeedleAppear); })
                      .OnComplete([barText] {
                          if (barText) tween::PunchScale(barText->node, Vec3(0.5f), PunchSeconds, 1, 0.5f);
                          PlaySound(SoundName::MagicNeedleTap);
                          Soft();
                      }));
    co_await count;
    // Both texts are set to the exact end value; the widget's own label has shown the old
    // multiplier up to here.
    const std::string to = fmt::format("x{}", newMultiplier);
    multiplierText->SetText(to);
    if (barMultiplierText) barMultiplierText->SetText(to);
    // Gives the number's punch time to end before the bar slides away.
    co_await Seconds(PunchSeconds);
    co_await tween::AnchoredX(multiplierBar, BarHiddenX, BarSlideSeconds).Eased(Ease::InCubic);
    multiplierBar->node.SetActive(false);
}

}  // namespace vintral
