#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class Painter;
}

namespace engine::ui {

/// Changes how its node and everything below it are drawn, while it is enabled.
class Effect : public Component {
public:
    static constexpr bool Copyable = true;

    /// The painter has the node's transform.
    virtual void Apply(Painter& painter) const = 0;
};

/// Drains the colour.
class GreyFilter final : public Effect {
public:
    float amount = 1;

    void Apply(Painter& painter) const override;
};

/// A halo round the pictures.
class Glow final : public Effect {
public:
    Color color = Color::Hex(0xfff2a8);
    float radius = 24;

    void Apply(Painter& painter) const override;
};

/// A band of light that sweeps over the node's rectangle, in real time.
class Shine final : public Effect {
public:
    /// A looping shine starts whenever it is enabled; any other waits for Play.
    bool loop = true;
    float seconds = 0.9f;
    float pauseSeconds = 2.2f;
    /// As a share of the way across.
    float width = 0.16f;
    float strength = 0.55f;

    void Play();
    void Stop() { _startTime = Stopped; }
    void Apply(Painter& painter) const override;

private:
    static constexpr double Stopped = -1;

    void OnEnable() override;

    double _startTime = Stopped;
};

}  // namespace engine::ui
