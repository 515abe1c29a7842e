#pragma once

#include "game/Game.h"

namespace vintral {

class KnotRope;
class Slot;

/// One use of the rainbow yarn: ropes fly from the meter to waiting bobbins and fill them.
class RainbowYarnBooster final : public Component {
public:
    static Ref<RainbowYarnBooster> Build(Node& parent);

    /// Arms the meter, and moves the ropes under it.
    void Init();
    /// Shares `remoteRainbowValue` blocks of knots between the slots' bobbins. Each slot takes a free rope.
    void Action(std::vector<Ref<Slot>> slots, int remoteRainbowValue);
    /// A rope has delivered. The first to do so ends the use.
    void FailedControl();
    bool GetIsAction() const { return _isAction; }

    int FreeRopeCount() const { return Count(knotRopes); }
    Ref<KnotRope> GetAvailableKnotRope() { return TakeAt(knotRopes, 0); }
    void AddKnotRope(Ref<KnotRope> knotRope) { knotRopes.push_back(knotRope); }

private:
    void PlayRainbowYarnHitSound();

    std::vector<Ref<KnotRope>> knotRopes;
    bool _isAction = false;
};

}  // namespace vintral
