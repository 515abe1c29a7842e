/*
 * Stretches the chain between the two posts and times what follows each key. A released key is
 * counted at once but acts on the padlock only after its flight: the earlier ones make it pulse,
 * and the last bursts it, tears the rope and opens the cells. Close has to come first, as
 * LockEffect and Cut use the chain that it stores.
 */
#include "game/mechanics/chain/ChainObi.h"

#include "engine/render/Rope.h"
#include "game/board/bobbins/Pulse.h"
#include "game/board/ropes/KnotRopeManager.h"
#include "game/foundation/sound/AudioManager.h"
#include "game/foundation/sound/HapticManager.h"
#include "game/mechanics/chain/ChainPoints.h"
#include "game/mechanics/locks/KeyModel.h"
#include "game/mechanics/locks/LockModel.h"

namespace vintral {
namespace {

constexpr float MaxLinkScaleValue = 90;
/// The size of a link at the values 0 and MaxLinkScaleValue.
constexpr float SmallestLink = 1.1f;
constexpr float LargestLink = 1.6f;

}  // namespace

void ChainObi::OnStart() {
    KnotRopeManager::Instance()->AddObiSolver(obiRope);
}

void ChainObi::SetPositions(const Node& startPosition, const Node& endPosition) {
    const float length = glm::distance(startPosition.Position(), endPosition.Position());
    // At a length of 4.02 the value is 62.5 and the links scale to about 1.45; from about 5.79 on,
    // the value stays at 90 and the scale at 1.6.
    _linkScaleValue = std::min(length * _referenceValue / _referenceDistance, MaxLinkScaleValue);
    obiRope->linkScale = Lerp(SmallestLink, LargestLink, _linkScaleValue / MaxLinkScaleValue);
    node.SetActive(true);
    tween::Move(startPoint, startPosition.Position(), 0.1f);
    tween::Move(endPoint, endPosition.Position(), 0.1f);
}

void ChainObi::Close(Ref<ChainPoints> chainPoints, Ref<KeyModel> keyModel) {
    _chainPoints = chainPoints;
    const Ref<KeyModel> key = keyModel ? keyModel : chainPoints->keyModel;
    key->MoveTarget();
    // Read from the padlock once, on the first release. The padlock's count falls only as keys
    // arrive, so a later reading would still include keys in flight. With three keys this goes 2,
    // 1, 0, and the third release leads to Cut.
    if (!std::exchange(_notAgainSetActiveKeyCount, true))
        _activeKeyCount = chainPoints->lockModel->GetCellWithKeyCount();

    if (--_activeKeyCount < 1) {
        CallAfter(KeyModel::FlightSeconds, &ChainObi::Cut);
        // Counted from the release, as Cut is, so disabledDuration must outlast the flight and the
        // burst, or the rope is hidden before it tears.
        CallAfter(disabledDuration, &ChainObi::DisabledChainObi);
    } else {
        CallAfter(KeyModel::FlightSeconds, &ChainObi::LockEffect);
        key->DisabledKeyModel();
    }
}

void ChainObi::LockEffect() {
    LockModel& lock = *_chainPoints->lockModel;
    HapticManager::Instance()->PlaySoft();
    Pulse(lock.node, Vec3(1.4f), 0.1f, Vec3(LockModel::RestScale), 0.1f);
    CallAfter(0.1f, [] { AudioManager::Instance()->PlaySound(SoundName::KeyLock); });
    lock.DecreaseCellWithKeyCount();
}

void ChainObi::Cut() {
    HapticManager::Instance()->PlaySuccess();
    AudioManager::Instance()->PlaySound(SoundName::KeyLock);
    _chainPoints->lockModel->Burst(1.5f, [this] {
        HapticManager::Instance()->PlayHeavy();
        obiRope->Tear();
        _chainPoints->OpenCells();
    });
}

void ChainObi::DisabledChainObi() {
    KnotRopeManager::Instance()->RemoveObiSolver(obiRope);
    node.SetActive(false);
}

}  // namespace vintral
