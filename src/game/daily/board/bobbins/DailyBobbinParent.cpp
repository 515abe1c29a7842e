/*
 * Keeps the count of a spool's knots and stages what follows from it. A knot is promised by
 * AssignKnot, then either arrives through OnKnotFilled or is given back by ReleaseKnot; arrivals
 * drive the number shown, which may lag behind the true count. The completion and the stuck-row
 * flip both detach the movement's centre point from the spool and animate it in world space.
 * ReviveEffect puts it back, while completion ends by switching it off.
 */
#include "game/daily/board/bobbins/DailyBobbinParent.h"

#include "engine/render/paint/WorldText.h"
#include "game/board/bobbins/BobbinCompletedParticle.h"
#include "game/board/bobbins/BobbinRope.h"
#include "game/daily/board/DailyFeedback.h"
#include "game/daily/board/bobbins/DailyBobbinModel.h"
#include "game/daily/board/bobbins/DailyBobbinMovement.h"
#include "game/daily/board/bobbins/DailyBobbinRopeControl.h"
#include "game/daily/board/ropes/DailyKnotRopeManager.h"
#include "game/daily/board/slots/DailyReviveManager.h"
#include "game/daily/board/slots/DailySlot.h"

namespace vintral::DailyPuzzleSystem {
namespace {

constexpr float FlyUpSeconds = 0.25f;
constexpr float JumpPower = 2;
constexpr float CompletedForward = 1.2f;
constexpr float CompletedHeight = 0.5f;
constexpr float FlipPower = 1.25f;
constexpr float LyingHeight = 0.479f;
constexpr float ParticleScale = 0.35f;
constexpr float HideTextSeconds = 0.2f;
constexpr float CollectSoundDelay = 0.2f;
constexpr Vec3 TextUnderSlot{0, 0.2f, -0.6f};

}  // namespace

void DailyBobbinParent::Init(int colorId, int knotCapacity, const Material& bobbinMaterial,
                             const Material& ropeMaterial) {
    _colorId = colorId;
    _knotCapacity = knotCapacity;
    _currentFilledKnots = 0;
    _assignedKnots.clear();
    _ropeMaterial = ropeMaterial;
    node.name = fmt::format("Bobbin_Color{0}_Cap{1}", colorId, knotCapacity);
    _countDown.Stop();
    // -1 means that no number has been shown yet, so the update at the end of Init writes the full
    // capacity at once without counting.
    _displayedCapacity = -1;
    bobbinModel->SetMaterial(bobbinMaterial, ropeMaterial);
    bobbinModel->BobbinRopeControl()->Setup(knotCapacity);
    UpdateCapacityText();
}

void DailyBobbinParent::SetCurrentSlot(Ref<DailySlot> slot) {
    _currentSlot = slot;
    // A new slot counts as not yet reached until MarkSettledInSlot is called.
    _isSettledInSlot = false;
}

int DailyBobbinParent::RemainingCapacity() const {
    // Promised knots take up room like those that have arrived: with capacity 9, 4 filled and 3
    // promised, 2 places are left.
    return std::max(0, _knotCapacity - _currentFilledKnots - static_cast<int>(_assignedKnots.size()));
}

bool DailyBobbinParent::AssignKnot(Ref<Knot> knot) {
    if (_currentFilledKnots + Count(_assignedKnots) >= _knotCapacity) return false;
    // The insertion fails for a knot that is already promised, so the same knot cannot take two
    // places and the caller gets false.
    return _assignedKnots.insert(knot.Get()).second;
}

void DailyBobbinParent::OnKnotFilled(Ref<Knot> knot) {
    // The place passes from promised to filled, so the remaining room does not change: 9 - 4 - 3
    // and 9 - 5 - 2 are both 2.
    _assignedKnots.erase(knot.Get());
    if (_currentFilledKnots < _knotCapacity) ++_currentFilledKnots;
    UpdateCapacityText();
}

void DailyBobbinParent::ReleaseKnot(Ref<Knot> knot) {
    _assignedKnots.erase(knot.Get());
}

// The number on the bobbin: the knots it still needs, counting down as fast as the ropes deliver.

void DailyBobbinParent::UpdateCapacityText() {
    if (!capacityText) return;
    capacityText->node.SetActive(true);
    // Promised knots are not subtracted here: the number falls when a knot arrives, not when it is
    // assigned.
    const int needed = std::max(0, _knotCapacity - _currentFilledKnots);
    // A first showing or a larger need is written at once; a smaller need is left to the
    // countdown. A countdown already running is not started again, as it reads the need afresh on
    // each step.
    if (_displayedCapacity == -1 || _displayedCapacity < needed) {
        _countDown.Stop();
        _displayedCapacity = needed;
        capacityText->SetNumber(needed);
    } else if (_displayedCapacity != needed && !_countDown) {
        _countDown = StartRoutine(CountDown());
    }
}

Routine DailyBobbinParent::CountDown() {
    while (capacityText && _displayedCapacity > std::max(0, _knotCapacity - _currentFilledKnots)) {
        capacityText->SetNumber(--_displayedCapacity);
        const Ref<DailyKnotRopeManager> ropes = DailyKnotRopeManager::Instance();
        float wait = ropes ? ropes->RopeSpeed() : DefaultRopeSpeedFallback;
        // Several ropes share the work, so the number falls faster: 0.1 s a knot becomes 0.05 s
        // with two ropes. The check also avoids dividing by zero when no rope is active.
        if (_activeRopeCount > 1) wait /= static_cast<float>(_activeRopeCount);
        // Yields for a step even when the wait is zero, so the numbers do not all run down within
        // one frame.
        co_await (wait <= 0 ? NextStep() : Seconds(wait));
    }
}

void DailyBobbinParent::FinalizeCapacityToZeroAndHide() {
    if (!capacityText) return;
    // The countdown is stopped first, or it could write over the final zero.
    _countDown.Stop();
    _displayedCapacity = 0;
    capacityText->SetNumber(0);
    CallAfter(HideTextSeconds, &DailyBobbinParent::HideCapacityText);
}

void DailyBobbinParent::HideCapacityText() {
    if (capacityText) capacityText->node.SetActive(false);
}

void DailyBobbinParent::SetFront(bool isFront) {
    if (!capacityText) return;
    Node& text = capacityText->node;
    // The resting height is remembered on the first call, before the text is moved, so that
    // leaving the front can restore it.
    if (!_capacityTextDefaultY) _capacityTextDefaultY = text.LocalPosition().y;
    Vec3 place = text.LocalPosition();
    place.y = isFront ? CapacityTextFrontY : *_capacityTextDefaultY;
    text.SetLocalPosition(place);
}

void DailyBobbinParent::AttachCapacityTextToSlot(Ref<DailySlot> slot) {
    if (!capacityText || !slot) return;
    Node& text = capacityText->node;
    text.SetParent(slot->node, false);
    // Under the slot, where the bobbin lying in it leaves it in sight.
    text.SetLocalPosition(TextUnderSlot).SetLocalEuler({90, 90, 90});
}

void DailyBobbinParent::PlayDailyRopeOpenBlendShape(float duration) {
    for (const Ref<BobbinRope>& winding : bobbinModel->BobbinRopeControl()->RopeModels()) {
        if (winding) winding->PlayDailyBlendShape(duration, 0);
    }
}

// Completion: the bobbin jumps off its slot and bursts.

void DailyBobbinParent::CompletedEffect() {
    FinalizeCapacityToZeroAndHide();
    const Ref<DailyReviveManager> revive = DailyReviveManager::Instance();
    // This has to be asked before the slot is cleared below, since the landing point depends on
    // it.
    const bool fromReviveSlot = revive && _currentSlot && revive->IsReviveSlot(_currentSlot);
    if (_currentSlot) _currentSlot->ClearBobbin();
    _currentSlot = nullptr;

    Node& center = *bobbinMovement->GetCenterPoint();
    // Detached from the spool, the centre flies in world space and does not follow the node.
    center.SetParent(nullptr);
    tween::Rotate(center, Vec3(0), FlyUpSeconds).Eased(Ease::InOutSine);
    // Growing and shrinking take 0.249 s together, just under the 0.25 s flight, so they are done
    // before the swelling on landing scales the same node.
    tween::Scale(center, 1.2f, 0.125f).Eased(Ease::InOutSine).OnComplete([&center] {
        tween::Scale(center, 1, 0.124f).Eased(Ease::InOutSine);
    });
    PlayDailySound(SoundName::BobbinComplete);
    CallAfter(CollectSoundDelay, &DailyBobbinParent::PlayBobbinCollectSound);

    const Vec3 from = center.Position();
    // From a revive slot the spool rises and comes down on the spot; from another slot it also
    // moves 1.2 along z, from 2 to 3.2 for instance.
    const Vec3 to{from.x, CompletedHeight, from.z + (fromReviveSlot ? 0 : CompletedForward)};
    tween::Jump(center, to, JumpPower, 1, FlyUpSeconds)
        .Eased(Ease::InOutSine)
        .OwnedBy(this)
        .OnComplete([this, &center] {
            // After the 0.25 s jump come 0.1 s of swelling and 0.1 s of shrinking to nothing, so
            // the burst follows about 0.45 s after completion began.
            tween::Scale(center, 1.15f, 0.1f).Eased(Ease::InOutSine).OwnedBy(this).OnComplete([this, &center] {
                tween::Scale(center, 0, 0.1f).Eased(Ease::InOutSine).OwnedBy(this).OnComplete([this] {
                    FinishCompletedEffect();
                });
            });
        });
}

void DailyBobbinParent::FinishCompletedEffect() {
    Node& center = *bobbinMovement->GetCenterPoint();
    if (completedParticleSystem) {
        Node& burst = completedParticleSystem->node;
        // The burst leaves the spool's hierarchy so that it can play on after the spool is
        // switched off below.
        burst.SetParent(nullptr);
        burst.SetPosition(center.Position());
        burst.SetLocalScale(ParticleScale);
        completedParticleSystem->PlayParticleSystem();
    }
    PlayDailyHaptic(&HapticManager::PlaySuccess);
    // The centre is no longer a child of the node, so switching off the node alone would not reach
    // it.
    center.SetActive(false);
    node.SetActive(false);
}

void DailyBobbinParent::PlayBobbinCollectSound() {
    PlayDailySound(SoundName::BobbinCollect);
}

// The flip of a stuck row, and the revive that stands the bobbins up again.

void DailyBobbinParent::FailureEffect() {
    PlayDailyHaptic(&HapticManager::PlaySoft);
    // The spin and wobble must end before the centre is straightened, or they would go on turning
    // it during the flip.
    bobbinMovement->KillRotate(false);
    Node& center = *bobbinMovement->GetCenterPoint();
    // The home is saved on the first flip alone. On a second one the centre is already detached,
    // and saving again would replace its real parent and local position with those of the loose
    // node.
    if (!_failureEffectActive) {
        _centerPointOriginalParent = center.Parent();
        _centerPointOriginalLocalPos = center.LocalPosition();
        _failureEffectActive = true;
    }
    center.SetLocalEuler(Vec3(0)).SetLocalScale(1);
    center.SetParent(nullptr);
    const Vec3 from = center.Position();
    tween::Jump(center, {from.x, LyingHeight, from.z}, FlipPower, 1, FlyUpSeconds).Eased(Ease::InOutSine);
    tween::Rotate(center, {180, 0, 0}, FlyUpSeconds, Turn::AddLocal).Eased(Ease::InOutSine);
}

void DailyBobbinParent::ReviveEffect() {
    // Does nothing for a spool that was not flipped, as there is no saved home to return to.
    if (!_failureEffectActive) return;
    _failureEffectActive = false;
    Node& center = *bobbinMovement->GetCenterPoint();
    // Ends a flip still in progress, which would otherwise compete with the tweens started below.
    tween::Kill(center);
    if (_centerPointOriginalParent) center.SetParent(_centerPointOriginalParent);
    tween::LocalRotate(center, Vec3(0), FlyUpSeconds).Eased(Ease::InOutSine);
    const Vec3 from = center.Position();
    // The jump ends at a fixed world height, so the saved local position is set afterwards to put
    // the centre exactly where it was before the flip.
    tween::Jump(center, {from.x, LyingHeight, from.z}, FlipPower, 1, FlyUpSeconds)
        .Eased(Ease::InOutSine)
        .OwnedBy(this)
        .OnComplete([this, &center] { center.SetLocalPosition(_centerPointOriginalLocalPos); });
}

}  // namespace vintral::DailyPuzzleSystem
