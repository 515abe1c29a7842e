/*
 * Binds the remote override of a level to its JSON names, and turns its list of colour swaps into
 * a lookup table. The same Members call serves reading and writing, depending on the JsonMembers
 * passed in.
 */
#include "game/levels/format/LevelRemoteData.h"

#include "engine/json/Record.h"

namespace vintral {

void ColorChange::Members(engine::JsonMembers& members) {
    members.All("from, to", from, to);
}

void LevelRemoteData::Members(engine::JsonMembers& members) {
    // The strings are the keys in the JSON, so a field can be renamed here only if its string
    // stays as it is.
    members("levelJsonId", levelJsonId);
    members("defaultRainbowKnotCount", defaultRainbowKnotCount);
    members("removeQuestionBobbins", removeQuestionBobbins);
    members("remoteQuestionKnots", remoteQuestionKnots);
    members("removeConnectedBobbins", removeConnectedBobbins);
    members("removeFrozenBobbins", removeFrozenBobbins);
    members("removeCloth", removeCloth);
    members("removePins", removePins);
    members("removeZipperBag", removeZipperBag);
    members("removeDyeBobbins", removeDyeBobbins);
    members("removeColorSwitchBobbins", removeColorSwitchBobbins);
    members("removeCompass", removeCompass);
    members("removeConveyorMode", removeConveyorMode);
    members("removeLoopMode", removeLoopMode);
    members("removeBrokenBoxBobbins", removeBrokenBoxBobbins);
    members("removeKnotCovered", removeKnotCovered);
    members("removeLockAndKey", removeLockAndKey);
    members("removeChainPoints", removeChainPoints);
    members("removeQuickBobbin", removeQuickBobbin);
    members("removeSlinky", removeSlinky);
    members("removeMagnet", removeMagnet);
    members("removeBlockChain", removeBlockChain);
    members("removeFlipGate", removeFlipGate);
    members("colorsToChange", colorsToChange);
    members("levelShuffleSeeds", levelShuffleSeeds);
    members("applyOnLoop", applyOnLoop);
}

std::map<int, int> LevelRemoteData::ColorChanges() const {
    std::map<int, int> changes;
    // Pairs are not chained: 1 to 2 followed by 2 to 3 leaves 1 mapped to 2. A colour that is no
    // pair's `from` gets no entry, so a lookup has to allow for a missing key.
    for (const ColorChange& change : colorsToChange) changes[change.from] = change.to;
    return changes;
}

}  // namespace vintral
