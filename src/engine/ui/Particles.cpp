/*
 * Throws and moves short-lived particles and draws them in the node's space. Play throws the burst
 * and turns on the steady flow; OnUpdate throws what the rate owes, moves them all and drops those
 * whose life is over; Paint derives the size from the age and changes no particle. Time is
 * unscaled, so slowing the game does not slow the effect.
 */
#include "engine/ui/Particles.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Lists.h"
#include "engine/core/Time.h"
#include "engine/render/paint/Painter.h"

namespace engine::ui {
namespace {

/// The shares of its life in which a particle grows in and dwindles away.
constexpr float GrowShare = 0.15f, DwindleShare = 0.45f;
constexpr float PaperAspect = 0.6f;
constexpr float FluttersPerTurn = 2.5f;

}  // namespace

ParticleStyle ParticleStyle::Burst(Sprite sprite, int count) {
    return {.sprites = {sprite}, .burst = count};
}

ParticleStyle ParticleStyle::Twinkle(Sprite sprite, float perSecond) {
    return {.sprites = {sprite},
            .burst = 1,
            .rate = perSecond,
            .life = {0.6f, 1.1f},
            .size = {36, 84},
            .speed = {0, 30},
            .spin = {-60, 60},
            .fromWholeRect = true};
}

// Headings of 62 to 118 degrees lie either side of straight up. Drag and gravity balance at a fall
// of about 1300 / 2.2, or 590 units a second.
ParticleStyle ParticleStyle::Confetti(int count) {
    return {.colors = {Color::Hex(0xee4b4b), Color::Hex(0xffc93c), Color::Hex(0x4cc463), Color::Hex(0x3d8bf2),
                       Color::Hex(0xf76fa8), Color::Hex(0xa678ff)},
            .burst = count,
            .life = {2.2f, 3.4f},
            .size = {28, 48},
            .speed = {900, 3400},
            .direction = {62, 118},
            .spin = {-320, 320},
            .gravity = 1300,
            .drag = 2.2f};
}

void Particles::OnEnable() {
    if (playOnEnable) Play();
}

void Particles::OnDisable() {
    Clear();
}

void Particles::Play() {
    _emitting = style.rate > 0;
    for (int i = 0; i < style.burst; ++i) Emit();
}

float Particles::Between(Vec2 range) {
    // Seeded from its place, so that neighbours differ and every run looks the same.
    if (_seed == 0) _seed = uint32_t(RoundToInt(glm::dot(node.Position(), Vec3(73, 151, 1)))) | 1;
    _seed = _seed * 1664525 + 1013904223;
    return Lerp(range.x, range.y, float(_seed >> 8) / float(1 << 24));
}

void Particles::Emit() {
    const auto oneOf = [this]<class T>(const std::vector<T>& choices) {
        // The remainder keeps the index in range should Lerp round up to the count itself.
        return choices.empty() ? T() : choices[size_t(Between({0, Count(choices)})) % choices.size()];
    };
    const Rect area = LocalRect();
    const float heading = Radians(Between(style.direction));
    // Braces evaluate in order, so the random draws come in a fixed sequence; moving or adding one
    // changes the look of what follows.
    _particles.push_back({
        .position = style.fromWholeRect ? Vec2{Between({area.min.x, area.max.x}), Between({area.min.y, area.max.y})}
                                        : area.Center(),
        .velocity = Vec2(std::cos(heading), std::sin(heading)) * Between(style.speed),
        .angle = style.spin == Vec2(0) ? 0 : Between({0, 360}),
        .spin = Between(style.spin),
        .size = Between(style.size),
        .life = Between(style.life),
        .sprite = oneOf(style.sprites),
        .color = oneOf(style.colors),
    });
}

void Particles::OnUpdate() {
    if (!IsPlaying()) return;
    const float delta = Time::UnscaledDelta();
    if (_emitting) {
        // The fraction is carried over: at 5 a second and steps of 0.125 s, the first step owes
        // 0.625 and throws none, the second owes 1.25, throws one and keeps 0.25.
        for (_owed += style.rate * delta; _owed >= 1; --_owed) Emit();
    }
    // Exponential, so that drag does not depend on the frame rate: at 3 per second, 0.1 s keeps 74
    // per cent in one step or in two.
    const float speedKept = std::exp(-style.drag * delta);
    for (Particle& particle : _particles) {
        particle.velocity = particle.velocity * speedKept - Vec2(0, style.gravity * delta);
        particle.position += particle.velocity * delta;
        particle.angle += particle.spin * delta;
        particle.age += delta;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.life; });
}

void Particles::Paint(Painter& painter) {
    const Painter::Scope scope(painter);
    for (const Particle& particle : _particles) {
        const float spent = particle.age / particle.life;
        const float presence = std::min(InverseLerp(0, GrowShare, spent), InverseLerp(1, 1 - DwindleShare, spent));
        // At 7.5 per cent of its life presence is 0.5, which eases to 0.75 of full size; the
        // division by 2 makes it a half extent.
        const Vec2 half(particle.size * presence * (2 - presence) / 2);
        const Mat4 placed = glm::translate(node.WorldMatrix(), Vec3(particle.position, 0));
        painter.SetTransform(glm::rotate(placed, Radians(particle.angle), Vec3(0, 0, 1)));
        if (particle.sprite) {
            painter.DrawSprite(particle.sprite, particle.sprite.FittedIn({-half, half}), particle.color * color);
        } else {
            // Narrowing by the cosine looks like turning over: at 36 degrees the factor is cos 90,
            // edge on, and at 72 the scrap is at full width again.
            const Vec2 scrap = half * Vec2(std::abs(std::cos(Radians(particle.angle) * FluttersPerTurn)), PaperAspect);
            painter.DrawShape({-scrap, scrap}, {.fill = particle.color, .radius = half.x / 5}, color);
        }
    }
}

}  // namespace engine::ui
