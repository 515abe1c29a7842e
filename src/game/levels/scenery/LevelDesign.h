#pragma once

#include "game/board/grid/BobbinColor.h"
#include "game/foundation/Singleton.h"
#include "game/levels/scenery/LevelDesignData.h"

namespace vintral {

class GridCell;
class KnotsParent;
class LockedSlotParent;

/// Aims the camera and locks slots as the level's design record says. A level need not have one.
class LevelDesign final : public Singleton<LevelDesign> {
public:
    struct LockModeOfSlot {
        int slotIndex = -1;
        std::vector<Ref<GridCell>> gridCellsWithKey;
        std::vector<Ref<KnotsParent>> knotsParentsWithKey;
        LockColor color{};
        Ref<LockedSlotParent> lockedSlotParent;
    };

    Ref<LevelDesignData> GetData() const { return node.Get<LevelDesignData>(); }
    void SetCamera() const;

    void Init() { LockModeDataControl(); }
    /// Locks the slots and hands their keys to bobbins.
    void LockModeDataControl();
    /// Then hands keys to rows, once the fabrics are in order.
    void LockedSlotKnotsControl();
    /// For level editing: takes the locks and their keys out of the scene and the record.
    void DisableLockModeOfSlot();

    Vec3 cameraPosition{0};
    Vec3 cameraEulerAngles{0};
    float cameraSize = 0;
    /// One for each entry of the record.
    std::vector<LockModeOfSlot> lockModeOfSlots;

private:
    void DropImpossibleLocks() const;
};

}  // namespace vintral
