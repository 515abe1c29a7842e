#pragma once

#include "engine/render/Material.h"
#include "game/Game.h"

namespace engine {
class MeshRenderer;
}  // namespace engine

namespace vintral {

class BobbinParent;
class GridCell;
class IceModel;

/// The ice round a frozen bobbin: one block while the bobbin is closed, four chunks that crack in turn once it is open.
class IceParent final : public Component {
public:
    static constexpr int LayerCount = 4;
    /// On the spool.
    static constexpr Vec3 RestPosition{0.036f, 0.441f, 0};

    static Ref<IceParent> Build(Node& parent);

    void Init(Ref<GridCell> gridCell) { _currentGridCell = gridCell; }
    void SetBobbinParent(Ref<BobbinParent> bobbinParent) { _bobbinParent = bobbinParent; }
    void SetRotateForHalfBobbin(Ref<BobbinParent> bobbinParent);
    void OpenBlendShape(Ref<BobbinParent> bobbinParent);
    void CloseBlendShape();
    /// One layer, unless a box covers the cell.
    void BreakTheIce();
    /// Every layer that is left.
    void ReviveIce(Ref<BobbinParent> bobbinParent);

private:
    struct IceControl {
        std::vector<Ref<IceModel>> IceModels;
    };

    void OnStart() override { StartRoutine(WarmUpPieces()); }
    Routine WarmUpPieces();
    Tween TweenShell(const Material& material, float from, float to);
    void CrackLayers(int count);
    void Thaw();

    /// Blend shape 0: 100 is closed, 0 is open.
    Ref<MeshRenderer> skinnedMeshRenderer;
    Ref<Node> iceMeshesParent;
    /// In the order in which they crack.
    std::vector<IceControl> iceControls;
    Material activeIceMaterial;
    Material disabledIceMaterial;
    Ref<BobbinParent> _bobbinParent;
    int _currentIceIndex = 0;
    Tween _blendTween;
    bool _isIceMeshesActive = false;
    Ref<GridCell> _currentGridCell;
};

}  // namespace vintral
