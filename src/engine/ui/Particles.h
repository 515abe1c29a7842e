#pragma once

#include <vector>

#include "engine/render/paint/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

/// What a UI particle effect throws, and how. A Vec2 is a range from which each particle takes a value.
struct ParticleStyle {
    /// Each particle takes one of each. With no sprites they are scraps of paper.
    std::vector<Sprite> sprites;
    std::vector<Color> colors;
    /// Thrown at once by Play.
    int burst = 12;
    /// Thrown each second from Play until Stop.
    float rate = 0;
    Vec2 life{0.5f, 0.8f};
    Vec2 size{40, 80};
    Vec2 speed{300, 700};
    /// Degrees anticlockwise from the right.
    Vec2 direction{0, 360};
    Vec2 spin{-180, 180};
    float gravity = 0;
    /// How quickly speed is lost, per second.
    float drag = 3;
    /// They start anywhere in the rectangle, not at its middle.
    bool fromWholeRect = false;

    /// A burst of the picture outwards.
    static ParticleStyle Burst(Sprite sprite, int count = 12);
    /// The picture coming and going all over the rectangle.
    static ParticleStyle Twinkle(Sprite sprite, float perSecond = 5);
    /// Coloured paper shot upwards, fluttering down.
    static ParticleStyle Confetti(int count = 80);
};

/// Particles in the node's own space. They are looks only: they draw on none of the game's random numbers.
class Particles final : public Graphic {
public:
    explicit Particles(ParticleStyle style = {}, bool playOnEnable = false)
        : style(std::move(style)), playOnEnable(playOnEnable) {}

    ParticleStyle style;
    bool playOnEnable;

    void Play();
    /// Throws no more; those in the air live on.
    void Stop() { _emitting = false; }
    void Clear() { _particles.clear(); }
    bool IsPlaying() const { return _emitting || !_particles.empty(); }

    void Paint(Painter& painter) override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float angle, spin, size, life;
        float age = 0;
        Sprite sprite;
        Color color;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void Emit();
    float Between(Vec2 range);

    std::vector<Particle> _particles;
    bool _emitting = false;
    float _owed = 0;
    uint32_t _seed = 0;
};

}  // namespace engine::ui
