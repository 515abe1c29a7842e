#pragma once

#include "engine/render/Material.h"
#include "game/Game.h"

namespace engine {
class BoxCollider;
class MeshRenderer;
}  // namespace engine

namespace vintral::DailyPuzzleSystem {

class DailyBobbinRopeControl;

/// A daily spool's body: closed in the grid, open and outlined at a column's front, where it can be tapped.
class DailyBobbinModel final : public Component {
public:
    static Ref<DailyBobbinModel> Build(Node& parent);

    void OpenBobbin();
    void CloseBobbin();
    void SetColliderEnabled(bool enabled);
    void SetOutlineMaterial();
    void RemoveOutlineMaterial();
    /// Ready to fly: no collider, no cover tween, and the model back on its parent's origin.
    void JumpControl();
    void SyncTopCircleMaterial();
    void SetMaterial(const Material& bobbinMaterial, const Material& ropeMaterial);

    Ref<MeshRenderer> SkinnedMeshRenderer() const { return skinnedMeshRenderer; }
    Ref<DailyBobbinRopeControl> BobbinRopeControl() const { return bobbinRopeControl; }
    bool IsOpen() const { return _isOpen; }

private:
    Ref<MeshRenderer> skinnedMeshRenderer;
    Ref<MeshRenderer> topCircleMeshRenderer;
    Ref<DailyBobbinRopeControl> bobbinRopeControl;
    Ref<BoxCollider> boxCollider;
    Material outlineMaterial;
    bool _isOpen = false;
    Tween _coverTween;
};

}  // namespace vintral::DailyPuzzleSystem
