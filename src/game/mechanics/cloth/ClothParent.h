#pragma once

#include "game/board/grid/BobbinColor.h"
#include "game/levels/format/LevelObjectData.h"

namespace engine {
class ParticleSystem;
}

namespace vintral {

class ClothModel;

/// One countdown of a cloth. Every completed bobbin counts, whatever the colour here.
struct CLothTargetControl {
    void Members(JsonMembers& members);

    vintral::BobbinColor BobbinColor{};
    int Amount = 0;
};

/// A curtain over a group of cells, which opens after a number of bobbins have been completed.
class ClothParent final : public LevelObjectData {
public:
    /// 2 x 2, 3 x 2 and 3 x 3 cells.
    enum class ClothModelControl { One, Two, Three };

    static Ref<ClothParent> Build(Node& parent);

    int clothModelIndex = 0;
    /// The sign shows the first.
    std::vector<CLothTargetControl> clothTargetControls;
    Ref<ParticleSystem> clothParticleSystem;

    void Members(JsonMembers& members) override;
    void Apply(const LevelObjectData& data) override;
    void Save() override;

    /// A bobbin has been completed.
    void Control(int bobbinId);
    /// Keeps the sign upright on a cloth that is turned sideways.
    void SetEulerAngle();
    void DisabledClothModels();
    /// Shows that model alone.
    void SetClothModel(ClothModelControl model);

private:
    void OnStart() override;

    ClothModelControl clothModelControl = ClothModelControl::One;
    std::vector<Ref<ClothModel>> clothModels;
    Ref<ClothModel> activeClothModel;
};

}  // namespace vintral
