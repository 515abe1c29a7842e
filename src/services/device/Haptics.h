#pragma once

#include <optional>
#include <vector>

/// The vibration motor. A desktop has none, so vibrations are only recorded.
namespace device::Haptics {

enum class Preset {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact
};

struct Vibration {
    /// Nothing for a constant vibration.
    std::optional<Preset> preset;
    float amplitude = 0;
    float frequency = 0;
    float seconds = 0;

    bool operator==(const Vibration&) const = default;
};

void Play(Preset preset);
void PlayConstant(float amplitude, float frequency, float seconds);

/// The latest vibrations, oldest first.
const std::vector<Vibration>& Recent();

}  // namespace device::Haptics
