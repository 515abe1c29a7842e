#pragma once

#include "game/board/bobbins/BoardParticle.h"

namespace vintral {

/// The burst in which a full bobbin disappears.
class BobbinCompletedParticle final : public BoardParticle {
public:
    static Ref<BobbinCompletedParticle> Build(Node& parent);

    void SetYarnColor(int bobbinId);

private:
    void ReturnToSupply() override;
};

}  // namespace vintral
