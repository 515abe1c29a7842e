#pragma once

#include "game/Game.h"
#include "game/foundation/Singleton.h"

namespace vintral {

class BlockChainParent;
class BobbinColorSwitcher;
class BobbinParent;
class BrokenBoxParent;
class CompassParent;
class ConveyorController;
class FlipGateParent;
class GarageParent;
class GridCell;
class HatchParent;
class HyperactiveParent;
class IceParent;
class KeyModel;
class Knot;
class KnotsParent;
class Lastic;
class LayeredBobbinParent;
class LayeredFabricParent;
class LockModel;
class LockedSlotParent;
class LoopMechanicArrow;
class MagnetParent;
class MovingObstacleParent;
class PaintbrushParent;
class RainbowFabricParent;
class UndergroundParent;
class WickerBoxParent;
class ZipperBagParent;

/// Supplies the objects that a level is built from, each at the top of the scene for its caller to place. They are made
/// when asked for, so that a scene load pays only for what its level uses, and none is ever given back.
class PoolManager final : public Singleton<PoolManager> {
public:
    Ref<GridCell> GetGridCell();
    Ref<Knot> GetKnot();
    Ref<KnotsParent> GetKnotsParent();
    /// Inactive.
    Ref<BobbinParent> GetBobbinParent();

    // Obstacles.

    Ref<Lastic> GetLastic();
    Ref<IceParent> GetIceParent();
    Ref<LockModel> GetLockModel();
    Ref<KeyModel> GetKeyModel();
    Ref<GarageParent> GetGarageParent();
    Ref<WickerBoxParent> GetWickerBoxParent();
    Ref<LockedSlotParent> GetLockedSlotParent();
    Ref<ConveyorController> GetConveyorController();
    Ref<BobbinColorSwitcher> GetBobbinColorSwitcher();
    Ref<ZipperBagParent> GetZipperBagParent();
    Ref<HatchParent> GetHatchParent();
    Ref<UndergroundParent> GetUndergroundParent();
    Ref<PaintbrushParent> GetPaintbrushParent();
    Ref<BrokenBoxParent> GetBrokenBoxParent();
    Ref<LoopMechanicArrow> GetLoopMechanicArrow();
    Ref<CompassParent> GetCompassParent();
    Ref<HyperactiveParent> GetHyperactiveParent();
    Ref<MovingObstacleParent> GetMovingObstacleParent();
    Ref<BlockChainParent> GetBlockChainParent();
    Ref<RainbowFabricParent> GetRainbowFabricParent();
    Ref<LayeredFabricParent> GetLayeredFabricParent();
    Ref<LayeredBobbinParent> GetLayeredBobbinParent();
    Ref<MagnetParent> GetMagnetPrefab();
    Ref<FlipGateParent> GetFlipGateParentPrefab();
};

/// Adds the pool and the particle supply.
void InstallPool(Node& root);

}  // namespace vintral
