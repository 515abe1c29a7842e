#pragma once

#include "game/Game.h"

namespace vintral {

/// A difficulty's emblem, which bobs now and then.
class DifficultyIcon final : public Component {
public:
    /// Inactive until it is opened.
    static Ref<DifficultyIcon> Build(Node& parent, int difficulty, float size);

    void Open();

private:
    void StartAnimateCoroutine();
    Routine Bob();

    float _initialYValue = 0;
};

}  // namespace vintral
