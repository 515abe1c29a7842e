#pragma once

#include "game/Game.h"
#include "game/economy/rewards/RewardRequest.h"

namespace vintral {
struct MainMenuLandingContext;
}

/// The shapes that most landing steps take. A step returns one of these from Execute, or awaits several in a row.
/// None has a time limit of its own: the runner stops a step that outstays its time-out.
namespace vintral::landing {

using Condition = std::function<bool()>;

/// The pause before a popup or a mask, and before a button's animation.
inline constexpr float OpenDelay = 0.25f;
inline constexpr float AnimationDelay = 0.15f;

/// Remembers that an event was raised or a callback called. Both are harmless once it is gone.
class Latch final : public Object {
public:
    Latch() = default;
    explicit Latch(Event<>& event) { event.Subscribe(this, Setter()); }

    Action Setter();
    bool IsSet() const { return _isSet; }
    Wait operator co_await() const;

private:
    bool _isSet = false;
};

/// Opens a popup after the pause, unless it is open already, and lasts until it is closed. If it does not open, that
/// is the end. It waits for a reward screen that is showing to be collected first.
Routine ShowForcedPopup(Action open, Condition isOpen);

/// Lasts while a reward screen shows, as the one that an earlier step's popup left behind when it closed, or anything
/// else that covers the popups (a pack's screen, a rules screen, a notice, an advert): what opens meanwhile would lie
/// under it and show through it as it goes.
Routine AfterRewards();

/// Nothing stands in front of the home screen: no tab's page, popup, feature's screen, reward screen or anything else
/// that takes the taps over it (kit::IsCovered). An earlier step may have let the player on to one, or to what a home
/// screen button opens: a mask over a home screen button would then leave nothing to tap.
bool IsHomeInFront();

/// Takes the landing's blocker away, so that the player can tap the menu through a mask or use a tab's page, and
/// puts it back when it goes, however the step ends: the rest of the landing is not the player's to tap through, and
/// a screen opened then would lie under the next step's mask.
class BlockerLift {
public:
    BlockerLift() = default;
    explicit BlockerLift(const MainMenuLandingContext& context) { Lift(context); }
    BlockerLift(const BlockerLift&) = delete;
    BlockerLift& operator=(const BlockerLift&) = delete;
    ~BlockerLift();

    void Lift(const MainMenuLandingContext& context);
    /// The player has gone where the step led them, a tab's page under the blocker, with nothing of the landing left
    /// to come over the home screen: the blocker stays away for the rest of the landing.
    void LeaveLifted() { _blocker = nullptr; }

private:
    Ref<Node> _blocker;
};

/// Starts a button's animation, and lasts until it raises `gate`. `start` gives false when there was none to play.
Routine RunToGate(Event<>& gate, Condition start);

/// Lasts until `done` holds, or for that many seconds at the most.
Routine WaitAtMost(float seconds, Condition done);

/// Lasts until `event` is raised, unless what it announces has happened already.
Routine WaitForEvent(Event<>& event, bool hasHappened);

/// Shows goods that have been granted, and lasts until they are collected.
Routine ShowRewards(GridRewardRequest request);

/// Lasts while the coins won in the last level fly from the Play button to the bar, which a popup would hide.
Routine AfterEarnedCoins(const MainMenuLandingContext& context);

}  // namespace vintral::landing
