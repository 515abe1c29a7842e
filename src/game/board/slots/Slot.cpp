/*
 * Keeps one place of the row in step with the bobbin it holds, and runs its lock, warning, booster
 * and paint effects. Setting or clearing the bobbin also changes the row's count of places in use,
 * so the two calls must come in pairs. The effects are chains of tweens and delayed calls: an
 * unlocked slot joins the row only at the end of its chain, and a delayed booster step looks at
 * the bobbin afresh.
 */
#include "game/board/slots/Slot.h"

#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/paint/WorldText.h"
#include "game/board/bobbins/BobbinModel.h"
#include "game/board/bobbins/BobbinParent.h"
#include "game/board/fabrics/KnotManager.h"
#include "game/board/ropes/KnotRope.h"
#include "game/board/slots/SlotBar.h"
#include "game/board/slots/SlotManager.h"
#include "game/board/slots/SlotModel.h"
#include "game/boosters/BoosterManager.h"
#include "game/foundation/config/LocalRemoteManager.h"
#include "game/foundation/materials/ColorModeObject.h"
#include "game/foundation/materials/MaterialManager.h"
#include "game/foundation/save/PlayerData.h"
#include "game/foundation/sound/AudioManager.h"
#include "game/foundation/sound/HapticManager.h"
#include "game/mechanics/LevelMechanicManager.h"
#include "game/mechanics/paintbrush/PaintbrushParent.h"
#include "services/publisher/Olvend.h"

