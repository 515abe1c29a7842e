/*
 * Works out the particles of a system anew in each frame from their number, the seed and the time
 * since the start, and stores none of them. Begin sets the clock, the emission time and the seed;
 * Submit picks the numbers that may still live, and SubmitParticle rolls their values and adds a
 * sprite to the draw list. Play, Stop and Clear act on the systems found from the node down, while
 * enabling and disabling touch this one alone.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Time.h"
#include "engine/render/DrawList.h"

namespace engine {
namespace {

/// The part of a life in which a particle grows to its size.
constexpr float GrowIn = 0.12f;

/// The same numbers for a particle in every frame, drawn without touching the game's generator.
class Dice {
public:
    Dice(uint32_t seed, uint32_t particle) : _state(seed * 0x9e3779b9u + particle * 0x85ebca6bu) {}

    float Next() {
        uint32_t x = _state += 0x6d2b79f5u;
        x = (x ^ x >> 16) * 0x7feb352du;
        x = (x ^ x >> 15) * 0x846ca68bu;
        return float(x >> 8) / float(1 << 24);
    }
    float Within(Spread spread) { return Lerp(spread.min, spread.max, Next()); }

    Vec3 InCone(float degrees) {
        // Even steps in the cosine, not in the angle, spread the directions evenly over the cap;
        // otherwise they would crowd round the axis.
        const float y = Lerp(1.0f, std::cos(Radians(degrees)), Next());
        const float around = Next() * 2 * Pi;
        const float out = std::sqrt(std::max(1 - y * y, 0.0f));
        return {out * std::cos(around), y, out * std::sin(around)};
    }

private:
    uint32_t _state;
};

}  // namespace

void ParticleSystem::Play() {
    for (const auto& system : node.GetAllInChildren<ParticleSystem>()) system->Begin();
}

void ParticleSystem::Stop() {
    for (const auto& system : node.GetAllInChildren<ParticleSystem>()) {
        // The smaller of the two ends an endless emission now, and keeps a later Stop from
        // stretching one that is already over.
        system->_emitsFor = std::min(system->_emitsFor, Time::Now() - system->_startTime);
    }
}

void ParticleSystem::Clear() {
    for (const auto& system : node.GetAllInChildren<ParticleSystem>()) system->_playing = false;
}

bool ParticleSystem::IsPlaying() const {
    return _playing && Time::Now() - _startTime < _emitsFor + settings.lifetime.max;
}

void ParticleSystem::OnEnable() {
    if (settings.playOnEnable) Begin();
}

void ParticleSystem::OnDisable() {
    _playing = false;
}

void ParticleSystem::Begin() {
    _playing = true;
    _startTime = Time::Now();
    _emitsFor = settings.rate <= 0 ? 0 : settings.looping ? INFINITY : settings.duration;
    // The position sets apart systems that begin in the same step.
    _seed = static_cast<uint32_t>(Time::StepCount() + RoundToInt(glm::dot(node.Position(), Vec3(7919, 613, 104729))));
}

void ParticleSystem::Submit(DrawList& list) const {
    if (!IsPlaying()) return;
    const double elapsed = Time::Now() - _startTime;
    for (int i = 0; i < settings.burst; ++i) SubmitParticle(list, i, float(elapsed));

    // Particle i is born at i / rate. With rate 10, a longest life of 0.8 and 2.05 seconds gone in
    // a loop, 13 to 20 are tried.
    const int oldest = std::max(CeilToInt((elapsed - settings.lifetime.max) * settings.rate), 0);
    const int emitted = CeilToInt(std::min(elapsed, _emitsFor) * settings.rate);
    for (int i = oldest; i < emitted; ++i) {
        SubmitParticle(list, settings.burst + i, float(elapsed - i / double(settings.rate)));
    }
}

void ParticleSystem::SubmitParticle(DrawList& list, uint32_t number, float age) const {
    Dice dice(_seed, number);
    const float life = age / dice.Within(settings.lifetime);
    // Written this way round, it also drops the NaN of a zero age over a zero lifetime.
    if (!(life < 1)) return;

    const Vec3 direction = dice.InCone(settings.coneAngle);
    // The integral of a speed that decays as exp(-drag * age). Without drag that formula would
    // divide by zero.
    const float travel = settings.drag > 0 ? (1 - std::exp(-settings.drag * age)) / settings.drag : age;
    const float start = settings.radius * std::sqrt(dice.Next());
    const float distance = start + dice.Within(settings.speed) * travel;
    const float scale = glm::length(Vec3(node.WorldMatrix()[0]));

    // Born at 0.3 of its size, a particle is full grown at life 0.7 * 0.12 = 0.084.
    const float growth = Clamp01(0.3f + life / GrowIn) * Lerp(1.0f, settings.endScale, life * life);
    const float half = dice.Within(settings.size) * growth * scale / 2;
    const float heading = dice.Next() * 2 * Pi;
    const float angle = heading + Radians(dice.Within({-settings.spin, settings.spin}) * age);
    const float flutter = settings.shape == ParticleShape::Confetti ? std::cos(heading + age * 11) : 1;

    Color color = settings.startColor;
    if (!settings.palette.empty()) color = color * settings.palette[number % settings.palette.size()];
    if (settings.fadeOut > 0) color.a *= Clamp01((1 - life) / settings.fadeOut);

    const View& view = list.CurrentView();
    list.AddParticle({
        .center = node.TransformPoint(direction * distance) + settings.gravity * (scale * age * age / 2),
        .shape = float(settings.shape),
        .halfX = (view.right * std::cos(angle) + view.up * std::sin(angle)) * half,
        .halfY = (view.up * std::cos(angle) - view.right * std::sin(angle)) * (half * flutter),
        .color = color,
    });
}

}  // namespace engine
