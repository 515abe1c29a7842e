/*
 * Builds level objects on request. Each getter names a kind and passes through Make, which has the
 * kind build itself under the scene root; grid cells and knots go through MakeActive, which also
 * switches them on. The manager keeps no list of what it made, so every call yields another object
 * and the caller has to hold on to the result.
 */
#include "game/foundation/pool/PoolManager.h"

#include "game/board/bobbins/BobbinParent.h"
#include "game/board/fabrics/Knot.h"
#include "game/board/fabrics/KnotsParent.h"
#include "game/board/grid/GridCell.h"
#include "game/foundation/pool/ParticleManager.h"
#include "game/mechanics/blockchain/BlockChainParent.h"
#include "game/mechanics/brokenbox/BrokenBoxParent.h"
#include "game/mechanics/compass/CompassParent.h"
#include "game/mechanics/conveyor/ConveyorController.h"
#include "game/mechanics/flipgate/FlipGateParent.h"
#include "game/mechanics/garage/GarageParent.h"
#include "game/mechanics/hatch/HatchParent.h"
#include "game/mechanics/hyperactive/HyperactiveParent.h"
#include "game/mechanics/ice/IceParent.h"
#include "game/mechanics/locks/KeyModel.h"
#include "game/mechanics/locks/LockModel.h"
#include "game/mechanics/locks/LockedSlotParent.h"
#include "game/mechanics/loop/LoopMechanicArrow.h"
#include "game/mechanics/magnet/MagnetParent.h"
#include "game/mechanics/markers/Lastic.h"
#include "game/mechanics/markers/LayeredBobbinParent.h"
#include "game/mechanics/markers/LayeredFabricParent.h"
#include "game/mechanics/markers/RainbowFabricParent.h"
#include "game/mechanics/paintbrush/PaintbrushParent.h"
#include "game/mechanics/slinky/MovingObstacleParent.h"
#include "game/mechanics/switcher/BobbinColorSwitcher.h"
#include "game/mechanics/underground/UndergroundParent.h"
#include "game/mechanics/wicker/WickerBoxParent.h"
#include "game/mechanics/zipper/ZipperBagParent.h"

namespace vintral {
namespace {

// Works for any kind with a static Build that takes the parent node. Build is called here, so the
// kind's full header must be included above; the forward declaration in PoolManager.h is not
// enough. The root is looked up on each call rather than stored, so an object joins whichever root
// is current at that moment.
template <class Kind>
Ref<Kind> Make() {
    return Kind::Build(Scenes::Root());
}

// For kinds whose callers expect a node that is already switched on. Activation comes after Build
// has returned, when the object is fully assembled.
template <class Kind>
Ref<Kind> MakeActive() {
    const Ref<Kind> made = Make<Kind>();
    made->node.SetActive(true);
    return made;
}

}  // namespace

// The two managers get a node each, side by side under the root. ParticleManager builds new
// particles under its own node, whereas the pool's objects go to the scene root.
void InstallPool(Node& root) {
    root.AddChild("PoolManager").Add<PoolManager>();
    root.AddChild("ParticleManager").Add<ParticleManager>();
}

Ref<GridCell> PoolManager::GetGridCell() {
    return MakeActive<GridCell>();
}

Ref<Knot> PoolManager::GetKnot() {
    return MakeActive<Knot>();
}

// Unlike the knots themselves, their parent is returned in whatever active state its Build left
// it.
Ref<KnotsParent> PoolManager::GetKnotsParent() {
    return Make<KnotsParent>();
}

// Goes through Make and not MakeActive, so the caller has to switch the bobbin on when it is ready
// to be seen.
Ref<BobbinParent> PoolManager::GetBobbinParent() {
    return Make<BobbinParent>();
}

Ref<CompassParent> PoolManager::GetCompassParent() {
    return Make<CompassParent>();
}

Ref<ConveyorController> PoolManager::GetConveyorController() {
    return Make<ConveyorController>();
}

Ref<LoopMechanicArrow> PoolManager::GetLoopMechanicArrow() {
    return Make<LoopMechanicArrow>();
}

// Despite the name, this is a new object in the scene, as with the other getters, and not a
// template to copy from. GetMagnetPrefab does the same.
Ref<FlipGateParent> PoolManager::GetFlipGateParentPrefab() {
    return Make<FlipGateParent>();
}

Ref<MagnetParent> PoolManager::GetMagnetPrefab() {
    return Make<MagnetParent>();
}

Ref<MovingObstacleParent> PoolManager::GetMovingObstacleParent() {
    return Make<MovingObstacleParent>();
}

Ref<UndergroundParent> PoolManager::GetUndergroundParent() {
    return Make<UndergroundParent>();
}

Ref<Lastic> PoolManager::GetLastic() {
    return Make<Lastic>();
}

Ref<WickerBoxParent> PoolManager::GetWickerBoxParent() {
    return Make<WickerBoxParent>();
}

Ref<BobbinColorSwitcher> PoolManager::GetBobbinColorSwitcher() {
    return Make<BobbinColorSwitcher>();
}

Ref<ZipperBagParent> PoolManager::GetZipperBagParent() {
    return Make<ZipperBagParent>();
}

Ref<IceParent> PoolManager::GetIceParent() {
    return Make<IceParent>();
}

Ref<HatchParent> PoolManager::GetHatchParent() {
    return Make<HatchParent>();
}

Ref<PaintbrushParent> PoolManager::GetPaintbrushParent() {
    return Make<PaintbrushParent>();
}

Ref<BrokenBoxParent> PoolManager::GetBrokenBoxParent() {
    return Make<BrokenBoxParent>();
}

Ref<HyperactiveParent> PoolManager::GetHyperactiveParent() {
    return Make<HyperactiveParent>();
}

// A lock and its key are separate requests; nothing here ties one to the other.
Ref<LockModel> PoolManager::GetLockModel() {
    return Make<LockModel>();
}

Ref<KeyModel> PoolManager::GetKeyModel() {
    return Make<KeyModel>();
}

Ref<LockedSlotParent> PoolManager::GetLockedSlotParent() {
    return Make<LockedSlotParent>();
}

Ref<BlockChainParent> PoolManager::GetBlockChainParent() {
    return Make<BlockChainParent>();
}

Ref<GarageParent> PoolManager::GetGarageParent() {
    return Make<GarageParent>();
}

Ref<RainbowFabricParent> PoolManager::GetRainbowFabricParent() {
    return Make<RainbowFabricParent>();
}

Ref<LayeredFabricParent> PoolManager::GetLayeredFabricParent() {
    return Make<LayeredFabricParent>();
}

Ref<LayeredBobbinParent> PoolManager::GetLayeredBobbinParent() {
    return Make<LayeredBobbinParent>();
}

}  // namespace vintral
