#pragma once

#include "game/levels/format/LevelObjectData.h"

namespace vintral {

class KnotHandler;

/// A group that turns all the fabrics of a level together. It is applied after every other record.
class KnotHandlersParent final : public LevelObjectData {
public:
    static Ref<KnotHandlersParent> Build(Node& parent);

    /// Within the group, left to right.
    std::vector<Vec3> knotHandlerPositions;
    float eulerYValue = 0;

    void Members(JsonMembers& members) override;
    void Apply(const LevelObjectData& data) override;
    void Save() override { SetData(); }
    void SetData();

private:
    void OnCreate() override;
    void OnStart() override;
    Routine RestorePositions();
    void PlaceFabrics();

    std::vector<Ref<KnotHandler>> knotHandlers;
};

}  // namespace vintral
