/*
 * Animates one reward cell: Open scales it in, and Close swaps it for a copy on the overlay and
 * chooses how that copy leaves. Nothing is timed here; the returned tween waits for the screen to
 * insert it into its own sequence. The copy destroys itself at the end of its flight, except for a
 * pack's, which is handed over.
 */
#include "game/economy/rewards/RewardAnimationComponent.h"

#include "game/collection/GoodTypePackMapping.h"
#include "game/economy/rewards/CoinSpawner.h"
#include "game/economy/rewards/RewardFlight.h"
#include "game/economy/rewards/RewardInventoryUtil.h"
#include "game/economy/rewards/RewardItemView.h"
#include "game/foundation/sound/AudioManager.h"
#include "game/foundation/sound/HapticManager.h"
#include "game/menus/targets/TargetTextEffectComponent.h"

namespace vintral {

using namespace RewardFlight;

Ref<RewardAnimationComponent> RewardAnimationComponent::Build(Node& parent, const AnimationConfig& config,
                                                              const RewardModel& model) {
    const Ref<RewardItemView> view = RewardItemView::Create(parent);
    if (!view->Build(model, config.glowEnabled)) {
        // Otherwise an empty cell would stay in the grid.
        view->node.Destroy();
        return {};
    }
    auto& cell = view->node.Add<RewardAnimationComponent>();
    cell.rewardItemView = view;
    cell._config = config;
    return cell;
}

Tween RewardAnimationComponent::Open(float duration) {
    return tween::Scale(rewardItemView, 1, duration).Eased(Ease::OutBack).OnStart([] {
        AudioManager::Instance()->PlaySound(SoundName::TokenAppear);
        HapticManager::Instance()->PlaySoft();
    });
}

// Called while the screen is still assembling its close sequence, so all cells vanish together and
// the copies wait for their slots. Coin1 with an amount of 0 is no shower and takes the plain
// flight.
RewardAnimationComponent::CloseAnimationResult RewardAnimationComponent::Close(bool resolvedPackPosition) {
    rewardItemView->Vanish();
    const Ref<Node> copy = rewardItemView->CreateOverlayCopy(_config.overlayRoot);
    if (!copy) return {};

    if (IsCoinReward(rewardItemView->GoodType, rewardItemView->Amount)) return {CoinFlyOut(*copy), {}};
    if (!GoodTypePackMapping::IsPackGoodType(rewardItemView->GoodType)) return {PlainFlyOut(*copy), {}};
    if (resolvedPackPosition) return {ShrinkAway(*copy), {}};
    return {{}, copy};
}

Tween RewardAnimationComponent::CoinFlyOut(Node& copy) {
    // Belongs to this component and not to the copy, which is gone after 0.4 s while the sequence
    // runs on to 1.5 s.
    const Sequence flight = tween::Sequence(this).Append(ShrinkAway(copy, 0.4f, Ease::InBack));
    const Target target = GetRewardFinalTarget(GoodType::Coin1);
    if (!target) return flight;

    const Ref<CoinSpawner> shower = CoinSpawner::Build(*_config.overlayRoot);
    // Position and amount are captured by value, so the callback needs neither the copy nor the
    // view.
    flight.InsertCallback(0, [shower, target, from = copy.Position(), amount = rewardItemView->Amount] {
        StartShower(*shower, from, target, amount);
        if (const auto counter = CounterOf(target)) counter->AnimateBy(amount, CoinFxDuration);
    });
    // This callback also stretches the sequence to the full shower, so the screen does not finish
    // before the coins have landed.
    return flight.InsertCallback(CoinFxDuration, [shower] { shower->node.Destroy(); });
}

Tween RewardAnimationComponent::PlainFlyOut(Node& copy) {
    const Target target = GetRewardFinalTarget(rewardItemView->GoodType);
    // The number changes only on arrival. For Hr the seconds held back by the lives display are
    // released here as well.
    return FlyTo(copy, target, [target, type = rewardItemView->GoodType, amount = rewardItemView->Amount] {
        if (const auto counter = CounterOf(target); counter && amount > 0) counter->AnimateBy(amount, CountUpDuration);
        if (type == GoodType::Hr) RewardInventoryUtil::RevealScheduledUnlimitedIncrement(amount);
    });
}

}  // namespace vintral
