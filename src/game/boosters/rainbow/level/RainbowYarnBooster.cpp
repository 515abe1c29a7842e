/*
 * Carries out one use of the yarn with a pool of ropes built in advance. The meter calls Init when
 * it has slid into place, and Action later splits the knots among the slots and lends each a rope.
 * While _isAction is set, the check for a lost level is put off, and FailedControl makes up for
 * it.
 */
#include "game/boosters/rainbow/level/RainbowYarnBooster.h"

#include "game/board/fabrics/KnotManager.h"
#include "game/board/ropes/KnotRope.h"
#include "game/board/slots/Slot.h"
#include "game/board/slots/SlotManager.h"
#include "game/boosters/BoosterManager.h"
#include "game/boosters/rainbow/level/RainbowYarnBoosterInGameUi.h"
#include "game/foundation/helpers/UIWorldUtils.h"
#include "game/foundation/sound/AudioManager.h"
#include "game/foundation/sound/HapticManager.h"

namespace vintral {
namespace {

/// One for each place of the longest slot row.
constexpr int RopeCount = 7;
/// From this height and this far up the table, the ropes start behind the meter's picture.
constexpr float Height = 2.18f;
constexpr float OffsetDown = 5;
constexpr float HitDelay = 0.2f;

}  // namespace

Ref<RainbowYarnBooster> RainbowYarnBooster::Build(Node& parent) {
    return Assemble<RainbowYarnBooster>(parent, "RainbowYarnBooster", [](RainbowYarnBooster& self, Node& root) {
        for (int i = 0; i < RopeCount; ++i) self.knotRopes.push_back(KnotRope::Build(root));
        root.SetLocalPosition({0, Height, 0}).SetActive(false);
    });
}

void RainbowYarnBooster::Init() {
    RainbowYarnBoosterInGameUi& meter = *BoosterManager::Instance()->rainbowYarnBoosterInGameUi;
    meter.Init();
    // The meter has stopped sliding by now, so the ropes line up with the place where it rests.
    UIWorldUtils::AlignWorldObjectUnderScreenSpaceUI(meter, node, 0, OffsetDown);
    node.SetActive(true);
}

void RainbowYarnBooster::Action(std::vector<Ref<Slot>> slots, int remoteRainbowValue) {
    BoosterManager& bar = *BoosterManager::Instance();
    if (bar.GetInfoPanelIsOpen()) bar.DeactivateBooster(false);
    SlotManager::Instance()->SetEnabledTouchableActiveSlots(false);
    bar.SetShuffleAvailable(false);
    _isAction = true;
    // Knots on their way may still save the level, so a pending check is dropped here and made
    // again in FailedControl.
    SlotManager::Instance()->CancelFailedInvokeControl();

    // What does not divide evenly goes to the fullest bobbins.
    SortBy(slots, [](const Ref<Slot>& slot) { return -slot->GetCurrentOpenRopeValue(); });
    const int count = Count(slots);
    for (int i = 0; i < count; ++i) {
        // Three units for two bobbins give 2 to the fuller and 1 to the other. Each slot uses up a
        // rope, so there must be no more slots than free ropes.
        const int units = remoteRainbowValue / count + (i < remoteRainbowValue % count ? 1 : 0);
        slots[i]->RainbowYarnEffect(GetAvailableKnotRope(), units);
    }

    AudioManager::Instance()->PlaySound(SoundName::RainbowYarnStart);
    const float flightSeconds = bar.rainbowYarnBoosterInGameUi->GetRainbowInGameSettings().moveSpeed;
    // One sound for the whole use, not one for each rope. With a moveSpeed of 0.2 it comes after
    // 0.4 seconds.
    CallAfter(flightSeconds + HitDelay, &RainbowYarnBooster::PlayRainbowYarnHitSound);
}

void RainbowYarnBooster::PlayRainbowYarnHitSound() {
    AudioManager::Instance()->PlaySound(SoundName::RainbowYarnHit);
    HapticManager::Instance()->PlayRigid();
}

void RainbowYarnBooster::FailedControl() {
    // The exchange lets the first call through and turns those of the other ropes into no-ops.
    if (std::exchange(_isAction, false)) KnotManager::Instance()->FailedControl();
}

}  // namespace vintral
