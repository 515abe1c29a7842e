/*
 * Passes each request on to the device's haptics only while hapticState is on, and drops it
 * otherwise.
 */
#include "game/foundation/sound/HapticManager.h"

#include "services/device/Haptics.h"

namespace vintral {
namespace {

using device::Haptics::Preset;

constexpr float ConstantAmplitude = 0.25f;
constexpr float ConstantFrequency = 0.5f;

// The one check of the flag for all presets, so a new preset method should go through here too.
void Play(const HapticManager& manager, Preset preset) {
    if (manager.hapticState) device::Haptics::Play(preset);
}

}  // namespace

void HapticManager::PlaySuccess() const {
    Play(*this, Preset::Success);
}

void HapticManager::PlayWarning() const {
    Play(*this, Preset::Warning);
}

void HapticManager::PlayFailure() const {
    Play(*this, Preset::Failure);
}

void HapticManager::PlayLight() const {
    Play(*this, Preset::LightImpact);
}

void HapticManager::PlaySoft() const {
    Play(*this, Preset::LightImpact);
}

void HapticManager::PlayMedium() const {
    Play(*this, Preset::MediumImpact);
}

void HapticManager::PlayHeavy() const {
    Play(*this, Preset::HeavyImpact);
}

void HapticManager::PlayRigid() const {
    Play(*this, Preset::RigidImpact);
}

void HapticManager::PlayConstant(float, float, float duration) const {
    if (hapticState) device::Haptics::PlayConstant(ConstantAmplitude, ConstantFrequency, duration);
}

}  // namespace vintral
