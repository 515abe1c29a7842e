/*
 * Carries yarn to a bobbin along a rope whose first attachment visits the knots and whose second
 * flies to the bobbin's yarn guide. Move plays this over time, InstantMove delivers all knots at
 * once, and MoveForRainbowYarn runs the booster's own sequence. The first two share the same
 * order: TakeShare, Deliver for each knot, then FinishShare. On all three ways the rope is handed
 * back for reuse RestSeconds after its work ends.
 */
#include "game/board/ropes/KnotRope.h"

#include "engine/render/Rope.h"
#include "game/board/bobbins/BobbinModel.h"
#include "game/board/bobbins/BobbinMovement.h"
#include "game/board/bobbins/BobbinParent.h"
#include "game/board/bobbins/BobbinRopeControl.h"
#include "game/board/fabrics/KnotHandler.h"
#include "game/board/fabrics/KnotManager.h"
#include "game/board/ropes/KnotRopeManager.h"
#include "game/board/slots/Slot.h"
#include "game/board/slots/SlotBar.h"
#include "game/board/slots/SlotManager.h"
#include "game/boosters/BoosterManager.h"
#include "game/boosters/BoosterObjectsManager.h"
#include "game/boosters/rainbow/level/RainbowYarnBooster.h"
#include "game/boosters/rainbow/level/RainbowYarnBoosterInGameUi.h"
#include "game/foundation/config/LocalRemoteManager.h"
#include "game/mechanics/LevelMechanicManager.h"

