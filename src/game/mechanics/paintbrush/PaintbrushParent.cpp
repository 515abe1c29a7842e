/*
 * Paints a slot in a bobbin's colour and counts down until the paint wears off. ChangeMaterial
 * comes first, because SetSlot reads the bobbin that it stores, and SetSlot comes before
 * OpenMoveCountText, which hangs the counter on the slot. Each Decrease then lowers the count, and
 * below 1 WearOff unregisters the slot and plays the cloud.
 */
#include "game/mechanics/paintbrush/PaintbrushParent.h"

#include "engine/render/ParticleSystem.h"
#include "engine/render/paint/WorldText.h"
#include "game/board/bobbins/BobbinParent.h"
#include "game/board/slots/Slot.h"
#include "game/board/slots/SlotManager.h"
#include "game/foundation/config/RemoteManager.h"
#include "game/foundation/materials/MaterialManager.h"
#include "game/mechanics/paintbrush/PaintbrushModel.h"

namespace vintral {
namespace {

constexpr float StepSeconds = 0.1f;
constexpr float TextScale = 1.46097f;
constexpr float PulsedTextScale = 1.69097f;
constexpr float CloudSeconds = 2;
// On the slot.
constexpr Vec3 CloudPosition{0, 0.37f, -0.141f};
constexpr Vec3 TextPosition{0.4790297f, 0.135783f, 0.6247702f};

}  // namespace

void PaintbrushParent::ChangeMaterial(Ref<BobbinParent> bobbinParent) {
    _bobbinParent = bobbinParent;
    _activeId = bobbinParent->GetBobbinId();
    paintbrushModel->ChangeMaterial(bobbinParent);
}

void PaintbrushParent::SetSlot(Ref<Slot> slot) {
    _slot = slot;
    cloudParticle->node.SetParent(slot->node, false);
    // The position is relative to the slot, so it is set after the change of parent.
    cloudParticle->node.SetLocalPosition(CloudPosition);
    cloudParticle->settings.startColor =
        MaterialManager::Instance()->GetBobbingMaterial(_bobbinParent->GetBobbinId()).color;
}

void PaintbrushParent::SetPaintbrushModelEuler() {
    tween::LocalRotate(paintbrushModel, {112, 0, 0}, StepSeconds).Eased(Ease::InOutSine);
}

void PaintbrushParent::ScaleEffect() {
    tween::Scale(paintbrushModel, 1.3f, StepSeconds).Eased(Ease::InOutSine);
}

void PaintbrushParent::OpenMoveCountText() {
    // The configured count replaces the default of the field each time a slot is painted.
    _moveCount = RemoteManager::Instance()->paintBrushMoveCount;
    Node& label = moveCountText->SetNumber(_moveCount).node;
    label.SetParent(_slot->node, false);
    label.SetLocalPosition(TextPosition).SetLocalEuler({90, 0, 0});
    // The slot is registered at once, while its number appears only after the brush has shrunk.
    SlotManager::Instance()->AddActivePaintBrushIds(_slot, _activeId);

    tween::Scale(paintbrushModel, 0, StepSeconds).Eased(Ease::InOutSine).OnComplete([this] {
        // It may have worn off already.
        if (!node.ActiveSelf()) return;
        moveCountText->node.SetActive(true);
        _textScaleTween = tween::Scale(moveCountText, TextScale, 0.25f).Eased(Ease::InOutBack);
    });
}

void PaintbrushParent::Decrease() {
    moveCountText->SetNumber(--_moveCount);
    // The opening tween or an earlier pulse may still be running, and two tweens would pull the
    // same scale in different directions.
    _textScaleTween.Kill();
    // Ends on TextScale whatever the size at the start, so a pulse that was cut short leaves no
    // lasting change.
    _textScaleTween = tween::Sequence(this)
                          .Append(tween::Scale(moveCountText, PulsedTextScale, StepSeconds))
                          .Append(tween::Scale(moveCountText, TextScale, StepSeconds));
    // With a count of 3, the third call brings it to 0 and wears the paint off.
    if (_moveCount < 1) WearOff();
}

void PaintbrushParent::WearOff() {
    // Only scheduled here, so the cloud is hidden two seconds after it is shown below.
    CallAfter(CloudSeconds, &PaintbrushParent::DisabledCloudParticle);
    SlotManager::Instance()->RemoveActivePaintBrushIds(_slot);
    _slot->SetDisablePaintBrush();
    moveCountText->node.SetActive(false);
    cloudParticle->node.SetActive(true);
    cloudParticle->Play();
}

void PaintbrushParent::DisabledCloudParticle() {
    cloudParticle->node.SetActive(false);
}

// Once a slot is painted, counter and cloud are children of the slot, so switching off the brush's
// own node would not reach them.
void PaintbrushParent::Disabled() {
    moveCountText->node.SetActive(false);
    DisabledCloudParticle();
    node.SetActive(false);
}

}  // namespace vintral
