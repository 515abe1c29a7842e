/*
 * Lends a card's lock to an overlay for one flight and then gives it back. Play records how the
 * lock sat in the card, moves it and, after the delay, starts the spin and the leap; the end of
 * the leap calls GoHome, which restores what was recorded. Reset stops a flight and restores too,
 * while Drop restores nothing.
 */
#include "game/offers/common/LockFlight.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/sound/AudioManager.h"
#include "game/foundation/sound/HapticManager.h"

namespace vintral {

void FlyingLock::Play(Component& card, const Ref<Node>& lock, const Ref<Node>& overlay, const Flight& flight,
                      Vec3 landing, Sprite unlocked) {
    if (!lock || !overlay) return;
    // Has to come before the recording below: a lock still in flight would otherwise have its
    // place in the overlay saved as its home.
    Reset();
    lock->SetActive(true);
    _lock = lock;
    _parent = lock->Parent();
    _siblingIndex = lock->SiblingIndex();
    _anchored = ui::RectOf(*lock).Anchored();
    _scale = lock->LocalScale();
    _euler = lock->LocalEuler();
    const Ref<ui::Image> image = lock->Get<ui::Image>();
    _closed = image ? image->sprite : Sprite();
    lock->SetParent(overlay, true);
    lock->SetAsLastSibling();
    _delay = tween::DelayedCall(card, flight.delay, [this, &card, flight, landing, unlocked, image] {
        if (!_lock) return;
        AudioManager::Instance()->PlaySound(SoundName::KeyLock);
        HapticManager::Instance()->PlaySoft();
        if (image && unlocked) image->sprite = unlocked;
        // Two turns a second make one turn last 0.5 s. The floor of 0.01 prevents a division by
        // zero and caps a turn at 100 s.
        _spin = tween::LocalRotate(_lock, {0, 0, 360}, 1 / std::max(0.01f, flight.revsPerSecond), Turn::AddLocal)
                    .Eased(Ease::Linear)
                    .Loops(Forever);
        _jump = tween::LocalJump(_lock, landing, flight.jumpPower, flight.jumps, flight.jumpDuration)
                    .Eased(Ease::OutQuad)
                    .OwnedBy(card)
                    .OnComplete([this] {
                        GoHome();
                        _lock->SetActive(false);
                    });
    });
}

void FlyingLock::GoHome() {
    // The spin loops forever, so the end of the leap does not stop it.
    _spin.Kill();
    if (!_lock) return;
    if (_parent && _lock->Parent() != _parent.Get()) {
        _lock->SetParent(_parent, false);
        _lock->SetSiblingIndex(_siblingIndex);
    }
    ui::RectOf(*_lock).SetAnchored(_anchored);
    _lock->SetLocalScale(_scale).SetLocalEuler(_euler);
    if (const auto image = _lock->Get<ui::Image>()) image->sprite = _closed;
}

void FlyingLock::Reset() {
    _delay.Kill();
    _jump.Kill();
    GoHome();
}

void FlyingLock::Drop() {
    _delay.Kill();
    _jump.Kill();
    _spin.Kill();
    // A lock that is at home is left to the card that holds it.
    if (_lock && _parent && _lock->Parent() != _parent.Get()) _lock->Destroy();
}

}  // namespace vintral
