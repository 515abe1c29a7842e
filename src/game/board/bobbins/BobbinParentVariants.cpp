/*
 * Gives a bobbin its special forms and takes each through to its end: a second bobbin inside,
 * parts that merge into a whole, and layers that wait behind it. The setters build a form from
 * pooled parts and the model's own meshes. When a bobbin completes, CompletedEffect calls
 * DoubleBobbinControl and SendNextLayer to bring on the bobbin that comes next. A merge is a chain
 * of tweens from MergingTime through CollideInMerge, run by the target and by the bobbins that
 * join it, to FinishMerge, run by the target alone.
 */
#include "game/board/bobbins/BobbinManager.h"
#include "game/board/bobbins/BobbinModel.h"
#include "game/board/bobbins/BobbinMovement.h"
#include "game/board/bobbins/BobbinParent.h"
#include "game/board/bobbins/BobbinRopeControl.h"
#include "game/board/bobbins/SpoolMeasures.h"
#include "game/board/grid/BobbinColor.h"
#include "game/board/slots/ReviveManager.h"
#include "game/board/slots/Slot.h"
#include "game/board/slots/SlotBar.h"
#include "game/board/slots/SlotManager.h"
#include "game/foundation/materials/MaterialManager.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/foundation/sound/AudioManager.h"
#include "game/foundation/sound/HapticManager.h"
#include "game/mechanics/LevelMechanicManager.h"
#include "game/mechanics/markers/LayeredBobbinParent.h"

