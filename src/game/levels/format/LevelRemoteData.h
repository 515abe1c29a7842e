#pragma once

#include <map>
#include <vector>

namespace engine {
class JsonMembers;
}

namespace vintral {

struct ColorChange {
    int from = 0;
    int to = 0;
    void Members(engine::JsonMembers& members);
};

/// The remote override of one level: obstacles to leave out, colours to swap, and its own shuffle seeds.
struct LevelRemoteData {
    void Members(engine::JsonMembers& members);
    /// The colour changes as a table; a later pair with the same `from` wins.
    std::map<int, int> ColorChanges() const;

    int levelJsonId = 0;
    int defaultRainbowKnotCount = 0;
    bool removeQuestionBobbins = false;
    bool remoteQuestionKnots = false;
    bool removeConnectedBobbins = false;
    bool removeFrozenBobbins = false;
    bool removeCloth = false;
    bool removePins = false;
    bool removeZipperBag = false;
    bool removeDyeBobbins = false;
    bool removeColorSwitchBobbins = false;
    bool removeCompass = false;
    bool removeConveyorMode = false;
    bool removeLoopMode = false;
    bool removeBrokenBoxBobbins = false;
    bool removeKnotCovered = false;
    bool removeLockAndKey = false;
    bool removeChainPoints = false;
    bool removeQuickBobbin = false;
    bool removeSlinky = false;
    bool removeMagnet = false;
    bool removeBlockChain = false;
    bool removeFlipGate = false;
    std::vector<ColorChange> colorsToChange;
    std::vector<int> levelShuffleSeeds;
    bool applyOnLoop = true;
};

}  // namespace vintral
