/*
 * Plays the sights and sounds of a bobbin that completes, fails or is revived in a slot.
 * CompletedEffect does the slot bookkeeping at once, then starts tweens whose last callback is
 * Vanish, which hides the bobbin and runs the failure checks. The tweens move the movement's
 * centerPoint, which completion and failure detach from its parent and ReviveEffect attaches
 * again. _targetSlot is shared with the double bobbin code, which may change it before Vanish
 * reads it.
 */
#include "game/board/bobbins/BobbinCompletedParticle.h"
#include "game/board/bobbins/BobbinModel.h"
#include "game/board/bobbins/BobbinMovement.h"
#include "game/board/bobbins/BobbinParent.h"
#include "game/board/bobbins/Pulse.h"
#include "game/board/bobbins/SpoolMeasures.h"
#include "game/board/fabrics/KnotManager.h"
#include "game/board/slots/Slot.h"
#include "game/board/slots/SlotManager.h"
#include "game/boosters/BoosterManager.h"
#include "game/boosters/rainbow/level/RainbowYarnBoosterInGameUi.h"
#include "game/boosters/rainbow/level/RainbowYarnTutorial.h"
#include "game/foundation/config/LocalRemoteManager.h"
#include "game/foundation/pool/ParticleManager.h"
#include "game/foundation/save/Prefs.h"
#include "game/foundation/slots/FootageHooks.h"
#include "game/foundation/sound/AudioManager.h"
#include "game/foundation/sound/HapticManager.h"
#include "game/mechanics/LevelMechanicManager.h"
#include "game/menus/effects/InGameTextEffect.h"

