#pragma once

#include "game/Game.h"

namespace vintral {

class SineWaveAnimator;

/// How the crowd stands on one place of the path (a platform's jump point, the start area or the finish point), and
/// the mark that says a double-or-take offer waits there.
class SkyRaceStepAnchor final : public Component {
public:
    void SetDoubleIcon(bool on) {
        if (doubleRewardIcon) doubleRewardIcon->SetActive(on);
    }

    float playerYOffset = 24;
    float colSpacingX = 62;
    float rowSpacingY = 36;
    Ref<Node> doubleRewardIcon;
    /// Bobs the platform; the anchor does not drive it.
    Ref<SineWaveAnimator> sineWaveAnimator;
};

}  // namespace vintral
