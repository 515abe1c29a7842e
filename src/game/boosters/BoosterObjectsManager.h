#pragma once

#include "game/foundation/Singleton.h"

namespace engine {
class WorldGraphic;
}

namespace vintral {

class RainbowYarnBooster;
class ScissorObject;

/// What the boosters show on the board itself.
class BoosterObjectsManager final : public Singleton<BoosterObjectsManager> {
public:
    static Ref<BoosterObjectsManager> Build(Node& parent);

    /// Plays the next free pair of scissors, if there is one.
    void MoveScissors();
    void DecreaseScissorsAvailableIndex() { --_availableScissorsIndex; }
    void OpenOrCloseScissorsFade(bool isFade);

    /// Picks the slots for the rainbow yarn and starts it. False when no bobbin can take it.
    bool RainbowYarnBoosterAction();
    Ref<RainbowYarnBooster> GetRainbowYarnBooster() const { return rainbowYarnBooster; }
    void OpenOrCloseRainbowYarnTutorialSprites(bool isFade);

    std::vector<Ref<ScissorObject>> scissorObjects;
    Ref<WorldGraphic> scissorsFade;
    Ref<RainbowYarnBooster> rainbowYarnBooster;
    std::vector<Ref<WorldGraphic>> rainbowYarnTutorialSprites;

private:
    int _availableScissorsIndex = 0;
    Ref<ScissorObject> _currentScissorObject;
    Tween _scissorsFadeTween;
};

}  // namespace vintral