namespace vintral {
namespace {

// The hop and the turn of an effect share this length, so they end together.
constexpr float EffectSeconds = 0.25f;
/// A full bobbin stands up here, between the slots and the fabrics.
constexpr float CompletionHeight = 0.5f;
constexpr float CompletionZ = -1.7f;

// x and z are read once, at the call, so the hop lands where it began, with only its height set to
// the slot's.
Tween HopInSlot(Node& center) {
    const Vec3 at = center.Position();
    return tween::Jump(center, {at.x, spool::SlotHeight, at.z}, 1.25f, 1, EffectSeconds).Eased(Ease::InOutSine);
}

}  // namespace

// Only raises the flag. With a configured count of 3, an open rope value of 3 or 4 sets it, and 2
// leaves it as it was.
void BobbinParent::SetCompleted() {
    if (bobbinModel->GetCurrentOpenRopeValue() >= LocalRemoteManager::Instance()->bobbinRopeCount) _isCompleted = true;
}

void BobbinParent::CompletedEffect(Ref<Slot> targetSlot) {
    const auto row = SlotManager::Instance();
    row->IncreaseBobbinCompletedCounter();
    // Tested for equality, so that later completions, which push the counter past the value, do
    // not open the prompt again.
    if (row->GetBobbinCompletedCounter() == RainbowYarnTutorial::CompletedBobbinsAtPrompt) {
        BoosterManager::Instance()->RainbowYarnShowTutorialOpenOrClose(true);
    }
    LevelMechanicManager::Instance()->PaintedSlotControl(bobbinId);
    // This may point _targetSlot at another slot for the inner bobbin. The parameter still names
    // the slot where this bobbin stood, so the revive check below uses that.
    DoubleBobbinControl(targetSlot);
    if (!targetSlot->GetIsReviveSlot()) LevelMechanicManager::Instance()->ControlPendingHyperactiveParent();
    row->RedEffectControl();
    row->BoosterArrowTutorialControl(false);

    Node& center = *bobbinMovement->centerPoint;
    // Detached so that the jump runs free of the bobbin's own node.
    center.SetParent(nullptr);
    tween::Rotate(center, Vec3(), EffectSeconds).Eased(Ease::InOutSine);
    bobbinMovement->OpenShadowObject();
    // 0.125 + 0.124 = 0.249 s, just under the 0.25 s of the jump, so this pulse is over before the
    // closing one scales the same node.
    Pulse(center, Vec3(1.2f), 0.125f, Vec3(1), 0.124f);
    AudioManager::Instance()->PlaySound(SoundName::BobbinComplete);
    CallAfter(0.2f, &BobbinParent::PlayBobbinCollectSound);

    // SendNextLayer takes the first layer without looking, so an empty list must not reach it.
    if (!_layeredBobbins.empty()) SendNextLayer(targetSlot);

    tween::Jump(center, {center.Position().x, CompletionHeight, CompletionZ}, 2, 1, EffectSeconds)
        .Eased(Ease::InOutSine)
        .OwnedBy(this)
        .OnComplete([this, &center] {
            LevelMechanicManager::Instance()->ClothControl(bobbinId);
            BoosterManager::Instance()->rainbowYarnBoosterInGameUi->IncreaseProgress();
            // Shrinks the spool to nothing first, so that switching it off in Vanish is not seen.
            Pulse(center, Vec3(1.15f), 0.1f, Vec3(0), 0.1f).OwnedBy(this).OnComplete([this] { Vanish(); });
        });
}

void BobbinParent::Vanish() {
    if (const auto praise = InGameTextEffect::Instance()) praise->BobbinCompleted();
    HapticManager::Instance()->PlayRigid();

    Node& center = *bobbinMovement->centerPoint;
    const auto particle = ParticleManager::Instance()->GetBobbingCompletedParticle();
    // Taken from centerPoint, because the jump moved that node and not the bobbin's own.
    particle->node.SetPosition(center.Position());
    particle->SetYarnColor(bobbinId);
    particle->PlayParticleSystem();
    // The centre no longer hangs under the bobbin's node, so each has to be switched off by
    // itself.
    center.SetActive(false);
    node.SetActive(false);

    FailedControlForReviveSlots();
    if (!_targetSlot->GetIsReviveSlot()) LevelMechanicManager::Instance()->FailureControlForCompassParent();
}

void BobbinParent::PlayBobbinCollectSound() {
    AudioManager::Instance()->PlaySound(SoundName::BobbinCollect);
}

void BobbinParent::FailedControlForReviveSlots() {
    if (_targetSlot->GetIsReviveSlot()) KnotManager::Instance()->FailedControl();
}

void BobbinParent::FailureEffect() {
    HapticManager::Instance()->PlaySoft();
    bobbinMovement->KillRotate(false);
    Node& center = *bobbinMovement->centerPoint;
    // Turn and scale are reset while the centre still has its parent, so they are relative to the
    // bobbin; only then is it let go for the hop.
    center.SetLocalEuler({}).SetLocalScale(1).SetParent(nullptr);
    HopInSlot(center);
    tween::LocalRotate(center, {180, 0, 0}, EffectSeconds, Turn::AddLocal).Eased(Ease::InOutSine);
}

void BobbinParent::ReviveEffect() {
    Node& center = *bobbinMovement->centerPoint;
    center.SetParent(node);
    reviveRotationTween = tween::LocalRotate(center, {}, EffectSeconds).Eased(Ease::InOutSine);
    // The hop ends at a world position. Setting the local one on landing puts the centre back
    // exactly in the middle of its spool. Without a target slot only the turn plays.
    if (_targetSlot)
        reviveJumpTween = HopInSlot(center).OnComplete([&center] { center.SetLocalPosition(spool::Center); });
}

void BobbinParent::StopReviveEffect() {
    reviveRotationTween.Kill();
    reviveJumpTween.Kill();
}

void BobbinParent::TapScaleEffectForCreative() {
    if (!LocalRemoteManager::Instance()->isSpecialEditorBuild || Prefs::GetInt("XEffect", 0) == 0) return;
    // A quick second tap restarts the pulse instead of running two on one node. The footage hook
    // waits for the end of the pulse.
    _tapScaleTween.Kill();
    _tapScaleTween = Pulse(node, 1.3f, 0.1f).OwnedBy(this).OnComplete([this] { FootageBobbinTapped.Run(*this); });
}

}  // namespace vintral
