#pragma once

#include "engine/ui/Particles.h"
#include "game/Game.h"

namespace vintral::CollectionSystem {

/// Lifts a card and slams it down.
class CardSlammer final : public Component {
public:
    /// Ignored while a slam is running.
    void SlamCard(Action onComplete = {});

    Vec3 chargeOffset{0, 0, -0.5f};
    float chargeDuration = 0.18f;
    Ease chargeEase = Ease::OutSine;
    float slamDuration = 0.07f;
    Ease slamEase = Ease::InCubic;
    Vec3 punchScale{0.15f, 0.15f, 0};
    float punchDuration = 0.3f;
    int punchVibrato = 6;
    float punchElasticity = 0.8f;
    Ref<ui::Particles> impactParticles;

private:
    Tween _slamSequence;
};

}  // namespace vintral::CollectionSystem
