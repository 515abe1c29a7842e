#pragma once

#include "game/levels/format/LevelObjectData.h"

namespace vintral {

class LevelDesign;

/// The record of a level's camera, the cover of its fabrics and its locked slots. It sits beside its LevelDesign.
class LevelDesignData final : public LevelObjectData {
public:
    /// A locked slot and the carriers of its keys.
    struct LockModeOfSlotData {
        void Members(JsonMembers& members);

        /// In the row as it stands before any lock has taken its slot out.
        int slotIndex = -1;
        std::vector<int> cellsWithKeyIndexes;
        /// A fabric, from the left, and a row of it, in pairs.
        std::vector<int> knotHandlerIndexes;
        std::vector<int> cellsWithKeyKnotsParentIndexes;
        int materialId = 0;
    };

    /// Where the camera stands for a level that has no such record.
    static constexpr Vec3 DefaultCameraPos{0, 15, -11.8f};
    static constexpr Vec3 DefaultCameraEuler{60, 0, 0};
    static constexpr float DefaultCameraSize = 9.33f;

    static Ref<LevelDesignData> Build(Node& parent);

    void Members(JsonMembers& members) override;
    void PrepareForExport() override { LockModeOfSlotDataControl(); }
    void Save() override;
    void Apply(const LevelObjectData& data) override;
    /// Rebuilds the list of locked slots from the locks that stand in the scene.
    void LockModeOfSlotDataControl();

    Vec3 cameraPos = DefaultCameraPos;
    Vec3 cameraEuler = DefaultCameraEuler;
    /// 0 leaves the camera alone.
    float cameraSize = DefaultCameraSize;
    /// A cloth hangs over the fabrics, and only their fronts show.
    bool isKnotCovered = false;
    /// In ascending order of slot.
    std::vector<LockModeOfSlotData> lockModeOfSlotsData;

private:
    Ref<LevelDesign> levelDesign;
};

}  // namespace vintral
