#pragma once

#include "game/board/fabrics/FabricRecords.h"
#include "game/levels/format/LevelObjectData.h"

namespace vintral {

class KnotHandler;
class KnotsParent;
struct LevelRemoteData;

/// A fabric as the level file stores it. It sits beside its KnotHandler.
class KnotHandlerData final : public LevelObjectData {
public:
    using LockAndKeyMode = fabric::LockAndKeyMode;
    using GarageModeControl = fabric::GarageModeControl;
    using LayeredFabricControl = fabric::LayeredFabricControl;

    static Ref<KnotHandlerData> Build(Node& parent);

    int gridWidth = 0;
    int gridHeight = 0;
    /// In taking order: from the front row, snaking.
    std::vector<int> knotIds;
    std::vector<int> questionIndexes;
    std::vector<LockAndKeyMode> lockAndKeyModes;
    std::vector<GarageModeControl> garageModeControls;
    /// Counted from the back, unlike every other row number.
    std::vector<int> rainbowFabricIndexes;
    std::vector<LayeredFabricControl> layeredFabricControlDataList;
    Ref<KnotHandler> knotHandler;

    void Members(JsonMembers& members) override;
    void PrepareForExport() override { AddKnotIds(); }
    bool HasUsableSize() const;
    void Apply(const LevelObjectData& data) override;
    void Save() override;
    void AddQuestionDataForRainbowFabric(const std::vector<int>& indexes);

    /// Rebuilds the record from the fabric's rows.
    void AddKnotIds();
    void CenterKnotHandler();

private:
    void ChangeColors(const LevelRemoteData& levelOverride);
    void DropUnknownColors();
    void SetLockModeIds(const KnotsParent& row, int rowIndex);
    void SetGarageMode(const KnotsParent& row, int rowIndex);
    /// Takes the fabric out of its rotated group, and puts it back.
    void EulerControl();
    void ParentControl();

    Ref<Node> _activeParent;
    float _activeEulerY = 0;
};

}  // namespace vintral
