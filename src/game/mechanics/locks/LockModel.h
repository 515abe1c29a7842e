#pragma once

#include "engine/render/Material.h"
#include "game/Game.h"

namespace engine {
class MeshRenderer;
class WorldText;
}  // namespace engine

namespace vintral {

class BobbinParent;
class GridCell;
class KeyModel;
class KnotsParent;
class LockedSlotParent;

/// A padlock on a bobbin, a fabric row, a slot or a chain. It counts its keys in and opens with the last.
class LockModel final : public Component {
public:
    /// Of a padlock on a bobbin or a chain.
    static constexpr float RestScale = 1.2475f;

    /// Inactive. It lies flat, its shackle towards +z.
    static Ref<LockModel> Build(Node& parent);

    /// Where an arriving key flies to, and where it then slides in.
    Ref<Node> keyTarget;
    Ref<Node> keyTargetEnd;

    void Init(const Material& mat);
    /// Hangs it upright on a chain that is turned by `parentEuler`.
    void Init(const Material& mat, Vec3 targetPos, float parentEuler, bool isEqualXValue);
    void ChangeMaterial(const Material& mat);

    void IncreaseCellWithKeyCount() { SetKeyCount(_cellWithKeyCount + 1); }
    void DecreaseCellWithKeyCount() { SetKeyCount(_cellWithKeyCount - 1); }
    int GetCellWithKeyCount() const { return _cellWithKeyCount; }
    void SetLockedKnotsParent(Ref<KnotsParent> lockedKnotsParent);
    Ref<KnotsParent> GetLockedKnotsParent() const { return _lockedKnotsParent; }

    // A key sets off for this lock.

    /// `currentBobbinParent`, when given, is followed if it has left `lockedCell` by then.
    void Unlock(Ref<KeyModel> keyModel, Ref<GridCell> lockedCell, Ref<BobbinParent> currentBobbinParent);
    void UnlockKnotsParent(Ref<KeyModel> keyModel);
    /// A row opens only at the front of its fabric; until then its keys are parked.
    void UnlockRowOrPark(Ref<KeyModel> keyModel);
    void UnlockSlot(Ref<KeyModel> keyModel, Ref<LockedSlotParent> lockedSlotParent);

    /// The shackle springs and the lock swells to `scale`; then `onOpen` runs, and it shrinks away.
    void Burst(float scale, Action onOpen);

private:
    /// The scales of the pop for a key that is not the last, and of the burst.
    struct Pops {
        float peak;
        float rest;
        float burst;
    };

    void SetKeyCount(int count);
    void Receive(Ref<KeyModel> key, Pops pops, Action onKeysStillDue, Action onOpen);

    Ref<MeshRenderer> meshRenderer;
    Material darkMaterial;
    Ref<Node> lockUp;
    Ref<WorldText> amountText;
    /// The chain across a locked row.
    Ref<Node> rowChain;
    int _cellWithKeyCount = 0;
    int _keysInFlight = 0;
    Ref<KnotsParent> _lockedKnotsParent;
};

}  // namespace vintral
