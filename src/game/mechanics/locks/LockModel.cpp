/*
 * Takes keys into a lock and opens what it holds shut: a grid cell, a fabric row or a slot. The
 * unlock methods differ only in what they do on opening and in how they count moving keys; they
 * share Receive, which flies the key in, lowers the count and either pulses the lock or bursts it.
 * The opening work is passed along as a callback and runs after the burst has swelled. The count
 * of moving keys in LevelMechanicManager must be raised and lowered in pairs along each path.
 */
#include "game/mechanics/locks/LockModel.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/paint/WorldText.h"
#include "game/board/bobbins/BobbinParent.h"
#include "game/board/bobbins/Pulse.h"
#include "game/board/fabrics/KnotHandler.h"
#include "game/board/grid/GridCell.h"
#include "game/board/grid/GridManager.h"
#include "game/board/slots/SlotManager.h"
#include "game/foundation/sound/AudioManager.h"
#include "game/foundation/sound/HapticManager.h"
#include "game/mechanics/LevelMechanicManager.h"
#include "game/mechanics/locks/Hardware.h"
#include "game/mechanics/locks/KeyModel.h"
#include "game/mechanics/locks/LockedSlotParent.h"

namespace vintral {
namespace {

constexpr float PopSeconds = 0.1f;

void CountKeyInFlight(bool increase) {
    LevelMechanicManager::Instance()->IncreaseOrDecreaseTheNumberOfMovingKeys(increase);
}

// The locked bobbin may have travelled while the key was flying. If it was locked in cell A and
// now sits in B, then B is the cell that is opened. Without a given bobbin, the one now in the
// cell is used; a bobbin that has no cell leaves the given cell in place.
void OpenCell(Ref<GridCell> cell, Ref<BobbinParent> bobbin) {
    if (!bobbin) {
        bobbin = cell->bobbinParent;
    } else if (bobbin != cell->bobbinParent && bobbin->GetCurrentCell()) {
        cell = bobbin->GetCurrentCell();
    }
    // Other blockers may still hold the cell, so its lock flag is cleared only when none is left.
    // The bobbin's own flag is cleared regardless.
    if (cell->GetBlockerCount() < 1) cell->SetIsLocked(false);
    if (bobbin) bobbin->SetIsLocked(false);
    // The paths are checked after the flags are cleared, so that the checks see the opened state.
    cell->IsPathAvailableToAnyTarget(false, true);
    GridManager::Instance()->IsPathAvailableToAnyTargetControl();
}

}  // namespace

void LockModel::Init(const Material& mat) {
    node.SetActive(true);
    ChangeMaterial(mat);
}

void LockModel::Init(const Material& mat, Vec3 targetPos, float parentEuler, bool isEqualXValue) {
    constexpr float Height = 1;
    // Seen from the camera, this far forward puts a lock at that height onto the chain.
    constexpr float Depth = 0.35f;
    node.SetPosition(targetPos);
    if (parentEuler == 90 || parentEuler == 180 || parentEuler == 270) {
        node.SetLocalEuler({node.LocalEuler().x, -parentEuler, 0});
    }

    Vec3 place = node.LocalPosition();
    const float parentYaw = node.Parent()->LocalEuler().y;
    // The forward shift is for chains at a yaw of 0 or 180 whose ends differ in x. With a local z
    // of 0 the lock goes to 0.35 if parentEuler is 180 and to -0.35 otherwise, while a z of 0.2 is
    // kept.
    const bool runsAcross = (parentYaw == 0 || parentYaw == 180) && !isEqualXValue;
    if (runsAcross && place.z <= 1e-4f) place.z = parentEuler == 180 ? Depth : -Depth;
    node.SetLocalPosition({place.x, Height, place.z});
    Init(mat);
}

void LockModel::ChangeMaterial(const Material& mat) {
    // The whole list is replaced, so the dark material has to be given again, in second place.
    meshRenderer->materials = {mat, darkMaterial};
}

void LockModel::SetKeyCount(int count) {
    _cellWithKeyCount = count;
    // A lock that needs a single key shows no number.
    amountText->SetNumber(count).node.SetActive(count > 1);
}

void LockModel::SetLockedKnotsParent(Ref<KnotsParent> lockedKnotsParent) {
    _lockedKnotsParent = lockedKnotsParent;
    rowChain->SetActive(true);
}

void LockModel::Unlock(Ref<KeyModel> keyModel, Ref<GridCell> lockedCell, Ref<BobbinParent> currentBobbinParent) {
    Receive(keyModel, {1.4f, RestScale, 1.5f}, nullptr, [=] { OpenCell(lockedCell, currentBobbinParent); });
}

void LockModel::UnlockKnotsParent(Ref<KeyModel> keyModel) {
    // The count raised here is lowered by one of the two callbacks: on landing if keys are still
    // due, or on opening if this was the last.
    if (_cellWithKeyCount > 0) CountKeyInFlight(true);
    const auto open = [this] {
        _lockedKnotsParent->SetIsLocked(false);
        CountKeyInFlight(false);
        // The slots are checked only after the row is unlocked and the key is no longer counted as
        // moving.
        SlotManager::Instance()->BobbinControl();
    };
    Receive(
        keyModel, {1.1f, 1, 1.2f}, [] { CountKeyInFlight(false); }, open);
}

void LockModel::UnlockRowOrPark(Ref<KeyModel> keyModel) {
    // Only the row at the front can be opened. For a row further back, the key is parked together
    // with the row it belongs to.
    if (_lockedKnotsParent->GetKnotHandler()->GetFirstKnotsParent() == _lockedKnotsParent) {
        UnlockKnotsParent(keyModel);
    } else {
        LevelMechanicManager::Instance()->AddPendingKeyModel(keyModel, _lockedKnotsParent);
    }
}

void LockModel::UnlockSlot(Ref<KeyModel> keyModel, Ref<LockedSlotParent> lockedSlotParent) {
    // Keys still flying have not lowered the count yet, so they are subtracted: with 3 needed and
    // 2 in flight, this one is the last. Only that key is counted as moving, which is why no
    // callback is passed for keys still due.
    const bool isLastKey = _cellWithKeyCount - _keysInFlight == 1;
    if (isLastKey) CountKeyInFlight(true);
    Receive(keyModel, {1.2f, 1.1f, 1.3f}, nullptr, [lockedSlotParent] {
        CountKeyInFlight(false);
        lockedSlotParent->Close();
    });
}

void LockModel::Receive(Ref<KeyModel> key, Pops pops, Action onKeysStillDue, Action onOpen) {
    // Raised before the flight and lowered on landing, so that UnlockSlot can tell how many keys
    // are on their way.
    ++_keysInFlight;
    key->FlyInto(*keyTarget, *keyTargetEnd).OwnedBy(this).OnComplete([=, this] {
        --_keysInFlight;
        AudioManager::Instance()->PlaySound(SoundName::KeyLock);
        DecreaseCellWithKeyCount();
        if (_cellWithKeyCount > 0) {
            HapticManager::Instance()->PlaySoft();
            Pulse(node, Vec3(pops.peak), PopSeconds, Vec3(pops.rest), PopSeconds);
            if (onKeysStillDue) onKeysStillDue();
            // The key disappears into the lock, which stays and waits for the next one.
            key->node.SetActive(false);
            return;
        }
        HapticManager::Instance()->PlayHeavy();
        // The last key stays visible in the lock during the swell and is hidden together with it,
        // before the opening work runs.
        Burst(pops.burst, [=, this] {
            key->node.SetActive(false);
            node.SetActive(false);
            onOpen();
        });
    });
}

// The callback runs when the swell ends, 0.1 seconds after the start, and does not wait for the
// scale to reach 0.
void LockModel::Burst(float scale, Action onOpen) {
    amountText->node.SetActive(false);
    tween::LocalMove(lockUp, Axis::Z, 0.4f, 0.05f).Eased(Ease::InOutSine);
    tween::Scale(node, scale, PopSeconds).Eased(Ease::InOutSine).OnComplete([this, onOpen] {
        hardware::Sparkle(lockUp->Position(), meshRenderer->GetMaterial().color);
        tween::Scale(node, 0, PopSeconds).Eased(Ease::InOutSine).OnComplete([this] {
            HapticManager::Instance()->PlayRigid();
            node.SetActive(false);
        });
        onOpen();
    });
}

}  // namespace vintral
