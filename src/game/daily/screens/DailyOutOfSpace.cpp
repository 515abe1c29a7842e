/*
 * Runs the screen shown when the daily board has no room left, from its delayed opening to a
 * revive or the handover to the failure screen. A revive is reached by paying coins or by buying
 * the pass offer, and both ways go through PerformRevive, which changes the slots at once and lets
 * the bobbin fly afterwards. The opened flag gates opening, closing and paying, so it changes
 * before any animation starts. The slot and revive managers are looked up on waking if nothing has
 * set them.
 */
#include "game/daily/screens/DailyOutOfSpace.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/daily/board/DailyFeedback.h"
#include "game/daily/board/bobbins/DailyBobbinMovement.h"
#include "game/daily/board/bobbins/DailyBobbinParent.h"
#include "game/daily/board/grid/DailyTouchManager.h"
#include "game/daily/board/knots/DailyKnotManager.h"
#include "game/daily/board/slots/DailyReviveManager.h"
#include "game/daily/board/slots/DailySlot.h"
#include "game/daily/board/slots/DailySlotManager.h"
#include "game/daily/records/DailyPuzzleRemoteConfig.h"
#include "game/daily/screens/DailyFailureManager.h"
#include "game/economy/currencies/Inventory.h"
#include "game/economy/shop/ShopManager.h"
#include "game/economy/shop/cards/BattlePassBundleItem.h"
#include "game/economy/shop/cards/BattlePassCardPlaces.h"
#include "game/foundation/analytics/AnalyticsManager.h"
#include "game/foundation/save/PlayerData.h"
#include "game/menus/targets/TargetRegistryManager.h"
#include "game/popups/framework/PopUpVideo.h"

