/*
 * Moves a level's camera, cover flag and locks between the stored record and the scene. Apply
 * copies a loaded record into this one and hands the camera values to the LevelDesign on the same
 * node. Going back, Save reads the live camera, and PrepareForExport rebuilds the lock entries
 * from the locks that LevelDesign holds.
 */
#include "game/levels/scenery/LevelDesignData.h"

#include "engine/render/Camera.h"
#include "game/board/fabrics/KnotHandler.h"
#include "game/board/fabrics/KnotManager.h"
#include "game/board/grid/GridManager.h"
#include "game/foundation/config/RemoteManager.h"
#include "game/levels/format/RecordType.h"
#include "game/levels/scenery/LevelDesign.h"

namespace vintral {
namespace {

// Apply adds this offset and Save takes it off again, so the record stays free of it. With a
// cameraZOffset of 2, a stored z of -11.8 puts the camera at -13.8, and saving gives -11.8 back.
Vec3 RemoteCameraOffset() {
    return {0, 0, -RemoteManager::Instance()->cameraZOffset};
}

}  // namespace

void LevelDesignData::LockModeOfSlotData::Members(JsonMembers& members) {
    NameRecordType(members, "LevelDesignData+LockModeOfSlotData");
    members.All("slotIndex, cellsWithKeyIndexes, knotHandlerIndexes, cellsWithKeyKnotsParentIndexes, materialId",
                slotIndex, cellsWithKeyIndexes, knotHandlerIndexes, cellsWithKeyKnotsParentIndexes, materialId);
}

// Both components share one node, which is how LevelDesign::GetData finds its record.
Ref<LevelDesignData> LevelDesignData::Build(Node& parent) {
    return Assemble<LevelDesignData>(
        parent, "LevelDesign", [](LevelDesignData& self, Node& node) { self.levelDesign = node.Add<LevelDesign>(); });
}

void LevelDesignData::Members(JsonMembers& members) {
    LevelObjectData::Members(members);
    members.All("cameraPos, cameraEuler, cameraSize, isKnotCovered, lockModeOfSlotsData", cameraPos, cameraEuler,
                cameraSize, isKnotCovered, lockModeOfSlotsData);
}

void LevelDesignData::Apply(const LevelObjectData& data) {
    // A record of another type makes this cast throw std::bad_cast before anything is copied.
    const auto& stored = dynamic_cast<const LevelDesignData&>(data);
    cameraPos = stored.cameraPos;
    cameraEuler = stored.cameraEuler;
    cameraSize = stored.cameraSize;
    isKnotCovered = stored.isKnotCovered;
    lockModeOfSlotsData = stored.lockModeOfSlotsData;

    levelDesign->cameraPosition = cameraPos + RemoteCameraOffset();
    levelDesign->cameraEulerAngles = cameraEuler;
    levelDesign->cameraSize = cameraSize;
    LevelObjectData::Apply(data);
    // Reads the values handed over above, so it has to follow them.
    levelDesign->SetCamera();
}

void LevelDesignData::Save() {
    const Camera& camera = *Camera::Main();
    cameraPos = camera.node.Position() - RemoteCameraOffset();
    cameraEuler = camera.node.Euler();
    cameraSize = camera.orthographicSize;
    LevelObjectData::Save();
}

void LevelDesignData::LockModeOfSlotDataControl() {
    // With no locks in the scene the stored list stays as it is, instead of being emptied.
    if (levelDesign->lockModeOfSlots.empty()) return;
    lockModeOfSlotsData.clear();
    for (const LevelDesign::LockModeOfSlot& lock : levelDesign->lockModeOfSlots) {
        LockModeOfSlotData& entry = lockModeOfSlotsData.emplace_back();
        // The lock kept the record's own slot number, not the lowered one given to Init, so it
        // goes back unchanged.
        entry.slotIndex = lock.slotIndex;
        entry.materialId = static_cast<int>(lock.color);
        for (const Ref<KnotsParent>& row : lock.knotsParentsWithKey) {
            const Ref<KnotHandler> fabric = row->GetKnotHandler();
            entry.knotHandlerIndexes.push_back(IndexOf(KnotManager::Instance()->GetKnotHandlers(), fabric));
            entry.cellsWithKeyKnotsParentIndexes.push_back(IndexOf(fabric->GetKnotParents(), row));
        }
        for (const Ref<GridCell>& cell : lock.gridCellsWithKey) {
            entry.cellsWithKeyIndexes.push_back(IndexOf(GridManager::Instance()->GetInitialGridCells(), cell));
        }
    }
}

}  // namespace vintral
