/*
 * Builds the effect from two particle systems, with the sparkles on a child node of the dust.
 * Build leaves the root inactive, so nothing shows until it is activated, and ReturnToSupply hands
 * the particle to ParticleManager.
 */
#include "game/board/bobbins/QuestionParticle.h"

#include "engine/render/ParticleSystem.h"
#include "game/foundation/pool/ParticleManager.h"

namespace vintral {
namespace {

ParticleSettings Dust() {
    return {.shape = ParticleShape::Puff,
            .burst = 9,
            .lifetime = {0.3f, 0.5f},
            .speed = {1.6f, 2.6f},
            .size = {0.3f, 0.46f},
            .spin = 60,
            .radius = 0.2f,
            .coneAngle = 95,
            .gravity = {},
            .drag = 5,
            .palette = {colors::White, Color::Hex(0xe6e0f5)}};
}

// Radius and coneAngle are left out here, so they keep the defaults of ParticleSettings.
ParticleSettings Sparkles() {
    return {.shape = ParticleShape::Sparkle,
            .burst = 5,
            .lifetime = {0.4f, 0.65f},
            .speed = {1.5f, 3},
            .size = {0.25f, 0.4f},
            .spin = 90,
            .gravity = {},
            .drag = 3,
            .palette = {Color::Hex(0xffe27a)}};
}

}  // namespace

Ref<QuestionParticle> QuestionParticle::Build(Node& parent) {
    return Assemble<QuestionParticle>(parent, "QuestionParticle", [](QuestionParticle& particle, Node& root) {
        Node& lid = root.AddChild("dust", {0, 0.8f, -0.1f});
        // Only the dust is kept in particleSystem; the sparkles are reached through its node.
        particle.particleSystem = lid.Add<ParticleSystem>(Dust());
        lid.AddChild("sparkles").Add<ParticleSystem>(Sparkles());
        root.SetActive(false);
    });
}

void QuestionParticle::ReturnToSupply() {
    ParticleManager::Instance()->AddQuestionParticle(this);
}

}  // namespace vintral
