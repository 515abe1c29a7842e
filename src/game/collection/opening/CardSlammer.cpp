/*
 * Plays a slam as one sequence: the card lifts by `chargeOffset`, drops back, sets off the
 * particles if there are some, and shakes in scale before the callback runs.
 */
#include "game/collection/opening/CardSlammer.h"

namespace vintral::CollectionSystem {

void CardSlammer::SlamCard(Action onComplete) {
    if (_slamSequence) return;
    // Read after the check above: in the middle of a slam this would be a lifted position, and the
    // card would come to rest there.
    const Vec3 rest = node.LocalPosition();
    _slamSequence = tween::Sequence(this)
                        .Append(tween::LocalMove(node, rest + chargeOffset, chargeDuration).Eased(chargeEase))
                        .Append(tween::LocalMove(node, rest, slamDuration).Eased(slamEase))
                        .AppendCallback([this] {
                            if (impactParticles) impactParticles->Play();
                        })
                        .Append(tween::PunchScale(node, punchScale, punchDuration, punchVibrato, punchElasticity))
                        .OnComplete(std::move(onComplete));
}

}  // namespace vintral::CollectionSystem
