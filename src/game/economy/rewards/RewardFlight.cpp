/*
 * Builds the tweens that carry a reward's icon to its target, and the effects of its arrival.
 * FlyTo winds up, dives to a point just inside the target's edge and ends with a punch and sparks;
 * StartShower aims and starts a CoinSpawner, whose coins use Sparkle when they land. FlyTo and
 * ShrinkAway destroy the copy they are given, so a caller must not touch it once the tween has
 * ended.
 */
#include "game/economy/rewards/RewardFlight.h"

#include "engine/ui/Particles.h"
#include "game/economy/rewards/CoinSpawner.h"
#include "game/foundation/sound/AudioManager.h"
#include "game/foundation/sound/HapticManager.h"
#include "game/kit/Kit.h"
#include "game/menus/targets/TargetRegistryComponent.h"

namespace vintral::RewardFlight {
namespace {

constexpr float PreImpactDistance = 120;
constexpr float PreImpactDuration = 0.25f;
constexpr float PreImpactScaleMultiplier = 1.15f;
constexpr float ImpactScaleMultiplier = 0.5f;
constexpr float ImpactInset = 8;
constexpr float PunchAmount = 0.18f;
constexpr float PunchDuration = 0.18f;
constexpr int ArrivalSparks = 14;
constexpr float ArriveParticleLifetime = 1;

// Normalizing a zero vector would divide by zero, so two points that coincide give a direction to
// the right.
Vec2 DirectionOrRight(Vec2 offset) {
    constexpr float Tiny = 0.00001f;
    return glm::length(offset) > Tiny ? glm::normalize(offset) : Vec2(1, 0);
}

// Haptic and sound come even without a target; only the punch needs one.
void Strike(Target target) {
    HapticManager::Instance()->PlayHeavy();
    AudioManager::Instance()->PlaySound(SoundName::Combo);
    if (!target) return;
    // Only an earlier punch is stopped: a bar that is sliding in must still arrive.
    Node& place = target->Target()->node;
    const std::string punchId = fmt::format("punch {}", place.Life().Id());
    tween::KillNamed(punchId);
    // The stopped punch may have left the node at any scale, and the next would start from there.
    place.SetLocalScale(1);
    tween::PunchScale(place, Vec3(PunchAmount), PunchDuration, 1, 0).Named(punchId);
}

}  // namespace

Target GetRewardFinalTarget(GoodType goodType) {
    const auto registry = TargetRegistryManager::Instance();
    return registry ? registry->GetTarget(goodType) : nullptr;
}

Ref<TargetTextEffectComponent> CounterOf(Target target) {
    return target ? target->TextEffect() : nullptr;
}

bool IsCoinReward(GoodType goodType, int amount) {
    return goodType == GoodType::Coin1 && amount > 0;
}

Tween FlyTo(Node& copy, Target target, Action onArrival) {
    // The sequence hangs on the parent because ShrinkAway destroys the copy before the appended
    // callback runs.
    if (!target) return tween::Sequence(*copy.Parent()).Append(ShrinkAway(copy)).AppendCallback(std::move(onArrival));

    const Vec2 from = copy.LocalPosition();
    const Vec2 impact = GetImpactPositionOnTarget(*target->Target(), *copy.Parent(), from, ImpactInset);
    // Backs 120 units away from the impact point first. From (0, 0) with the impact at (300, 0)
    // the copy draws back to (-120, 0), then covers 420 units in 0.25 s.
    const Vec2 windUp = from + DirectionOrRight(from - impact) * PreImpactDistance;
    const float seconds = GetImpactDurationByDistance(glm::distance(windUp, impact));
    // Both scales are worked out now from the copy's present scale, so it ends at 0.5 of that, not
    // at 0.5 of the enlarged 1.15.
    return tween::Sequence(copy)
        .Append(tween::LocalMove(copy, {windUp, 0}, PreImpactDuration).Eased(Ease::OutQuad))
        .Join(tween::Scale(copy, copy.LocalScale() * PreImpactScaleMultiplier, PreImpactDuration).Eased(Ease::OutSine))
        .Append(tween::LocalMove(copy, {impact, 0}, seconds).Eased(Ease::InCubic))
        .Join(tween::Scale(copy, copy.LocalScale() * ImpactScaleMultiplier, seconds).Eased(Ease::InCubic))
        .OnComplete([&copy, target, onArrival] {
            copy.Destroy();
            Strike(target);
            if (target) Sparkle(target->Target()->WorldCenter(), ArrivalSparks);
            onArrival();
        });
}

Tween ShrinkAway(Node& copy, float seconds, Ease ease) {
    return tween::Scale(copy, 0, seconds).Eased(ease).OnComplete([&copy] { copy.Destroy(); });
}

// Position and target are set before spawning, which reads both. The target is struck at once, as
// the shower starts, and not when the coins arrive.
void StartShower(CoinSpawner& shower, Vec3 from, Target target, int amount) {
    HapticManager::Instance()->PlaySuccess();
    shower.OverrideTargetPoint(target ? &target->Target()->node : nullptr);
    shower.node.SetPosition(from).SetActive(true);
    shower.StartSpawning(amount);
    Strike(target);
}

// Follows the direction until the nearer pair of edges is reached. For a 200 × 100 target centred
// on (0, 0) and fromPos (300, 400) the direction is (0.6, 0.8); the sides lie 166.7 away and the
// top 62.5, so 62.5 - 8 = 54.5 gives about (32.7, 43.6).
Vec2 GetImpactPositionOnTarget(const ui::RectTransform& target, Node& parent, Vec2 fromPos, float inset) {
    const Rect bounds = target.BoundsIn(parent);
    const Vec2 direction = DirectionOrRight(fromPos - bounds.Center());
    float toEdge = std::numeric_limits<float>::infinity();
    for (const int axis : {0, 1}) {
        // An axis with no movement never meets its edges. The direction has length 1, so at least
        // one axis counts and the infinity is replaced.
        if (direction[axis] != 0) toEdge = std::min(toEdge, bounds.Size()[axis] / 2 / std::abs(direction[axis]));
    }
    // In a target smaller than the inset the point stays at the centre instead of passing beyond
    // it.
    return bounds.Center() + direction * std::max(toEdge - inset, 0.0f);
}

// Limits belong to the shorter time: 400 takes 0.2 s, 401 takes 0.25 s, and above 800 it is 0.3 s.
float GetImpactDurationByDistance(float distanceToImpact) {
    if (distanceToImpact <= 400) return 0.2f;
    return distanceToImpact <= 800 ? 0.25f : 0.3f;
}

void Sparkle(Vec3 position, int sparks) {
    ui::ParticleStyle style = ui::ParticleStyle::Burst(Sprite::Named("sparkle"), sparks);
    style.colors = {colors::White, kit::Reward};
    Node& burst = kit::Box(kit::LayerRoot(kit::Layer::FlyIns), {}, "arriveParticle");
    burst.SetPosition(position).Add<ui::Particles>(std::move(style)).Play();
    burst.DestroyAfter(ArriveParticleLifetime);
}

}  // namespace vintral::RewardFlight