namespace vintral::DailyPuzzleSystem {
namespace {

constexpr float OpenDelay = 0.5f;
/// Unscaled, so that the last bobbins' quicker time does not hurry it.
constexpr float ReviveFlightDelay = 0.3f;
constexpr float ShopTop = 1;
/// The hint's film starts again this long after it ends.
constexpr int HintRestartSeconds = 3;

// The balance is read at the call: the clicked event goes out before the price is spent, the
// purchased event after it.
void SendKeepPlaying(std::string_view name) {
    AnalyticsManager::Event(
        name, PlayerData::LevelNumber(),
        Params::New().Set("money", Inventory::Coin.Value()).Set("heart", PlayerData::CurrentLifeCount.Get()));
}

}  // namespace

void DailyOutOfSpace::OnAwakeEvent() {
    motion.Reset();
    if (!slotManager) slotManager = Scenes::Find<DailySlotManager>();
    if (!reviveManager) reviveManager = DailyReviveManager::Instance();
    if (battlePassBundleItem) battlePassBundleItem->node.SetActive(false);
    ResolveKeepPlayingCoinAmount();
    // Premium purchases are announced with the place they were made in, and just those from this
    // screen's own card bring a revive.
    BattlePassPremiumBought.Join("DailyOutOfSpacePopUp", *this,
                                 [this](const std::string&, const std::string&, CardLocation location) {
                                     if (location == CardLocation::DailyOutOfSpacePopUp) OnBattlePassPurchased();
                                 });
}

void DailyOutOfSpace::ResolveKeepPlayingCoinAmount() {
    // A negative remote price is raised to 0: -5 becomes 0, and a press with no coins then passes
    // the balance check.
    keepPlayingCoinAmount = std::max(0, DailyPuzzleRemoteConfig::LoadFromRemote().keepPlayingCoinAmount);
    if (reviveCountTxt) reviveCountTxt->SetText(std::to_string(keepPlayingCoinAmount));
}

void DailyOutOfSpace::Open() {
    if (_opened) return;
    // Set before the delay, so further calls in the half second before the screen shows are
    // dropped and the failed event is not asked for twice.
    _opened = true;
    if (const Ref<DailyFailureManager> failure = DailyFailureManager::Instance()) failure->FireDailyJamFailedEvent();
    CallAfter(OpenDelay, &DailyOutOfSpace::OpenInvoke);
}

void DailyOutOfSpace::OpenInvoke() {
    PlayDailyHaptic(&HapticManager::PlayFailure);
    PlayDailySound(SoundName::Fail);
    motion.Open(this, RefreshBattlePassOffer() ? panelPosYWithOffer : panelPosYWithoutOffer);
    if (video) video->PlayWithPause(HintRestartSeconds);
}

// The card is initialised once, on the first opening that finds an active pass. An empty pass
// hides the offer but leaves the flag unset, so the next opening tries again.
bool DailyOutOfSpace::RefreshBattlePassOffer() {
    if (!battlePassBundleItem) return false;
    const Ref<ShopManager> shop = ShopManager::Instance();
    bool shown = shop && shop->GetIsActiveInBattlePassShop();
    if (shown && !_bpInitialized) {
        if (shop->GetActiveBattlePass().empty()) {
            shown = false;
        } else {
            battlePassBundleItem->Init(shop->GetActiveBattlePass());
            _bpInitialized = true;
        }
    }
    battlePassBundleItem->node.SetActive(shown);
    return shown;
}

void DailyOutOfSpace::Close() {
    if (!_opened) return;
    _opened = false;
    motion.Close(this);
    if (video) video->Close();
}

void DailyOutOfSpace::OnKeepPlayingPressed() {
    // The button stays under the finger while the screen fades out: a second press then would pay for a second revive.
    if (!_opened || !slotManager || !reviveManager) return;
    SendKeepPlaying("keep_playing_clicked_daily_jam");
    PlayDailyHaptic(&HapticManager::PlaySoft);
    // With 9 coins and a price of 10 the press opens the shop and leaves this screen open beneath
    // it, so the player can come back and press again.
    if (Inventory::Coin.Value() < keepPlayingCoinAmount) {
        OpenShop();
        AnalyticsManager::Event("keep_playing_cantafford_daily_jam", PlayerData::LevelNumber());
        return;
    }
    // PerformRevive needs both slots as well. They are checked here before the coins go, so a
    // press that cannot move a bobbin costs nothing.
    if (!slotManager->GetFirstOccupiedSlot() || !reviveManager->GetFirstAvailableSlot()) return;
    Inventory::Coin.Spend(keepPlayingCoinAmount, "daily_keep_playing", true);
    PerformRevive();
    SendKeepPlaying("keep_playing_purchased_daily_jam");
}

void DailyOutOfSpace::OpenShop() {
    const Ref<ShopManager> shop = ShopManager::Instance();
    if (!shop) return;
    // The shop stands among the pages until a level lifts it; here it must come over this screen to be reached.
    shop->SetParentForInGame();
    shop->node.SetActive(true);
    if (const Ref<TargetRegistryManager> targets = TargetRegistryManager::Instance()) {
        targets->PushEnvironment(TargetRegistryEnvironmentType::Shop);
    }
    shop->OpenShop(ShopTop);
}

// The checks all come before the first change, so a false return leaves the slots as they were.
// Payment is the caller's business; success also closes the screen.
bool DailyOutOfSpace::PerformRevive() {
    if (!slotManager || !reviveManager) return false;
    const Ref<DailySlot> source = slotManager->GetFirstOccupiedSlot();
    if (!source) return false;
    const Ref<DailySlot> target = reviveManager->GetFirstAvailableSlot();
    if (!target) return false;

    if (const Ref<DailyTouchManager> touch = DailyTouchManager::Instance()) touch->SetTouchEnabled(true);
    slotManager->PlayReviveEffects();
    const Ref<DailyBobbinParent> bobbin = source->BobbinParent();
    // The source slot lets go before the target takes the bobbin, so that the two do not both hold
    // it.
    source->ClearBobbin();
    target->SetBobbinParent(bobbin);
    bobbin->SetCurrentSlot(target);
    reviveManager->MarkSlotActivated(target);
    slotManager->AddSlot(target);

    // The callbacks run after this method has returned, so they hold their own copies of the
    // references instead of reaching through the screen.
    const Ref<DailySlotManager> row = slotManager;
    tween::DelayedCall(this, ReviveFlightDelay, [bobbin, target, row] {
        if (!bobbin) return;
        bobbin->BobbinMovement()->MoveBobbinToReviveSlot(bobbin, target, [bobbin, row] {
            // On landing the bobbin is marked as settled first, then the knots are checked against
            // the slots, and the row is asked about space last, when that check has had its turn.
            bobbin->MarkSettledInSlot();
            if (const Ref<DailyKnotManager> knots = DailyKnotManager::Instance()) knots->CheckAllSlotBobbins();
            if (row) row->CheckOutOfSpace();
        });
    }).Unscaled();
    Close();
    return true;
}

void DailyOutOfSpace::OnBattlePassPurchased() {
    if (battlePassBundleItem) battlePassBundleItem->node.SetActive(false);
    // A successful revive closes the screen itself. When no slot can be used it is closed here, so
    // the purchase does not leave it standing.
    if (!PerformRevive()) Close();
}

void DailyOutOfSpace::OnExitPressed() {
    Close();
    const Ref<DailyFailureManager> failure = DailyFailureManager::Instance();
    if (!failure || failure->IsOpened()) return;
    // Marked as opened before it is shown, so that another press of the exit stops at the check
    // above.
    failure->MarkOpened();
    failure->OpenInvoke();
}

}  // namespace vintral::DailyPuzzleSystem
