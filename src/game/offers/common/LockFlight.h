#pragma once

#include "engine/render/paint/Sprite.h"
#include "game/Game.h"

namespace vintral {

/// The lock of a card that flies off when the card opens. It moves under an overlay, where it stands on the screen
/// and in front of all so that no list clips it; after a delay it clicks open, spins and leaps to its landing; then
/// it goes back to its place in the card, closed and hidden.
class FlyingLock {
public:
    struct Flight {
        float delay = 0;
        float jumpDuration = 0.8f;
        int jumps = 1;
        float revsPerSecond = 2;
        float jumpPower = 1100;
    };

    /// `landing` is in the overlay's space. The card owns the delay; the lock owns its flight.
    void Play(Component& card, const Ref<Node>& lock, const Ref<Node>& overlay, const Flight& flight, Vec3 landing,
              Sprite unlocked);
    /// Stops a flight and puts the lock back where it was, upright and closed.
    void Reset();
    /// For a card that is destroyed: a lock still in the overlay goes with it.
    void Drop();

private:
    void GoHome();

    Ref<Node> _lock;
    Ref<Node> _parent;
    int _siblingIndex = 0;
    Vec2 _anchored;
    Vec3 _scale{1};
    Vec3 _euler;
    Sprite _closed;
    Tween _delay;
    Tween _spin;
    Tween _jump;
};

}  // namespace vintral
