#pragma once

#include "engine/ui/RectTransform.h"
#include "game/Game.h"
#include "game/economy/goods/GoodType.h"

namespace vintral {

class CoinSpawner;
class TargetRegistryComponentBase;
class TargetTextEffectComponent;

/// The movements with which a reward's icon leaves the screen for the place where that good lives.
namespace RewardFlight {

using Target = Ref<TargetRegistryComponentBase>;

/// The length of a coin shower, and the time in which a counter takes in any other good.
inline constexpr float CoinFxDuration = 1.5f;
inline constexpr float CountUpDuration = 0.4f;

Target GetRewardFinalTarget(GoodType goodType);
/// The target's number, if there is a target and it has one.
Ref<TargetTextEffectComponent> CounterOf(Target target);
/// Only the plain coin icon turns into a shower.
bool IsCoinReward(GoodType goodType, int amount);

/// Winds up, strikes the target and is destroyed. With no target it shrinks away. Either way `onArrival` runs.
Tween FlyTo(Node& copy, Target target, Action onArrival);
/// And is destroyed.
Tween ShrinkAway(Node& copy, float seconds = 0.2f, Ease ease = Ease::OutQuad);
void StartShower(CoinSpawner& shower, Vec3 from, Target target, int amount);

/// Just inside the target's edge, on the line from its middle to `fromPos`; all in the space of `parent`.
Vec2 GetImpactPositionOnTarget(const ui::RectTransform& target, Node& parent, Vec2 fromPos, float inset);
float GetImpactDurationByDistance(float distanceToImpact);
/// A burst at that place on the canvas.
void Sparkle(Vec3 position, int sparks);

}  // namespace RewardFlight
}  // namespace vintral
