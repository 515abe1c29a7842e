#pragma once

#include "game/board/bobbins/BoardParticle.h"

namespace vintral {

/// The puff in which a hidden colour is revealed.
class QuestionParticle final : public BoardParticle {
public:
    static Ref<QuestionParticle> Build(Node& parent);

private:
    void ReturnToSupply() override;
};

}  // namespace vintral
