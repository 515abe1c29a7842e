/*
 * Gives a coin a small swell and a burst of sparkles every 4 seconds, the first one after 4
 * seconds.
 */
#include "game/menus/effects/ShinyCoin.h"

#include "engine/ui/Particles.h"
#include "game/kit/Kit.h"

namespace vintral {

Ref<ShinyCoin> ShinyCoin::AddTo(NodeArg coin) {
    return AssembleOn<ShinyCoin>(coin.node, [](ShinyCoin& shiny, Node& root) {
        ui::ParticleStyle sparkles = ui::ParticleStyle::Burst(Sprite::Named("sparkle"), 5);
        sparkles.size = {24, 44};
        sparkles.speed = {150, 300};
        shiny.burstParticle = kit::Group(root, "burstParticle")->Add<ui::Particles>(sparkles);
    });
}

void ShinyCoin::OnCreate() {
    constexpr float Interval = 4;
    CallRepeating(Interval, Interval, &ShinyCoin::Shine);
}

void ShinyCoin::Shine() {
    // The timer keeps running while the coin is inactive; those turns are just skipped.
    if (!node.IsActive()) return;
    // The punch follows the coin's own scale: at 0.5 it is 0.02.
    tween::PunchScale(node, node.LocalScale() * 0.04f, 1, 1, 1).Eased(Ease::OutSine);
    burstParticle->Play();
}

}  // namespace vintral