namespace vintral {
namespace {

constexpr Color WarningRed{1, 0.3160377f, 0.3800744f, 1};
constexpr float FlashSeconds = 0.25f;
constexpr float LockSeconds = 1;
constexpr float StrokeSeconds = 0.1f;

}  // namespace

void Slot::OnStart() {
    // From here on the landing point no longer follows the slot's own node.
    target->SetParent(nullptr);
}

void Slot::SetBobbinParent(Ref<BobbinParent> bobbinParent, bool isDoubleBobbin, int layeredBobbinsCount) {
    // Stored before the row hears of it, because the warning check counts a slot as empty for as
    // long as it has no bobbin.
    _bobbinParent = bobbinParent;
    const auto row = SlotManager::Instance();
    if (bobbinParent) {
        bobbinParent->GetBobbinModel()->SetTargetSlot(this);
        // The row sorts by the slot's own copy of this value, so a bobbin that arrives partly
        // filled must bring its value along.
        _currentOpenRopeValue = bobbinParent->GetBobbinModel()->GetCurrentOpenRopeValue();
        row->IncreaseActiveSlotCount(true);
        return;
    }
    // Lowers the count even if the slot was empty already, so clear a slot only once.
    row->DecreaseActiveSlotCount();
    _currentOpenRopeValue = 0;
    if (isReviveSlot && !isDoubleBobbin && layeredBobbinsCount == 0) row->RemoveReviveSlot(this);
}

void Slot::MergingTime() {
    slotBar->Close();
}

// The lock.

void Slot::SetLockSlot(int levelNumber) {
    const auto materials = MaterialManager::Instance();
    colorModeObject->SetEnabled(false);
    colorModeObject->SetLockSlot(true);
    materials->AddActiveColorMode(colorModeObject);
    levelText->SetText(fmt::format("Level {}", levelNumber));
    lockObject->SetActive(true);
    meshRenderer->materials = {materials->GetSlotLockMaterial()};
}

Tween Slot::StraightenLock() {
    return tween::LocalRotate(lockTransform, {}, LockSeconds).Eased(Ease::InOutBack);
}

void Slot::LockEffect() {
    StraightenLock();
}

void Slot::UnlockEffect(int insertIndex) {
    StraightenLock().OnComplete([=, this] {
        HapticManager::Instance()->PlayRigid();
        tween::Scale(lockTransform, 1.38f, LockSeconds).Eased(Ease::InOutBack, 1);
        // Two whole turns on top of the present angle, so the lock ends upright. The growth above
        // runs over the same second, and the unlock is finished when the turn ends.
        tween::LocalRotate(lockTransform, {0, 0, 720}, LockSeconds, Turn::AddLocal)
            .Eased(Ease::InOutBack)
            .OnComplete([=, this] { FinishUnlock(insertIndex); });
    });
}

void Slot::FinishUnlock(int insertIndex) {
    HapticManager::Instance()->PlaySuccess();
    lockObject->SetActive(false);
    colorModeObject->SetLockSlot(false);
    colorModeObject->SetIndex(ColorMode::SlotBody);
    colorModeObject->ChangeMaterial();

    const auto row = SlotManager::Instance();
    // The row was counted without this slot, so list and count have to grow together. Since -1 is
    // no valid index, InsertSlot puts the slot at the end.
    row->InsertSlot(this, insertIndex == 0 ? 0 : -1);
    row->IncreaseSlotsCount();

    cloudParticleSystem->node.SetActive(true);
    cloudParticleSystem->Play();
    CallAfter(3, &Slot::DisableCloudParticle);
}

void Slot::DisableCloudParticle() {
    cloudParticleSystem->node.SetActive(false);
}

// The warning.

void Slot::RedEffect() {
    if (LocalRemoteManager::Instance()->isSpecialEditorBuild || _isPaintBrush) return;
    _isRedEffectTime = true;
    _colorTween.Kill();
    // Taken from the colour mode and not from the renderer, which may still be partly red from the
    // flash that was just killed.
    const Color restColor = colorModeObject->GetSlotColor();
    _colorTween = tween::Sequence(this)
                      .Append(tween::MaterialColor(meshRenderer, WarningRed, FlashSeconds).Eased(Ease::Linear))
                      .Append(tween::MaterialColor(meshRenderer, restColor, FlashSeconds).Eased(Ease::Linear))
                      .OnComplete([this] { _isRedEffectTime = false; });
}

void Slot::KillRedEffect() {
    // Clearing the flag here makes a second call harmless. The killed sequence can't fade back any
    // more, so the resting colour is set directly.
    if (!std::exchange(_isRedEffectTime, false)) return;
    _colorTween.Kill();
    meshRenderer->GetMaterial().color = colorModeObject->GetSlotColor();
}

// Boosters.

void Slot::SetTouchableSlot(bool enabled) {
    boxCollider->SetEnabled(enabled);
    _isTouchable = enabled;
}

// The knots are fetched after half a second, and the flag falls one second after that, so the slot
// counts as busy with scissors for 1.5 seconds in all.
void Slot::ScissorsActivate() {
    _isScissorsActive = true;
    BoosterManager::Instance()->ReportUse(BoosterId::Scissors);
    BoosterManager::Instance()->DeactivateBooster(true);
    CallAfter(0.5f, &Slot::GetKnotsWithForceInvoke);
}

void Slot::GetKnotsWithForceInvoke() {
    CallAfter(1, &Slot::ScissorsActivateSetFalse);
    AudioManager::Instance()->PlaySound(SoundName::Scissors);
    // It may have filled up and left during the wait.
    if (_bobbinParent) KnotManager::Instance()->GetKnotsWithForce(_bobbinParent, false);
    BoosterManager::Instance()->SetShuffleAvailable(true);
    KnotManager::Instance()->FailedControl();
}

void Slot::MagicNeedleActivate(Ref<BobbinParent> bobbinParent) {
    const Ref<BobbinParent> bobbin = _bobbinParent ? _bobbinParent : bobbinParent;
    // With neither a bobbin in the slot nor one passed in, nothing happens.
    if (bobbin) KnotManager::Instance()->GetKnotsWithForce(bobbin, false);
}

void Slot::RainbowYarnEffect(Ref<KnotRope> knotRope, int value) {
    knotRope->MoveForRainbowYarn(_bobbinParent, value);
}

// Paint.

bool Slot::IsPaintedWith(int bobbinId) const {
    // The flag is tested first, because an unpainted slot has no brush to ask.
    return _isPaintBrush && _paintbrushParent->GetActiveId() == bobbinId;
}

void Slot::SetPaintBrush(Ref<BobbinParent> bobbinParent) {
    const Ref<PaintbrushParent> brush = bobbinParent->GetBobbinModel()->GetPaintBrushParent();
    // A repainting brush is handed over when its slot is chosen, and again when its bobbin jumps.
    if (std::exchange(_paintbrushParent, brush) == brush) return;
    // Set before the hop begins, so the place already counts as painted while the brush is in the
    // air.
    _isPaintBrush = true;
    brush->SetSlot(this);
    brush->node.SetParent(node);
    brush->SetPaintbrushModelEuler();
    tween::LocalJump(brush, {0.06f, 0.631f, -0.26f}, 1, 1, StrokeSeconds).Eased(Ease::InOutSine);
    // Hop and growth both take 0.1 seconds, so the stroke that follows the growth begins as the
    // brush lands.
    tween::Scale(brush, 1.587234f, StrokeSeconds).Eased(Ease::InOutSine).OnComplete([=, this] {
        Stroke(brush, bobbinParent);
    });
    LevelMechanicManager::Instance()->AddPaintedSlot(this);
}

// The slot's model takes the paint when the stroke ends, about 0.2 seconds after the brush was
// handed over.
void Slot::Stroke(Ref<PaintbrushParent> brush, Ref<BobbinParent> bobbinParent) {
    AudioManager::Instance()->PlaySound(SoundName::PaintBrush);
    HapticManager::Instance()->PlayConstant(0.2f, 0.3f, StrokeSeconds);
    brush->ScaleEffect();
    tween::LocalMove(brush, Axis::Z, 0.82f, StrokeSeconds).Eased(Ease::InOutSine).OnComplete([=, this] {
        brush->OpenMoveCountText();
        slotModel->SetPaintBrush(bobbinParent);
    });
}

// Needs a brush in place, since the brush is hidden through the pointer that is cleared last.
// Clearing it also lets SetPaintBrush accept the same brush again.
void Slot::SetDisablePaintBrush() {
    slotModel->SetDisablePaintBrush();
    _paintbrushParent->node.SetActive(false);
    _isPaintBrush = false;
    _paintbrushParent = nullptr;
}

}  // namespace vintral
