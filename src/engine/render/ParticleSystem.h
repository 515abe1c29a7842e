#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Drawable.h"

namespace engine {

enum class ParticleShape : uint8_t { Dot, Glow, Puff, Sparkle, Star, Confetti, Shard, Ring };

/// Each particle draws its own value between the two.
struct Spread {
    float min = 0;
    float max = min;
};

struct ParticleSettings {
    ParticleShape shape = ParticleShape::Dot;
    /// Particles at the moment of Play, and for each second of `duration` after it.
    int burst = 12;
    float rate = 0;
    float duration = 1;
    /// Emits at `rate` until stopped.
    bool looping = false;
    bool playOnEnable = false;

    Spread lifetime{0.5f, 0.8f};
    Spread speed{1.5f, 3};
    Spread size{0.12f, 0.24f};
    /// Degrees a second, either way round.
    float spin = 180;
    /// They start within `radius` of the node and leave within `coneAngle` of its y axis; 180 is every way.
    float radius = 0.1f;
    float coneAngle = 80;
    /// In world space.
    Vec3 gravity{0, -4, 0};
    /// How quickly the starting speed is lost.
    float drag = 2;
    /// The size at death, as a factor.
    float endScale = 0.3f;
    /// The last part of a life, in which it fades.
    float fadeOut = 0.35f;

    /// Each particle takes one of these, times `startColor`.
    std::vector<Color> palette{colors::White};
    Color startColor;
};

/// Small sprites thrown from its node, facing the camera. They move and scale with the node. A particle's place is
/// worked out from its age when it is drawn, so a system costs nothing in a step.
class ParticleSystem final : public Drawable {
public:
    static constexpr bool Copyable = true;

    explicit ParticleSystem(ParticleSettings settings = {}) : settings(std::move(settings)) {}

    ParticleSettings settings;

    /// From the beginning. It also plays the systems on the nodes below, as do Stop and Clear.
    void Play();
    /// Emits no more; the living particles finish.
    void Stop();
    void Clear();
    /// Emitting, or particles may still live.
    bool IsPlaying() const;

    void Submit(DrawList& list) const override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Begin();
    void SubmitParticle(DrawList& list, uint32_t number, float age) const;

    bool _playing = false;
    double _startTime = 0;
    /// Seconds after the start at which emission ends.
    double _emitsFor = 0;
    uint32_t _seed = 0;
};

}  // namespace engine