namespace vintral {
namespace {

// A merge takes two of these steps and a last move of 0.5 s, so 1 s in all.
constexpr float MergeStepSeconds = 0.25f;
constexpr float MergeOvershoot = 1;

/// Where the layers wait behind their bobbin once it lies in a slot, in its own space.
Vec3 LayerPosition(int layer, int layerCount) {
    // Row layerCount - 1 holds the places for that many layers, about 0.31 apart. With two layers,
    // layer 0 lies at 0.589 and layer 1 at 0.275. The rest of a short row is filled with 0 and is
    // no place at all, so layer must be below layerCount, and layerCount must be from 1 to
    // MaxLayers.
    constexpr float Along[BobbinParent::MaxLayers][BobbinParent::MaxLayers] = {
        {0.429f},
        {0.589f, 0.275f},
        {0.747f, 0.433f, 0.12f},
        {0.902f, 0.588f, 0.275f, -0.036f},
    };
    return {-0.374f, Along[layerCount - 1][layer], 0.785f};
}

}  // namespace

// Double bobbins.

void BobbinParent::SetDoubleBobbin(int doubleBobbinId) {
    // Tested before anything changes, so an unknown colour leaves the bobbin as it was.
    if (!IsColorId(doubleBobbinId)) {
        Log::Error("[BobbinParent] There is no colour {} for an inner bobbin.", doubleBobbinId);
        return;
    }
    _isDoubleBobbin = true;
    // A second call keeps the inner bobbin already taken from the pool and only dresses it again.
    if (!_doubleBobbinParent) _doubleBobbinParent = PoolManager::Instance()->GetBobbinParent();
    BobbinParent& inner = *_doubleBobbinParent;
    inner.SetIdAndMaterial(doubleBobbinId, false);
    // Only the outer bobbin is to be tapped, so the inner one must not catch the touch.
    inner.bobbinModel->SetColliderEnabledOrDisabled(false);
    inner.bobbinModel->OpenOrCloseTopCircleModel(true);
    inner.node.SetParent(bobbinModel->node, false);
    inner.node.SetLocalScale({0.6f, 1.05f, 0.6f}).SetLocalPosition({0, -0.007f, 0}).SetActive(true);
}

// Lets the inner bobbin go but keeps _doubleBobbinParent, because DoubleBobbinControl still has to
// move it to a slot.
void BobbinParent::SetNullDoubleBobbinParent() {
    _isDoubleBobbin = false;
    Node& inner = _doubleBobbinParent->node;
    inner.SetParent(nullptr);
    // Set after the detaching, so that the squeezed scale it had inside the outer spool gives way
    // to its full size.
    inner.SetPosition(node.Position()).SetLocalScale(1);
    BobbinManager::Instance()->RemoveDoubleBobbinParentInSlot(this);
}

void BobbinParent::DoubleBobbinControl(Ref<Slot> currentSlot) {
    if (!_isDoubleBobbin) return;
    SetNullDoubleBobbinParent();

    const Ref<Slot> found = FindSlotForInnerBobbin();
    // With no other slot to be had, the inner bobbin takes over the one its outer bobbin is
    // leaving.
    _targetSlot = found ? found : currentSlot;
    _targetSlot->node.SetActive(true);
    _targetSlot->GetSlotBar()->node.SetActive(true);
    if (_targetSlot->GetIsReviveSlot()) SlotManager::Instance()->AddReviveSlot(_targetSlot);
    _doubleBobbinParent->bobbinMovement->MoveForDoubleBobbin(_doubleBobbinParent, _targetSlot);

    // When the inner bobbin went elsewhere, the revive slot left behind is closed and emptied
    // here. If it stayed, the slot is still in use and must keep its bar.
    if (currentSlot != _targetSlot && currentSlot->GetIsReviveSlot()) {
        currentSlot->GetSlotBar()->Close();
        currentSlot->SetBobbinParent(nullptr, false, 0);
    }
}

Ref<Slot> BobbinParent::FindSlotForInnerBobbin() const {
    const auto row = SlotManager::Instance();
    // Once any slot is painted, the inner bobbin's colour decides where it goes; otherwise it asks
    // for the outer one's slot. The revive slots come last, and the result can still be null,
    // which DoubleBobbinControl covers.
    const Ref<Slot> slot = row->IsAnySlotPainted()
                               ? row->GetSlotForPaintBrush(_doubleBobbinParent->bobbinId, nullptr, false)
                               : _targetSlot;
    return slot ? slot : row->GetReviveManager()->GetAvailableSlot();
}

// Halves and thirds.

void BobbinParent::SetIsHalfBobbin(bool isHalfBobbin, float eulerY) {
    // False lowers only the flag and leaves the model alone, unlike SetIsMergeBobbin, which also
    // tells the model.
    _isHalfBobbin = isHalfBobbin;
    if (isHalfBobbin) bobbinModel->SetHalfBobbin(eulerY);
}

void BobbinParent::SetIsMergeBobbin(bool isMergeBobbin) {
    _isMergeBobbin = isMergeBobbin;
    if (isMergeBobbin) {
        bobbinModel->SetMergeBobbin();
    } else {
        bobbinModel->DisableMergeBobbin();
    }
}

// Runs on the target and on the bobbins that join it, each with the same target, so isTarget
// splits the work.
void BobbinParent::MergingTime(Ref<BobbinParent> targetBobbinParent) {
    const bool isTarget = targetBobbinParent.Get() == this;
    // Read before the tweens start to move anything, since this is where the merged bobbin finally
    // comes to rest.
    const Vec3 currentPos = targetBobbinParent->node.Position();
    const Ref<Slot> slot = bobbinMovement->GetTargetSlot();
    slot->MergingTime();
    // A joining bobbin gives up its slot and hands over its open ropes at once, ahead of the
    // animation, so the target has the new value when CollideInMerge redoes its ropes.
    if (!isTarget) {
        slot->SetBobbinParent(nullptr, false, 0);
        targetBobbinParent->bobbinModel->IncreaseCurrentOpenRopeValue(bobbinModel->GetCurrentOpenRopeValue(), true);
    }

    _isMerging = true;
    node.SetEuler(spool::Lying);
    // The target turns by -5 degrees and the others by 5, so they lean opposite ways before they
    // collide.
    tween::Rotate(node, spool::Lying + Vec3(0, isTarget ? -5 : 5, 0), MergeStepSeconds)
        .Eased(Ease::InOutBack, MergeOvershoot);
    tween::Move(node, {node.Position().x, 2, -2.9f}, MergeStepSeconds)
        .Eased(Ease::InOutBack, MergeOvershoot)
        .OnComplete([=, this] { CollideInMerge(targetBobbinParent, currentPos); });
}

void BobbinParent::CollideInMerge(Ref<BobbinParent> target, Vec3 restPosition) {
    const bool isTarget = target.Get() == this;
    if (isTarget) HapticManager::Instance()->PlaySoft();
    tween::Rotate(node, spool::Lying, MergeStepSeconds).Eased(Ease::InOutSine);
    // The target jumps on the spot, and the others jump to the place it holds as their jump
    // begins, so they meet there.
    tween::Jump(node, target->node.Position(), 1, 1, MergeStepSeconds).Eased(Ease::InOutSine).OnComplete([=, this] {
        // The whole mesh appears at the moment of impact, just as the joining bobbins are switched
        // off, so the change looks like the result of the hit.
        if (isTarget) {
            bobbinModel->SetDefaultBobbinMesh();
            HapticManager::Instance()->PlayRigid();
            AudioManager::Instance()->PlaySound(SoundName::MergeBobbinHit);
            bobbinModel->EditedForMergingBobbinRopes();
        } else {
            node.SetActive(false);
        }
        // Joining bobbins make this move too, though hidden, because its callback is what ends
        // their _isMerging.
        tween::Move(node, restPosition, 0.5f).Eased(Ease::InOutBack, MergeOvershoot).OnComplete([=, this] {
            _isMerging = false;
            if (isTarget) FinishMerge();
        });
    });
}

void BobbinParent::FinishMerge() {
    // Puts the guide at the end that fits the merged windings, so that a further rope goes on from
    // there.
    bobbinModel->GetBobbinRopeControl()->SetMovementObjectForMerging();
    SetIsMergeBobbin(false);
    const Ref<Slot> slot = bobbinMovement->GetTargetSlot();
    slot->SetBobbinParent(this, false, 0);
    slot->GetSlotBar()->Open(MaterialManager::Instance()->GetBobbingMaterial(bobbinId),
                             static_cast<float>(bobbinModel->GetCurrentOpenRopeValue()), true);
    // The slot already holds the merged bobbin here, so completion and the slot check below both
    // find it in place.
    if (bobbinModel->GetAreAllRopesFull()) {
        bobbinModel->CompletedTime();
    } else {
        HapticManager::Instance()->PlaySoft();
    }
    SlotManager::Instance()->BobbinControl();
    LevelMechanicManager::Instance()->ControlPendingHyperactiveParent();
}

// Layered bobbins.

void BobbinParent::SetLayeredBobbin(int layerCount) {
    // Subtracting from the limit avoids an overflow that adding a huge layerCount could cause. If
    // the most is 4 and 2 layers are held, 2 more pass, since 2 > 2 is false, and 3 are refused,
    // since 2 > 1. A negative count is tested as 0.
    if (Count(_layeredBobbins) > MaxLayers - std::max(layerCount, 0)) {
        Log::Error("[BobbinParent] A bobbin cannot have {} more layers; the most is {}.", layerCount, MaxLayers);
        return;
    }
    _isLayeredBobbin = true;
    const auto pool = PoolManager::Instance();
    for (int i = 0; i < layerCount; ++i) {
        const Ref<BobbinParent> layer = pool->GetBobbinParent();
        // Layers take this bobbin's own colour, which is why SendNextLayer can open the slot bar
        // with this bobbin's id.
        layer->SetIdAndMaterial(bobbinId, false);
        layer->bobbinModel->SetColliderEnabledOrDisabled(false);
        layer->node.SetParent(node, false);
        layer->node.SetLocalPosition({0, 0.5f, 0}).SetLocalEuler({0, 0, -90}).SetLocalScale(0.35f);
        _layeredBobbins.push_back(layer);
        ++_layeredBobbinCount;
    }

    _layeredBobbinParent = pool->GetLayeredBobbinParent();
    _layeredBobbinParent->node.SetParent(bobbinModel->node, false);
    _layeredBobbinParent->node.SetLocalPosition({-0.006f, spool::LayerCounterPerch.lowered, -0.053f});
    _layeredBobbinParent->SetText(layerCount);
    bobbinModel->SetLayeredBobbin(_layeredBobbinParent);
}

void BobbinParent::JumpLayeredBobbins() {
    if (!_isLayeredBobbin || !_layeredBobbinParent) return;
    _layeredBobbinParent->node.SetActive(false);
    const int layerCount = Count(_layeredBobbins);
    for (int i = 0; i < layerCount; ++i) {
        Node& layer = _layeredBobbins[i]->node;
        layer.SetActive(true);
        _layeredBobbins[i]->bobbinModel->SetOriginalMaterial();
        // The move is in the bobbin's space, so the parent is dropped only on arrival. From then
        // on the layer stays put when the bobbin jumps away.
        tween::LocalMove(layer, LayerPosition(i, layerCount), 0.1f).Eased(Ease::InOutSine).OnComplete([&layer] {
            layer.SetParent(nullptr);
        });
    }
}

void BobbinParent::SetLayeredBobbinForJump(std::vector<Ref<BobbinParent>> layeredBobbins) {
    // A bobbin must not wait behind itself, so it is struck from the list it is given.
    std::erase(layeredBobbins, Ref<BobbinParent>(this));
    _layeredBobbins = std::move(layeredBobbins);
    _layeredBobbinCount = Count(_layeredBobbins);
}

// Needs at least one waiting layer. With A, B and C waiting, A goes out and carries B and C on as
// its own layers, then B carries C, and C goes out with none and so is not marked as layered.
void BobbinParent::SendNextLayer(Ref<Slot> targetSlot) {
    const Ref<BobbinParent> next = TakeAt(_layeredBobbins, 0);
    // Instant mode never lays the layers out.
    next->node.SetParent(nullptr);
    next->node.SetActive(true);
    if (_layeredBobbins.empty()) {
        _isLayeredBobbin = false;
    } else {
        next->SetLayeredBobbinForJump(_layeredBobbins);
        next->_isLayeredBobbin = true;
    }
    // The slot is taken first because in instant mode the move can fill and complete the bobbin within the call.
    _targetSlot->SetBobbinParent(next, false, 0);
    next->bobbinModel->OpenForLayeredBobbin(next);
    next->SetIsAvailable(true);
    targetSlot->GetSlotBar()->Open(MaterialManager::Instance()->GetBobbingMaterial(bobbinId));
    next->bobbinMovement->MoveBobbin(next, targetSlot);
}

}  // namespace vintral
