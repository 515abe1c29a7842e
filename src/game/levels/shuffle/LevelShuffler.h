#pragma once

#include "engine/core/OrderedMap.h"
#include "game/Game.h"
#include "game/levels/shuffle/LevelShuffleRemoteConfig.h"

namespace vintral {

class GridManager;
class KnotHandler;

/// Gives a level that has just been built another look: its colours trade places everywhere, and so do its fabrics.
/// The same seed always gives the same look.
class LevelShuffler {
public:
    using Mapping = OrderedMap<int, int>;

    LevelShuffler(LevelShuffleType type, Ref<GridManager> gridManager, std::vector<Ref<KnotHandler>> knotHandlers,
                  int seed);

    /// Seeds the shared generator, so the rest of the attempt follows from the seed too.
    void Shuffle();

    /// A random permutation of the colours in `input`.
    static Mapping CreateMapping(const std::vector<int>& input);
    /// Shuffles the items at each position among the lists that are that long.
    static void ShuffleSameIndices(std::vector<std::vector<int>>& lists);

private:
    void CollectColors();
    void ShuffleBasic();
    void ShuffleKnotsInRow();
    void ShuffleGrid();
    void ShuffleKnotHandlersOrder();

    LevelShuffleType type;
    Ref<GridManager> gridManager;
    std::vector<Ref<KnotHandler>> knotHandlers;
    int seed;
    /// The colours met on the fabrics.
    std::vector<int> bobbinIds;
};

}  // namespace vintral
