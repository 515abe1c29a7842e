/*
 * Carries out a revive, whether paid with coins, earned by an advert or included in a purchased
 * card. All of these meet in Revive, which closes the popup, frees the board and then settles the
 * price. The advert's slot count applies just while its own Revive runs.
 */
#include "game/ads/AdsSystem.h"
#include "game/ads/EgoRewardedController.h"
#include "game/board/slots/SlotManager.h"
#include "game/economy/currencies/Inventory.h"
#include "game/foundation/sound/AudioManager.h"
#include "game/foundation/sound/HapticManager.h"
#include "game/levels/order/LevelManager.h"
#include "game/mechanics/LevelMechanicManager.h"
#include "game/menus/fail/KeepPlaying.h"
#include "game/menus/fail/OutOfSpacePopUp.h"
#include "game/menus/fail/RescueCardSlider.h"

namespace vintral {

int OutOfSpacePopUp::GetKeepPlayingTargetSlotCount() const {
    return _watchAdSlotOverride > 0 ? _watchAdSlotOverride : _keepPlayingTargetSlotCount;
}

void OutOfSpacePopUp::PlayPressed() {
    KeepPlaying::TopUpForFootage(reviveValue);
    Revive(false, false);
}

void OutOfSpacePopUp::WatchAdPressed() {
    // Checked again at the press, since an advert that was there at opening may be gone by now.
    if (_watchAdUsedThisLevel || !EgoRewardedController::IsWatchAdAvailable()) return;
    KeepPlaying::ReportClick("ego_rewarded_clicked");
    AdsSystem::Instance()->adsManager->ShowRewardedAd(RewardedAdCategory::Level, RewardedAdSource::NormalLevel,
                                                      "ego_rewarded", this, [this](bool isRewarded) {
                                                          if (isRewarded) OnAdRewarded();
                                                      });
}

void OutOfSpacePopUp::OnAdRewarded() {
    _watchAdUsedThisLevel = true;
    EgoRewardedController::RegisterWatched();
    SetWatchAdAvailable(false);
    // With a count of 1 and a grant of 2, the advert clears 2 slots; with a count of 3 it clears 3
    // and the grant is ignored.
    _watchAdSlotOverride =
        _keepPlayingTargetSlotCount > 1 ? _keepPlayingTargetSlotCount : EgoRewardedController::GetSlotGranted();
    Revive(true, true);
    // Cleared so that a later revive with coins uses the normal count again.
    _watchAdSlotOverride = 0;
}

void OutOfSpacePopUp::BuySpecialOffer() {
    _notOpenSpecialOffer = true;
    HapticManager::Instance()->PlayLight();
    // Must come before FadeOutBundle, which ends the sliding. The panels stay lifted if the pass's
    // card remains.
    if (!rescueCards->IsSliding()) LowerPanels();
    rescueCards->FadeOutBundle(1);
    Revive(true, false);
}

void OutOfSpacePopUp::BuyBattlePassOffer() {
    _notOpenBattlePassOffer = true;
    HapticManager::Instance()->PlayLight();
    if (!rescueCards->IsSliding()) LowerPanels();
    rescueCards->HidePass();
    Revive(true, false);
}

void OutOfSpacePopUp::Revive(bool isFree, bool isAdRevive) {
    // A purchase or an advert can answer after the player has played on or given up.
    if (!IsOpen()) return;
    if (!isAdRevive) KeepPlaying::ReportClick("keep_playing_clicked");
    // The click is already reported, but the popup stays open and nothing else has changed.
    if (!isFree && Inventory::Coin.Value() < reviveValue) return KeepPlaying::CannotAfford();

    ++LevelManager::Instance()->activeKeepPlayingCount;
    LevelMechanicManager::Instance()->ControlHyperBobbinsForReviveTime();
    AudioManager::Instance()->ResumeBgMusicAfterRevive();
    // Must be set before Close, whose delayed reset reads it to turn touches on again.
    _isPlayPressed = true;
    rescueCards->StopTurning();
    Close();
    ReviveBoard();
    if (isFree) {
        // Undoes the step that opening added: after a free revive at the base price, the next
        // opening asks the base price again, not 1000 more.
        --_reviveMultiplier;
    } else {
        KeepPlaying::Pay(reviveValue);
    }
    KeepPlaying::ReportPurchase(isAdRevive ? "rewarded_ad" : isFree ? "bundle" : "coin");
}

void OutOfSpacePopUp::ReviveBoard() {
    SlotManager& row = *SlotManager::Instance();
    if (row.GetIsIceFailure()) {
        // GetIsMultipleFailure is read after this control has run, and it decides whether the ice
        // gets its own revive. ReviveTime follows in every case.
        row.MultipleFailureControl();
        if (!row.GetIsMultipleFailure()) row.IceReviveTime();
    }
    row.ReviveTime();
    KeepPlaying::ForgetFailure();
}

}  // namespace vintral
