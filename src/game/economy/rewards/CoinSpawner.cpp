/*
 * Runs a coin shower from a fixed set of icons that Build makes hidden and each shower uses again.
 * StartSpawning shows the rising amount and starts Spawn, which places and grows the coins one by
 * one and gives each its own Fly routine; Fly moves the coin over the frames and ends in Land,
 * which hides it. Because coins are reused, Spawn first clears tweens left on a coin, and
 * StopSpawning ends the routines before it shrinks the icons.
 */
#include "game/economy/rewards/CoinSpawner.h"

#include "engine/core/Random.h"
#include "engine/render/Animator.h"
#include "game/economy/rewards/RewardFlight.h"
#include "game/foundation/config/RemoteManager.h"
#include "game/foundation/sound/AudioManager.h"
#include "game/foundation/sound/HapticManager.h"
#include "game/kit/Kit.h"
#include "game/menus/effects/AnimateEarning.h"

namespace vintral {
namespace {

constexpr int CoinCount = 12;
constexpr float CoinSize = 120;
// The twelfth coin appears after 12 × 0.025 = 0.3 s and leaves at most 0.4 s later. That leaves
// 0.8 s of the 1.5 s, enough for 2400 units at the lowest speed; a longer way or a slower start
// breaks that limit.
constexpr float SecondsBetweenCoins = 0.025f;
constexpr float SpawnRadius = 170;
constexpr float MinSpeed = 3000;
constexpr float MaxSpeed = 3600;
constexpr float MinStartFlightDelay = 0.25f;
constexpr float MaxStartFlightDelay = 0.4f;
constexpr float ArrivalDistance = 0.1f;
constexpr float GrowSeconds = 0.15f;
constexpr float ShrinkSeconds = 0.1f;

}  // namespace

Ref<CoinSpawner> CoinSpawner::Build(Node& parent) {
    const kit::Widget root = kit::Box(parent, Vec2(CoinSize), "CoinSpawner").At(0, 0).Hidden();
    return AssembleOn<CoinSpawner>(kit::LiftTo(kit::Layer::FlyIns, root), [&](CoinSpawner& self, Node&) {
        for (int i = 0; i < CoinCount; ++i) self.coinPrefabs.push_back(kit::Icon(root, "coin", CoinSize).Hidden());
        self.startDelays.assign(CoinCount, SecondsBetweenCoins);
    });
}

void CoinSpawner::StartSpawning(int rewardAmount) {
    // In instant mode neither the amount nor a coin appears.
    if (const auto remote = RemoteManager::Instance(); remote && remote->instantModeEnabled) return;
    if (rewardAmount > 0) {
        Node& effects = kit::LayerRoot(kit::Layer::FlyIns);
        const Ref<AnimateEarning> coinEarningDisplay = AnimateEarning::Build(effects);
        kit::LiftTo(kit::Layer::Toasts, coinEarningDisplay);
        coinEarningDisplay->Show(rewardAmount, effects, node.Position());
    }
    StartRoutine(Spawn());
}

void CoinSpawner::StopSpawning() {
    // Ended first, or Spawn and Fly would go on showing and moving coins that are shrinking.
    StopAllRoutines();
    for (const Ref<Node>& coin : coinPrefabs) {
        tween::Kill(coin);
        tween::Scale(coin, 0, ShrinkSeconds).Eased(Ease::InOutSine).OnComplete([coin] { coin->SetActive(false); });
    }
}

Routine CoinSpawner::Spawn() {
    for (int i = 0; HasIndex(coinPrefabs, i) && HasIndex(startDelays, i); ++i) {
        co_await Seconds(startDelays[i]);
        const Ref<Node> coin = coinPrefabs[i];
        // A shrink begun by StopSpawning may still run here and would fight the growth below.
        tween::Kill(coin);
        coin->SetPosition(node.Position() + Vec3(Random::InsideUnitCircle() * SpawnRadius, 0));
        coin->SetLocalScale(0).SetActive(true);
        tween::Scale(coin, 1, GrowSeconds).Eased(Ease::OutBack);
        // The target's centre is read once, as the coin appears; a target that moves later is not
        // followed.
        StartRoutine(Fly(coin, targetPoint ? ui::RectOf(targetPoint).WorldCenter() : coin->Position()));
    }
}

Routine CoinSpawner::Fly(Ref<Node> coin, Vec3 end) {
    const float speed = Random::Range(MinSpeed, MaxSpeed);
    co_await Seconds(Random::Range(MinStartFlightDelay, MaxStartFlightDelay));

    const Vec3 start = coin->Position();
    const float journey = glm::distance(start, end);
    // With no target the journey is 0, so the loop is skipped and nothing is divided by zero. The
    // clamp to the journey keeps a long frame from carrying the coin past its end.
    for (float flown = 0; journey - flown > ArrivalDistance;) {
        co_await NextStep();
        flown = std::min(flown + speed * Time::Delta(), journey);
        coin->SetPosition(glm::mix(start, end, flown / journey));
    }
    Land(*coin);
}

void CoinSpawner::Land(Node& coin) {
    constexpr int Sparks = 3;
    RewardFlight::Sparkle(coin.Position(), Sparks);
    if (targetAnimator) targetAnimator->Play("CoinDestroyed");
    HapticManager::Instance()->PlaySoft();
    AudioManager::Instance()->PlaySound(SoundName::Coin);
    coin.SetActive(false);
}

}  // namespace vintral
