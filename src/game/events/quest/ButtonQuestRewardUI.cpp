/*
 * Plays the full-screen showing of one reward, from the icon on the widget's bar to its payment.
 * Show resets the panel and starts OpenSequence, which enables the full-screen button at its end;
 * the tap then starts CloseSequence, which picks one of four endings: chest, coins, pack or
 * flight. Each ending calls ClaimRewards once and comes to CloseImmediately, which hides the
 * screen and raises OnClosed. The endings share the reward image, which may be gone after a wait
 * and is therefore checked again before use.
 */
#include "game/events/quest/ButtonQuestRewardUI.h"

#include "engine/ui/Particles.h"
#include "game/collection/CollectionScreens.h"
#include "game/collection/GoodTypePackMapping.h"
#include "game/collection/opening/CardPackOpeningScreen.h"
#include "game/economy/rewards/CoinSpawner.h"
#include "game/economy/rewards/RewardUIManager.h"
#include "game/events/quest/ButtonQuestManager.h"
#include "game/foundation/sound/AudioManager.h"
#include "game/foundation/sound/HapticManager.h"
#include "game/menus/widgets/CoinBar.h"

namespace vintral {
namespace {

constexpr float OpenDelay = 0.1f;
constexpr float DimAlpha = 0.99f;
constexpr float TextPopSeconds = 0.2f;
constexpr float CoinCountDelay = 0.7f;
constexpr float CoinCountSeconds = 1;

/// `v` made of unit length: zero when it is about zero, and to the right when that leaves nothing.
Vec2 Direction(Vec2 v) {
    // Lengths up to this give (1, 0), so the division never meets zero; (3, 4) gives (0.6, 0.8).
    constexpr float Tiny = 1e-5f;
    const float length = glm::length(v);
    if (length <= Tiny) return {1, 0};
    return v / length;
}

Vec2 Flat(Vec3 v) {
    return {v.x, v.y};
}

}  // namespace

// Pays whatever the manager has queued, not the amount that this screen shows. Without a manager
// nothing is paid and the showing still runs to its end.
void ButtonQuestRewardUI::ClaimRewards() {
    if (const Ref<ButtonQuestManager> manager = ButtonQuestManager::Instance()) manager->ClaimPendingRewardsNow();
}

void ButtonQuestRewardUI::Show(Node& rewardObject, Node& from, Ref<Node> to, int goodType, int rewardAmount,
                               std::string subtitleText, std::optional<std::vector<RewardModel>> chestRewards) {
    _from = from;
    _to = std::move(to);
    _rewardImage = rewardObject;
    _goodType = goodType;
    _rewardAmount = rewardAmount;
    _chestRewards = std::move(chestRewards);
    rewardObject.SetParent(panelRoot, false);

    node.SetActive(true);
    blackScreen->node.SetActive(true);
    blackScreen->alpha = 0;
    panelGroup->alpha = 1;
    panelGroup->blocksInput = true;
    panelGroup->interactable = true;
    // The texts start at nothing because OpenSequence pops them up to full scale, also when the
    // screen is shown again.
    titleRoot->SetLocalScale(0);
    for (const auto& text : {descriptionText, tapText}) text->node.SetLocalScale(0);
    descriptionText->SetText(subtitleText);

    // The copy starts exactly over the icon on the widget's bar.
    // Icons draw their pictures at their own size: the copy is scaled, not resized.
    const Rect bounds = ui::RectOf(from).BoundsIn(*panelRoot);
    // At least 1, because scales are found by dividing by it. A picture 200 wide over an icon 100
    // wide starts at scale 0.5 and grows to 420 / 200 = 2.1 in the middle.
    _unscaledWidth = std::max(1.0f, ui::RectOf(rewardObject).Size().x);
    rewardObject.SetLocalPosition({bounds.Center(), 0});
    rewardObject.SetLocalScale(bounds.Width() / _unscaledWidth);
    rewardObject.SetActive(true);
    for (const auto& particles : particleImages) {
        if (particles) particles->SetActive(false);
    }

    // One tap closes the screen: handlers of an earlier showing are dropped, and the new one
    // removes itself before it starts CloseSequence, so a double tap can't start the closing
    // twice.
    fullScreenButton->onClick.Clear();
    fullScreenButton->onClick.Subscribe(this, [this] {
        fullScreenButton->onClick.Clear();
        StartRoutine(CloseSequence());
    });
    fullScreenButton->interactable = false;
    StartRoutine(OpenSequence());
}

// The fade and the jump are started without waiting for them, so the title pops about 0.5 s after
// Show, while the picture is still in the air. Only the last text's tween is awaited, and the
// button takes taps after it.
Routine ButtonQuestRewardUI::OpenSequence() {
    co_await Seconds(OpenDelay);
    HapticManager::Instance()->PlayMedium();
    AudioManager::Instance()->PlaySound(SoundName::WellDone);
    tween::Fade(blackScreen, DimAlpha, blackScreenFadeInDuration).Eased(Ease::Linear);
    if (_rewardImage) {
        tween::LocalJump(_rewardImage, centerAnchor->LocalPosition(), jumpInPower, 1, jumpInDur).Eased(jumpEaseIn);
        tween::Scale(_rewardImage, centerSize.x / _unscaledWidth, jumpInDur).Eased(Ease::OutSine);
    }
    co_await Seconds(0.4f);
    tween::Scale(titleRoot, 1, TextPopSeconds).Eased(scaleEaseIn);
    co_await NextStep();
    co_await Seconds(0.1f);
    tween::Scale(descriptionText->node, 1, TextPopSeconds).Eased(scaleEaseIn);
    co_await NextStep();
    co_await Seconds(0.1f);
    co_await tween::Scale(tapText->node, 1, TextPopSeconds).Eased(scaleEaseIn);
    fullScreenButton->interactable = true;
}

Routine ButtonQuestRewardUI::CloseSequence() {
    HapticManager::Instance()->PlaySoft();
    panelGroup->interactable = false;
    fullScreenButton->interactable = false;
    // Asked first, so a reward with chest contents opens as a chest even when its own good type is
    // coins or a pack.
    if (IsChestReward()) {
        co_await StartRoutine(ChestReveal());
        co_return;
    }
    tween::Fade(blackScreen, 0, 0.8f).Eased(Ease::Linear);
    tween::Scale(tapText->node, 0, 0.25f).Eased(scaleEaseOut);
    co_await Seconds(0.15f);
    tween::Scale(descriptionText->node, 0, 0.5f).Eased(scaleEaseOut);
    co_await Seconds(0.15f);
    tween::Scale(titleRoot, 0, 0.5f).Eased(scaleEaseOut);
    co_await Seconds(0.25f);
    // Coins with an amount of 0 don't count as a coin reward and go on to the tests below.
    if (IsCoinReward()) {
        co_await StartRoutine(CoinArrival());
    } else if (GoodTypePackMapping::IsPackGoodType(static_cast<GoodType>(_goodType))) {
        co_await StartRoutine(PackArrival());
    } else {
        co_await StartRoutine(FlightToTarget());
    }
}

Routine ButtonQuestRewardUI::CoinArrival() {
    if (_rewardImage) co_await tween::Scale(_rewardImage, 0, 0.4f).Eased(scaleEaseOut);
    // Paid before the coin effect, so the effect's length and a missing spawner have no say in the
    // payment.
    ClaimRewards();
    StartCoinAnimation(_rewardAmount);
    PunchTarget();
    HapticManager::Instance()->PlayHeavy();
    AudioManager::Instance()->PlaySound(SoundName::Combo);
    if (coinFxDuration > 0) co_await Seconds(coinFxDuration);
    StopCoinAnimation();
    co_await StartRoutine(FadeOut());
    CloseImmediately();
}

Routine ButtonQuestRewardUI::PackArrival() {
    ClaimRewards();
    if (_rewardImage) tween::Scale(_rewardImage, 0, 0.1f).Delayed(1);
    const auto screens = CollectionSystem::CollectionScreens::Instance();
    const Ref<CollectionSystem::CardPackOpeningScreen> packs = screens ? screens->packOpeningScreen : nullptr;
    // With no screen to open the pack on, the reward is already claimed and the showing just fades
    // out.
    if (!packs) {
        co_await StartRoutine(FadeOut());
        CloseImmediately();
        co_return;
    }
    // From here the closing belongs to the pack screen's callback: this routine ends right after
    // HandlePack, and OnClosed is raised when the callback runs.
    const Ref<ButtonQuestRewardUI> self = this;
    packs->HandlePack(
        {static_cast<GoodType>(_goodType), _rewardAmount, 0},
        [self] {
            if (!self) return;
            tween::Fade(self->panelGroup, 0, self->fadeOutDur).Eased(Ease::Linear);
            self->CloseImmediately();
        },
        _rewardImage);
}

Routine ButtonQuestRewardUI::FlightToTarget() {
    if (_rewardImage) {
        const Vec2 start = Flat(_rewardImage->LocalPosition());
        const Ref<ui::RectTransform> target = _to ? _to->Get<ui::RectTransform>() : nullptr;
        // Without a target this is `start` itself: the image draws back to the right and returns
        // to its place.
        const Vec2 end = GetImpactPositionOnTarget(target.Get(), *panelRoot, start, impactInset);
        const Vec2 direction = glm::length(start - end) <= 1e-5f ? Vec2(1, 0) : Direction(start - end);
        // The image first draws back, away from the target. From (0, 0) to (600, 0) it backs up to
        // (-120, 0), so the strike covers 720 and takes 0.25 s.
        const Vec2 windUp = start + direction * preImpactDistance;
        const float distance = glm::length(windUp - end);
        impactDuration = distance <= 400 ? 0.2f : distance <= 800 ? 0.25f : 0.3f;
        // Both factors apply to this one scale, not to each other: from 2.1 the image swells to
        // 2.415 and lands at 1.05.
        const float scale = _rewardImage->LocalScale().x;
        co_await tween::Sequence(*this)
            .Append(tween::LocalMove(_rewardImage, {windUp, 0}, preImpactDuration).Eased(Ease::OutQuad))
            .Join(tween::Scale(_rewardImage, scale * preImpactScaleMultiplier, preImpactDuration).Eased(Ease::OutSine))
            .Append(tween::LocalMove(_rewardImage, {end, 0}, impactDuration).Eased(Ease::InCubic))
            .Join(tween::Scale(_rewardImage, scale * impactScaleMultiplier, impactDuration).Eased(Ease::InCubic));
        if (_rewardImage) _rewardImage->Destroy();
    }
    PunchTarget();
    // Paid only now, so that the reward counts when the image has landed.
    ClaimRewards();
    HapticManager::Instance()->PlayHeavy();
    AudioManager::Instance()->PlaySound(SoundName::Combo);
    co_await StartRoutine(FadeOut());
    CloseImmediately();
}

Routine ButtonQuestRewardUI::ChestReveal() {
    HapticManager::Instance()->PlayHeavy();
    AudioManager::Instance()->PlaySound(SoundName::Combo);
    tween::Fade(blackScreen, 0, 0.25f).Eased(Ease::Linear);
    for (const Ref<Node>& text : {Ref<Node>(tapText->node), Ref<Node>(descriptionText->node), titleRoot}) {
        tween::Scale(text, 0, 0.12f).Eased(scaleEaseOut);
    }
    if (_rewardImage) {
        // Hung on the panel instead of the image, so the burst neither shrinks with the image nor
        // is destroyed with it.
        SpawnArriveParticle(_rewardImage, panelRoot);
        const float scale = _rewardImage->LocalScale().x;
        co_await tween::Sequence(*this)
            .Append(tween::Scale(_rewardImage, scale * 1.12f, 0.1f).Eased(Ease::OutQuad))
            .Append(tween::Scale(_rewardImage, 0, 0.18f).Eased(Ease::InBack));
        if (_rewardImage) _rewardImage->Destroy();
    }
    // Claimed before the grid opens, so the payment doesn't wait for the player to finish with it.
    ClaimRewards();
    *RewardUIManager::IsAutoTap = true;
    bool completed = false;
    const std::string header = titleText ? titleText->GetText() : std::string("Rewards");
    // CloseSequence comes here only when IsChestReward holds, so the list exists and has at least
    // one reward.
    RewardUIManager::Instance()->Show(GridRewardRequest(header, "Tap to Claim", *_chestRewards),
                                      [&completed] { completed = true; });
    tween::Fade(panelGroup, 0, fadeOutDur).Eased(Ease::Linear);
    while (!completed) co_await NextStep();
    CloseImmediately();
}

Routine ButtonQuestRewardUI::FadeOut() {
    co_await tween::Fade(panelGroup, 0, fadeOutDur).Eased(Ease::Linear);
}

// Destroys the image if an ending has left it. OnClosed comes last, so a listener finds the screen
// hidden and the image reference empty, and may call Show again.
void ButtonQuestRewardUI::CloseImmediately() {
    panelGroup->blocksInput = false;
    node.SetActive(false);
    if (_rewardImage) _rewardImage->Destroy();
    _rewardImage = nullptr;
    OnClosed.Raise();
}

void ButtonQuestRewardUI::PunchTarget() {
    if (_to) tween::PunchScale(_to, Vec3(punchAmount), punchDur, punchVibrato, punchElasticity);
}

void ButtonQuestRewardUI::StartCoinAnimation(int amount) {
    // Leaves before the bar is touched: without a spawner its text is neither lowered nor counted
    // up.
    if (!coinSpawner) return;
    HapticManager::Instance()->PlaySuccess();
    coinSpawner->node.SetActive(true);
    coinSpawner->StartSpawning(amount);
    if (!coinBar) return;
    coinBar->DecreaseCoinsTextForCoinAnimate(amount);
    // The count begins after 0.7 s and lasts 1 s, while the screen closes after about 1.6 s by
    // default. The callback therefore holds the bar and not this screen.
    const Ref<CoinBar> bar = coinBar;
    CallAfter(CoinCountDelay, [bar, amount] {
        if (bar) bar->TweenCoinsText(amount, CoinCountSeconds);
    });
}

void ButtonQuestRewardUI::StopCoinAnimation() {
    if (!coinSpawner) return;
    coinSpawner->StopSpawning();
    coinSpawner->node.SetActive(false);
}

void ButtonQuestRewardUI::TriggerCoinTweenIncrease(int amount) {
    if (coinBar) coinBar->TweenCoinsText(amount, CoinCountSeconds);
}

void ButtonQuestRewardUI::SpawnArriveParticleAtTarget() {
    SpawnArriveParticle(_to, nullptr);
}

// Puts a burst over `target`, under `parent` or, when that is null, under the target itself. As
// the last sibling it is drawn above the others there.
void ButtonQuestRewardUI::SpawnArriveParticle(Ref<Node> target, Ref<Node> parent) {
    if (!target) return;
    Node& under = parent ? *parent : *target;
    Node& burst = under.AddChild("arriveParticle");
    burst.Add<ui::RectTransform>();
    burst.SetPosition(target->Position());
    burst.SetLocalScale(1);
    if (arriveParticleMatchSize) ui::RectOf(burst).SetSize(ui::RectOf(*target).Size());
    burst.SetAsLastSibling();
    burst.Add<ui::Particles>(ui::ParticleStyle::Twinkle(Sprite::Named("sparkle"))).Play();
    // A lifetime of 0 or less removes the burst at once, so it works as an off switch.
    if (arriveParticleLifetime > 0) {
        burst.DestroyAfter(arriveParticleLifetime);
    } else {
        burst.Destroy();
    }
}

// `p` must be in the space of `parent`, as the bounds are. For a target 200 × 100 centred on (0,
// 0) and `p` at (300, 400), the direction is (0.6, 0.8); the sides are met after 166.7 and 62.5,
// the nearer wins, and an inset of 8 leaves 54.5, which is the point (32.7, 43.6).
Vec2 ButtonQuestRewardUI::GetImpactPositionOnTarget(const ui::RectTransform* target, NodeArg parent, Vec2 p,
                                                    float inset) {
    if (!target) return p;
    const Rect bounds = target->BoundsIn(parent);
    const Vec2 center = bounds.Center();
    const Vec2 half = bounds.Size() * 0.5f;
    const Vec2 d = glm::length(p - center) <= 1e-5f ? Vec2(1, 0) : Direction(p - center);
    constexpr float AboutZero = 1e-6f;
    // A ray along one axis never meets the sides parallel to it, hence infinity. The direction has
    // unit length, so at least one of the two distances is finite.
    const float alongX = std::abs(d.x) > AboutZero ? half.x / std::abs(d.x) : std::numeric_limits<float>::infinity();
    const float alongY = std::abs(d.y) > AboutZero ? half.y / std::abs(d.y) : std::numeric_limits<float>::infinity();
    // An inset larger than the distance to the edge stops at the centre instead of passing to the
    // far side.
    return center + d * std::max(0.0f, std::min(alongX, alongY) - inset);
}

}  // namespace vintral
