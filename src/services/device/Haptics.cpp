/*
 * Records vibrations in one shared list, which both play functions add to and Recent returns by
 * reference.
 */
#include "services/device/Haptics.h"

#include "engine/core/Static.h"

namespace device::Haptics {
namespace {

constexpr size_t MostKept = 64;
engine::Static<std::vector<Vibration>> recent;

void Record(const Vibration& vibration) {
    // Makes room first, so the 65th vibration pushes out the first.
    if (recent->size() == MostKept) recent->erase(recent->begin());
    recent->push_back(vibration);
}

}  // namespace

void Play(Preset preset) {
    Record({preset});
}

void PlayConstant(float amplitude, float frequency, float seconds) {
    Record({std::nullopt, amplitude, frequency, seconds});
}

const std::vector<Vibration>& Recent() {
    return *recent;
}

}  // namespace device::Haptics