namespace vintral {
namespace {

constexpr float FlightSeconds = 0.2f;
constexpr float RestSeconds = 0.2f;
/// The yarn leaves a stitch at its tip, which is off the knot's origin.
constexpr Vec3 StitchTip{-0.045f, 0.06f, 0};

Vec3 TipOf(const Knot& knot) {
    // Transforming the offset lets it follow the way the knot is turned.
    return knot.node.TransformPoint(StitchTip);
}

}  // namespace

void KnotRope::Move(Ref<BobbinParent> bobbin, KnotList targetKnots, Ref<KnotHandler> knotHandler) {
    if (LocalRemoteManager::Instance()->isSpecialEditorBuild) ApplyFootageSettings();
    TakeShare(bobbin, std::move(targetKnots), knotHandler);
    // The rope starts at the first knot, so the list must not be empty.
    Unroll(TipOf(*_targetKnots.at(0)));
    // The walk runs alongside the flight below. At 0.05 seconds per knot three knots are delivered
    // before the 0.2 second flight ends, so Deliver can run before _hasAttached is set.
    StartRoutine(WalkKnots());
    KnotRopeManager::Instance()->IncreseActiveKnotRopeCount();
    SlotManager::Instance()->BoosterArrowTutorialControl(true);

    // The guide's position is read once, at take-off; AttachTo ties the rope to the guide itself
    // on landing.
    tween::Move(knotRopeSecondAttachment, YarnGuide()->Position(), FlightSeconds)
        .Eased(Ease::InOutSine)
        .OnComplete([this] {
            _hasAttached = true;
            AttachTo(YarnGuide());
            _bobbinParent->GetBobbinModel()->OpenBobbinRopes(Count(_targetKnots));
            _bobbinParent->GetBobbinMovement()->StartRotate();
        });
}

void KnotRope::InstantMove(Ref<BobbinParent> bobbin, KnotList targetKnots, Ref<KnotHandler> knotHandler,
                           bool isLastRope) {
    TakeShare(bobbin, std::move(targetKnots), knotHandler);
    // There is no flight here, so the flag is set before Deliver reads it.
    _hasAttached = true;
    bobbin->GetBobbinModel()->OpenBobbinRopes(Count(_targetKnots));
    for (const Ref<Knot>& knot : _targetKnots) Deliver(*knot);
    FinishShare();
    // In a batch the last rope alone asks for this check, so it comes after the others have
    // delivered.
    if (isLastRope) SlotManager::Instance()->BobbinControl();
    bobbin->GetBobbinModel()->Stop();
    CallAfter(RestSeconds, &KnotRope::AddKnotRope);
}

// After this call the knots live in _targetKnots; the callers' own lists have been moved from.
void KnotRope::TakeShare(Ref<BobbinParent> bobbin, KnotList targetKnots, Ref<KnotHandler> knotHandler) {
    _bobbinParent = bobbin;
    _targetKnots = std::move(targetKnots);
    _knotHandler = knotHandler;
    // Counted at once, so that the next share-out sees these knots as taken.
    bobbin->GetBobbinModel()->IncreaseCurrentOpenRopeValue(Count(_targetKnots), false);
}

Routine KnotRope::WalkKnots() {
    const float secondsPerKnot = LocalRemoteManager::Instance()->obiRopeSpeed;
    for (const Ref<Knot>& knot : _targetKnots) {
        knotRopeFirstAttachment->SetPosition(TipOf(*knot));
        // The knot is taken only after the rope has stayed on it for its time, so five knots at
        // 0.05 seconds take 0.25 seconds.
        co_await Seconds(secondsPerKnot);
        Deliver(*knot);
    }
    FinishShare();
    // The slots are checked only after FinishShare has told the bobbin about its completed share.
    SlotManager::Instance()->BobbinControl();
    // Not awaited, unlike in the rainbow routine; the fixed pause below follows instead.
    ReelIn();
    co_await Seconds(SettleSeconds);

    _bobbinParent->GetBobbinModel()->Stop();
    // Balances the increase made in Move. InstantMove changes this count in neither direction.
    KnotRopeManager::Instance()->DecreaseActiveKnotRopeCount();
    SlotManager::Instance()->BoosterArrowTutorialControl(true);
    LevelMechanicManager::Instance()->PendingMergeControl();
    CallAfter(RestSeconds, &KnotRope::AddKnotRope);
    ResetRope();
}

void KnotRope::Deliver(Knot& knot) {
    knot.DisableKnot();
    // The slot bar is told whether the rope has already reached the bobbin.
    _bobbinParent->GetTargetSlot()->GetSlotBar()->IncreaseKnotCount(_hasAttached);
}

void KnotRope::FinishShare() {
    _knotHandler->SetIsContinue(false);
    _bobbinParent->SetCompleted();
    _bobbinParent->GetBobbinModel()->DecreaseActiveKnotRopeCountForFailureControl();
    if (KnotHandler::CollectsSteps()) _knotHandler->MoveDownForBestCreativeMode();
}

void KnotRope::AddKnotRope() {
    KnotRopeManager::Instance()->AddKnotRope(this);
}

void KnotRope::MoveForRainbowYarn(Ref<BobbinParent> bobbin, int value) {
    _bobbinParent = bobbin;
    // There are no knots to start from, so the rope unrolls at its own position.
    Unroll(node.Position());
    StartRoutine(FillBobbinForRainbowYarn(value));
}

Routine KnotRope::FillBobbinForRainbowYarn(int value) {
    constexpr float NudgeSeconds = 0.1f;
    constexpr float NudgeDistance = 0.1f;
    constexpr float LeftHalfOfSpool = 0.1f;
    const RainbowInGameSettings settings =
        BoosterManager::Instance()->rainbowYarnBoosterInGameUi->GetRainbowInGameSettings();
    const auto smooth = [](Tween tween) { return tween.Eased(Ease::InOutSine); };

    // Local references keep the same bobbin and movement while the routine is suspended, whatever
    // happens to _bobbinParent.
    const Ref<BobbinParent> bobbin = _bobbinParent;
    const Ref<BobbinMovement> movement = bobbin->GetBobbinMovement();
    // The guide's place decides which way the yarn sweeps. At local y 0.05, below 0.1, the rope
    // flies to leftPos and later ends at rightPos; at 0.15 it goes the other way.
    const bool startsLeft = YarnGuide()->LocalPosition().y < LeftHalfOfSpool;
    const Vec3 start = (startsLeft ? movement->leftPos : movement->rightPos)->Position();
    const Vec3 finish = (startsLeft ? movement->rightPos : movement->leftPos)->Position();
    co_await smooth(tween::Move(knotRopeSecondAttachment, start, settings.moveSpeed));

    bobbin->GetBobbinModel()->SetHighlightMaterial();
    SetHighlightMaterial();
    const Vec3 home = bobbin->node.Position();
    // Two yoyo loops of 0.1 seconds move the bobbin out and back, as long as the two awaited
    // scalings below, so it is home again when the delay starts.
    smooth(tween::Move(bobbin, Axis::Z, home.z + NudgeDistance, NudgeSeconds)).Loops(2, Loop::Yoyo);
    co_await smooth(tween::Scale(movement->centerPoint, 1.1f, NudgeSeconds));
    co_await smooth(tween::Scale(movement->centerPoint, 1, NudgeSeconds));
    co_await RealSeconds(settings.delayDuration);

    bobbin->GetBobbinModel()->SetOriginalMaterial();
    SetMaterial(obiRod->GetMaterial());
    smooth(tween::LocalRotate(bobbin, {0, 0, 90}, NudgeSeconds));
    // The turn above runs just as long, so awaiting this move lets both finish before the winding
    // starts.
    co_await smooth(tween::Move(bobbin, home, NudgeSeconds));

    _hasAttached = true;
    smooth(tween::Scale(movement->centerPoint, 1.11f, FlightSeconds));
    smooth(tween::Move(knotRopeSecondAttachment, finish, FlightSeconds));
    // Knots are requested after _hasAttached is set and while the rope sweeps to the far side.
    KnotManager::Instance()->GetKnotsForRainbowYarn(bobbin, value);
    // The booster's failure check and the release of shuffling wait until the rope has been reeled
    // in.
    co_await ReelIn();

    smooth(tween::Scale(movement->centerPoint, 1, FlightSeconds));
    CallAfter(RestSeconds, &KnotRope::AddRainbowYarnRope);
    BoosterObjectsManager::Instance()->GetRainbowYarnBooster()->FailedControl();
    BoosterManager::Instance()->SetShuffleAvailable(true);
    ResetRope();
}

void KnotRope::AddRainbowYarnRope() {
    BoosterObjectsManager::Instance()->GetRainbowYarnBooster()->AddKnotRope(this);
}

// Needs _bobbinParent, so TakeShare or the assignment in MoveForRainbowYarn has to come first.
Ref<Node> KnotRope::YarnGuide() const {
    return _bobbinParent->GetBobbinModel()->GetBobbinRopeControl()->GetMovementObject();
}

}  // namespace vintral
