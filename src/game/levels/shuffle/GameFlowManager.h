#pragma once

#include "game/foundation/Singleton.h"

namespace vintral {

class KnotsParent;

/// A designer's tool for trying a level with the blocks of each fabric in another order. No game code calls it.
class GameFlowManager final : public Singleton<GameFlowManager> {
public:
    static void ShuffleLevel();
    /// Gives each block of four rows the next colour. It refuses when the counts do not match.
    static void FillKnotHandler(const std::vector<int>& colors, const std::vector<Ref<KnotsParent>>& knotParents);
    static void SetCompletedLevel(int jsonId);
};

}  // namespace vintral
