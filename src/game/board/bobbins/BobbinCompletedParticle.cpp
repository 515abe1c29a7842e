/*
 * Builds the burst for a completed bobbin from four particle systems: snippets, stars, a ring and
 * a glow. It stays inactive until PlayParticleSystem, and afterwards goes back to ParticleManager.
 * SetYarnColor recolours the snippets alone; since a returned burst keeps its last colours, call
 * it before each playing.
 */
#include "game/board/bobbins/BobbinCompletedParticle.h"

#include "engine/render/ParticleSystem.h"
#include "game/foundation/materials/Palette.h"
#include "game/foundation/pool/ParticleManager.h"
#include "game/foundation/pool/PpParticleControl.h"

namespace vintral {
namespace {

ParticleSettings Snippets() {
    // No palette is given here, because SetYarnColor supplies it.
    return {.shape = ParticleShape::Confetti,
            .burst = 24,
            .lifetime = {0.5f, 0.85f},
            .speed = {4, 7},
            .size = {0.16f, 0.28f},
            .spin = 420,
            .coneAngle = 110,
            .gravity = {0, 0, -3},
            .drag = 4,
            .endScale = 0.6f};
}

ParticleSettings Stars() {
    // Without gravity the stars are slowed by drag alone, while the snippets are also pulled
    // towards negative z.
    return {.shape = ParticleShape::Star,
            .burst = 8,
            .lifetime = {0.45f, 0.7f},
            .speed = {3.5f, 6},
            .size = {0.24f, 0.42f},
            .coneAngle = 100,
            .gravity = {},
            .drag = 4,
            .palette = {colors::White, Color::Hex(0xffe27a), Color::Hex(0xffc93c)}};
}

/// One sprite that swells where it is.
ParticleSettings Flash(ParticleShape shape, float size, float endScale) {
    // Zero speed and radius keep the sprite in place. The ring, of size 0.5 with an end scale of
    // 3.6, swells to 1.8; the glow goes from 0.3 to 0.6.
    return {.shape = shape,
            .burst = 1,
            .lifetime = {0.3f},
            .speed = {0},
            .size = {size},
            .spin = 0,
            .radius = 0,
            .gravity = {},
            .endScale = endScale,
            .fadeOut = 0.8f};
}

}  // namespace

Ref<BobbinCompletedParticle> BobbinCompletedParticle::Build(Node& parent) {
    return Assemble<BobbinCompletedParticle>(parent, "BobbinCompletedParticle", [](auto& particle, Node& root) {
        particle.particleSystem = root.Add<ParticleSystem>(Snippets());
        root.AddChild("stars").Add<ParticleSystem>(Stars());
        root.AddChild("ring", {0, 0.5f, -0.29f}).Add<ParticleSystem>(Flash(ParticleShape::Ring, 0.5f, 3.6f));
        Node& glow = root.AddChild("glow", {0, 0.5f, -0.29f});
        glow.Add<PpParticleControl>(glow.Add<ParticleSystem>(Flash(ParticleShape::Glow, 0.3f, 2)));
        root.SetActive(false);
    });
}

void BobbinCompletedParticle::SetYarnColor(int bobbinId) {
    const Color yarn = Palette::Yarn(bobbinId);
    // Three shades of one yarn, so the snippets vary yet still match the bobbin.
    particleSystem->settings.palette = {yarn, yarn.Lighter(0.25f), yarn.Lighter(0.55f)};
}

void BobbinCompletedParticle::ReturnToSupply() {
    // The manager may already be gone; the burst then just stays hidden, as Disabled has switched
    // it off before this call.
    if (const auto supply = ParticleManager::Instance()) supply->AddBobbingCompletedParticle(this);
}

}  // namespace vintral
