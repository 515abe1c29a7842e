#pragma once

/// Each puts one obstacle on a site, by the rules of docs/obstacles/, or says that it does not fit there.
namespace levels {

class Site;

// PlaceBobbins.cpp
bool PlaceHiddenBobbins(Site& site);
bool PlaceStuckPair(Site& site);
bool PlaceIce(Site& site);
bool PlaceColorSwitchers(Site& site);
bool PlaceHyperactiveBobbin(Site& site);
bool PlacePaintbrush(Site& site);
bool PlaceHalves(Site& site);
bool PlaceMergeBobbins(Site& site);
bool PlaceDoubleBobbin(Site& site);
bool PlaceLayeredBobbin(Site& site);

// PlaceLocks.cpp
bool PlaceGridLock(Site& site);
bool PlaceSlotLock(Site& site);
bool PlaceRopeChain(Site& site);
bool PlaceLinkedChain(Site& site);
bool PlaceBlockChain(Site& site);
bool PlaceCloth(Site& site);
bool PlacePin(Site& site);

// PlaceContainers.cpp
bool PlacePipe(Site& site);
bool PlaceWickerBox(Site& site);
bool PlaceHatch(Site& site);
bool PlaceBrokenBox(Site& site);
bool PlaceZipperBag(Site& site);
bool PlaceUnderground(Site& site);

// PlaceMovers.cpp
bool PlaceConveyor(Site& site);
bool PlaceLoop(Site& site);
bool PlaceCompass(Site& site);
bool PlaceFlipGate(Site& site);
bool PlaceMagnets(Site& site);
bool PlaceSlinky(Site& site);

}  // namespace levels
