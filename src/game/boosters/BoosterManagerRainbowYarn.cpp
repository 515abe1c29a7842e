#include "game/boosters/BoosterManager.h"

namespace vintral {

void BoosterManager::WatchRainbowYarn() {
    // TODO(boosters): RainbowYarnBoosterRemoteControl once RainbowYarnManager is initialised.
}

void BoosterManager::OpenOrCloseRainbowYarnMeter(bool /*isOpen*/) {
    // TODO(boosters): when _rainbowYarnIsActive, Open or Close of rainbowYarnBoosterInGameUi.
}

// TODO(boosters): the other rainbow-yarn hooks that BoosterManager.h declares.

}  // namespace vintral
