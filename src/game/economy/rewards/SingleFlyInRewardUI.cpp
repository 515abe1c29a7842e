/*
 * Shows one good that jumps from a given place to the middle of the screen, then sends it on when
 * the screen closes. Open builds the real cell at scale zero and an overlay copy of its icon; the
 * copy does the jump and the cell takes over when it lands. Closing reverses the roles: the cell
 * vanishes and a fresh copy leaves as a coin shower, a pack to open or a plain flight, chosen by
 * the type of good.
 */
#include "game/economy/rewards/SingleFlyInRewardUI.h"

#include "game/collection/CollectionScreens.h"
#include "game/collection/GoodTypePackMapping.h"
#include "game/collection/opening/CardPackOpeningScreen.h"
#include "game/economy/rewards/CoinSpawner.h"
#include "game/economy/rewards/RewardFlight.h"
#include "game/economy/rewards/RewardInventoryUtil.h"
#include "game/economy/rewards/RewardItemView.h"
#include "game/foundation/sound/AudioManager.h"
#include "game/foundation/sound/HapticManager.h"
#include "game/menus/targets/TargetTextEffectComponent.h"

namespace vintral {
namespace {

using namespace RewardFlight;

constexpr float BackdropAlpha = 0.99f;
constexpr float BlackFadeOutDuration = 0.8f;
constexpr float JumpDuration = 1;
constexpr float JumpPower = 300;
constexpr float TitleAt = 0.4f;
constexpr float FlightAt = 0.4f;

}  // namespace

void SingleFlyInRewardUI::Open(const SingleFlyInRewardRequest& request, Action onComplete) {
    // Nothing is shown for an amount of zero or while the screen is open, but the caller's
    // callback still runs.
    if (request.Reward.Amount == 0 || IsOpen()) {
        if (onComplete) onComplete();
        return;
    }
    _reward = RewardInventoryUtil::FallbackToCoinsIfInvalid(request.Reward);
    Begin(request, {_reward}, std::move(onComplete));
    // The cell must be built and fitted before the overlay step, which copies the icon at its
    // final place and scale.
    BuildReward();
    HandleOverlayCopy(request);
}

void SingleFlyInRewardUI::BuildReward() {
    _item = RewardItemView::Create(*rewardsGridContent);
    // The later tests of _item rely on the handle reading as empty once its node is destroyed.
    if (!_item->Build(_reward, true)) _item->node.DestroyNow();
    FitGrid(1);
}

void SingleFlyInRewardUI::HandleOverlayCopy(const SingleFlyInRewardRequest& request) {
    _overlayCopy =
        _item ? _item->CreateOverlayCopy(request.OverlayParent ? request.OverlayParent : overlayRoot) : nullptr;
    if (!_overlayCopy) return;
    // The copy is made at its goal, so the goal is read from it before it is moved to the start.
    // One cell gives the grid a scale of 2, so a multiplier of 0.5 starts the copy at 1 and it
    // grows to 2.
    _toPosition = _overlayCopy->Position();
    _toScale = _overlayCopy->LocalScale();
    _overlayCopy->SetPosition(request.FromPosition).SetLocalScale(_toScale * request.FromSizeMultiplier);
}

void SingleFlyInRewardUI::PlayOpenSequence(Sequence sequence) {
    sequence.Insert(0, FadeBackdrop(BackdropAlpha, BlackFadeInDuration));
    if (_overlayCopy) {
        tween::Scale(_overlayCopy, _toScale, JumpDuration).Eased(Ease::OutSine);
        tween::Jump(_overlayCopy, _toPosition, JumpPower, 1, JumpDuration)
            .Eased(Ease::OutCubic)
            .OnComplete([copy = _overlayCopy] { copy->Destroy(); });
    }
    // The cell appears at the second when the copy lands and is destroyed, so the two look like
    // one icon. With no copy to wait for, it appears at once.
    sequence.InsertCallback(_overlayCopy ? JumpDuration : 0, [this] {
        if (_item) _item->node.SetLocalScale(1);
        AudioManager::Instance()->PlaySound(SoundName::TokenAppear);
        HapticManager::Instance()->PlaySoft();
    });
    sequence.Insert(TitleAt, PopIn(titleRoot));
    sequence.Insert(TitleAt + ElementPopDuration + ElementStagger, PopIn(tapRoot));
}

void SingleFlyInRewardUI::PlayCloseSequence(Sequence sequence) {
    sequence.Insert(0, FadeBackdrop(0, BlackFadeOutDuration));
    sequence.OnComplete([this] { CloseInternal(); });
    // With no cell there is nothing to send off, and the screen closes after the fade alone.
    if (!_item) return;

    // The cell goes and its copy takes its place in the same step, so the icon does not seem to
    // blink.
    _item->Vanish();
    Node& copy = *_item->CreateOverlayCopy(overlayRoot);
    if (IsCoinReward(_reward.GoodType, _reward.Amount)) {
        AddCoinFlight(sequence, copy);
    } else if (GoodTypePackMapping::IsPackGoodType(_reward.GoodType)) {
        sequence.Insert(FlightAt, ShrinkAway(copy, 0.1f).Delayed(1));
        // A pack passes the closing on: the opening screen gets CloseInternal as its callback.
        // Without CollectionScreens this screen closes by itself.
        sequence.OnComplete([this] {
            const auto screens = CollectionSystem::CollectionScreens::Instance();
            if (!screens) return CloseInternal();
            screens->packOpeningScreen->HandlePack(
                _reward, [this] { CloseInternal(); }, _item->node);
        });
    } else {
        AddPlainFlight(sequence, copy);
    }
}

void SingleFlyInRewardUI::AddCoinFlight(Sequence sequence, Node& copy) {
    // The start position is taken by value now, because the copy is already on its way out when
    // the shower begins.
    sequence.InsertCallback(FlightAt, [this, from = copy.Position()] { StartCoinAnimation(from); });
    sequence.InsertCallback(FlightAt + CoinFxDuration, [this] { StopCoinAnimation(); });
    ShrinkAway(copy, FlightAt, Ease::InBack);
}

void SingleFlyInRewardUI::StartCoinAnimation(Vec3 from) {
    const Target target = GetRewardFinalTarget(GoodType::Coin1);
    StartShower(*coinSpawner, from, target, _reward.Amount);
    // The shower starts 0.4 s into the closing and the count 0.4 s after that. The count lasts
    // CoinFxDuration less 0.4, so it ends just when StopCoinAnimation is due, at 0.4 plus
    // CoinFxDuration.
    CallAfter(FlightAt, [target] {
        const int balance = RewardInventoryUtil::GetInventoryValue(GoodType::Coin1);
        const auto counter = CounterOf(target);
        if (counter && balance > 0) counter->AnimateTo(balance, CoinFxDuration - FlightAt);
    });
}

void SingleFlyInRewardUI::StopCoinAnimation() {
    coinSpawner->StopSpawning();
    coinSpawner->node.SetActive(false);
}

void SingleFlyInRewardUI::AddPlainFlight(Sequence sequence, Node& copy) {
    const Target target = GetRewardFinalTarget(_reward.GoodType);
    // It captures values and not the screen, so the arrival does not depend on the screen's state.
    const auto onArrival = [target, type = _reward.GoodType] {
        // The counter runs to the total in the inventory, not by the amount shown, so the grant
        // must be in by the time of arrival.
        const int finalValue = RewardInventoryUtil::GetInventoryValue(type);
        const auto counter = CounterOf(target);
        if (counter && finalValue > 0) counter->AnimateTo(finalValue, CountUpDuration);
        if (type == GoodType::Hr) RewardInventoryUtil::TryRevealScheduledUnlimited();
    };
    sequence.Insert(FlightAt, FlyTo(copy, target, onArrival));
}

}  // namespace vintral
