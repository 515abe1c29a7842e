/*
 * Sways a link between two angles, and throws it off under gravity when its chain breaks.
 * StartMove begins the sway at most once; Disabled stops it before Explode detaches the link and
 * starts the flight, which ends by hiding the link.
 */
#include "game/mechanics/blockchain/ChainModel.h"

#include "engine/core/Random.h"
#include "game/foundation/sound/AudioManager.h"
#include "game/foundation/sound/HapticManager.h"
#include "game/mechanics/blockchain/BlockChainParent.h"

namespace vintral {
namespace {

constexpr float Gravity = 9.81f;
/// In radians a second.
constexpr float MaxSpin = 50;

/// A link has numbers of its own, so that its looks never change what the rules draw.
RandomGenerator GeneratorFor(const Node& link) {
    return RandomGenerator(RoundToInt(link.Position().x * 7919 + link.Position().z * 104729));
}

}  // namespace

void ChainModel::StartMove() {
    if (isMoving && !std::exchange(_isStartedMove, true)) StartRoutine(Sway());
}

Routine ChainModel::Sway() {
    RandomGenerator random = GeneratorFor(node);
    while (isMoving) {
        const float seconds = random.Range(0.78f, 1.2f);
        for (const auto angles : {&ChainModel::targetRot, &ChainModel::targetRotReverse}) {
            rotTween.Kill();
            rotTween = tween::LocalRotate(node, this->*angles, seconds).Eased(Ease::InOutSine);
            co_await Seconds(seconds);
        }
    }
}

void ChainModel::Disabled() {
    // The sway has to end first, or its next turn would start a new tween on a link that is
    // already flying.
    StopAllRoutines();
    Explode();
}

void ChainModel::Explode() {
    rotTween.Kill();
    AudioManager::Instance()->PlaySound(SoundName::BlockChainMechanic);
    HapticManager::Instance()->PlayHeavy();
    node.SetParent(nullptr);
    StartRoutine(Fly());
}

Routine ChainModel::Fly() {
    co_await NextStep();
    HapticManager::Instance()->PlayRigid();
    RandomGenerator random = GeneratorFor(node);
    const auto within = [&random](float bound) { return random.Range(-bound, bound); };
    const BlockChainParent& ring = *blockChainParent;
    // The default torqueForce of 60 is cut to 50 radians a second, then turned into degrees.
    const Vec3 spin = Normalized({within(1), within(1), within(1)}) * Degrees(std::min(ring.torqueForce, MaxSpin));
    Vec3 velocity{within(ring.horizontalForce), ring.upwardForce, within(ring.horizontalForce)};

    // The second test lets a link that starts at or below height 0 rise first: 5.5 upwards against
    // 9.81 lasts about 0.56 seconds.
    while (node.Position().y > 0 || velocity.y > 0) {
        velocity.y -= Gravity * Time::Delta();
        node.SetPosition(node.Position() + velocity * Time::Delta()).Rotate(spin * Time::Delta());
        co_await NextStep();
    }
    node.SetActive(false);
}

}  // namespace vintral
