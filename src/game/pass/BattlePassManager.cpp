/*
 * Keeps the held passes in step with their saved entries and tells the game about their changes.
 * AddActivePasses loads a set of passes and lowers PassesInitialized when the set differs; the
 * next home landing then runs InitializeActivePasses, which raises the pass events, settles the
 * player-wide premium flag, saves and starts the expiry loop. Points and claims change a pass and
 * save it at once. A premium flag that a claimed collectible turned on becomes a purchase on the
 * active passes, right away or once they are initialised.
 */
#include "game/pass/BattlePassManager.h"

#include "game/boosters/timed/DoubleRewardManager.h"
#include "game/collection/CollectionManager.h"
#include "game/foundation/config/RemoteManager.h"
#include "game/foundation/save/PlayerData.h"
#include "game/foundation/slots/Orders.h"
#include "game/foundation/time/ServerTimeProvider.h"
#include "game/menus/UserInterface.h"
#include "game/pass/config/BattlePassFactory.h"
#include "services/publisher/Olvend.h"

namespace vintral {
namespace {

constexpr float ExpiryCheckSeconds = 1;

}  // namespace

int BattlePassManager::WinPoints(int difficultyId) {
    switch (difficultyId) {
        case 1: return 3;
        case 2: return 5;
        case 3: return 7;
        // Any other id, 0 included, still earns one point, so a win is never worth nothing.
        default: return 1;
    }
}

void BattlePassManager::OnCreate() {
    Singleton::OnCreate();
    // An instance that is not the registered one stops here, before it builds a catalog or joins
    // the places.
    if (Instance().Get() != this) return;
    _rewardIconCatalog = RewardIconCatalog::Shipped();
    themeManagerSo = ShippedPassThemes();
    // Must follow the assignment of the shipped catalog, which would overwrite an initialised one.
    InitializeRewardIconCatalog();
    JoinPlaces();
}

void BattlePassManager::OnEnable() {
    UserInterface::HomeScreenLanded.Subscribe(this, &BattlePassManager::OnHomeScreenLanded);
    // Taken on enabling, so that a premium already on at this moment does not count as newly
    // gained at the next collectible claim.
    _premiumBaseline = PlayerData::IsBattlepassPremiumActive.Get();
    OnActivePassesInitialized.Subscribe(this, &BattlePassManager::OnActivePassesReady);
    OlvendSDK::Olvend::OnCollectibleClaimed.Subscribe(this, &BattlePassManager::OnCollectibleClaimed);
}

void BattlePassManager::OnDisable() {
    UserInterface::HomeScreenLanded.Unsubscribe(this);
    OnActivePassesInitialized.Unsubscribe(this);
    OlvendSDK::Olvend::OnCollectibleClaimed.Unsubscribe(this);
}

bool BattlePassManager::HasUnlockedBattlepass() {
    const Ref<RemoteManager> remote = RemoteManager::Instance();
    // With no remote manager the level comes from a default-built one, so the fallback number
    // lives in one place.
    const int unlockLevel = remote ? remote->battlePassUnlockLevel : RemoteManager().battlePassUnlockLevel;
    return PlayerData::Level.Get() >= unlockLevel;
}

BattlePassPtr BattlePassManager::GetPass(const std::string& id) const {
    const auto found = std::ranges::find(_activeBattlePasses, id, &BattlePass::Id);
    return found == _activeBattlePasses.end() ? nullptr : *found;
}

BattlePassPtr BattlePassManager::GetPassByProductId(const std::string& premiumProductId) const {
    const auto found = std::ranges::find(_activeBattlePasses, premiumProductId, &BattlePass::ProductId);
    return found == _activeBattlePasses.end() ? nullptr : *found;
}

BattlePassPtr BattlePassManager::FirstActivePass() const {
    const auto found = std::ranges::find_if(_activeBattlePasses, [](const auto& pass) { return pass->IsActive(); });
    return found == _activeBattlePasses.end() ? nullptr : *found;
}

bool BattlePassManager::TryGetThemeVisuals(const BattlePass* pass, const BattlePassThemeData*& themeData,
                                           bool& isRequestedTheme) const {
    themeData = nullptr;
    isRequestedTheme = false;
    if (!pass || themeManagerSo.themes.empty()) return false;
    isRequestedTheme = themeManagerSo.GetThemeVisuals(pass->Theme, themeData);
    return themeData != nullptr;
}

BattlePassManager::ForcePopupReason BattlePassManager::ConsumeAutoPopupForNextLanding() {
    // Read and cleared in one step: a scheduled reason serves a single landing, and a second call
    // gets None.
    return std::exchange(*ForcePopupForNextLanding, ForcePopupReason::None);
}

std::optional<BattlePassManager::PendingDoubleXpForUI> BattlePassManager::ConsumePendingDoubleXp() {
    return std::exchange(*PendingDoubleXp, std::nullopt);
}

void BattlePassManager::OnHomeScreenLanded() {
    InitializeActivePasses();
    // Initialising may have returned early; the ended passes then stay unannounced and the notify
    // flag stays up for a later landing.
    if (*PassesInitialized) NotifyTimerExpiredPasses(false);
}

bool BattlePassManager::IsAnyActivePremium() const {
    return std::ranges::any_of(_activeBattlePasses,
                               [](const auto& pass) { return pass->IsActive() && pass->IsPremium; });
}

void BattlePassManager::InitializeActivePasses() {
    // Each of these exits leaves PassesInitialized as it was, so a landing that came too early is
    // simply tried again at the next one.
    if (*PassesInitialized || !HasUnlockedBattlepass() || _activeBattlePasses.empty()) return;
    const bool anyNeverInitialised =
        std::ranges::any_of(_activeBattlePasses, [](const auto& pass) { return !pass->InitializedOnce; });
    // A first start waits for the server's clock rather than trust the device's.
    if (!ServerTimeProvider::TryGetServerUtcNow() && anyNeverInitialised) return;
    // Raised before the events, so a handler that leads back here returns at the first test.
    PassesInitialized = true;
    PlayerData::IsBattlepassPremiumActive.Set(false);
    // Handlers may add or remove passes, as a renewal does, hence the walk over a snapshot and not
    // the live list.
    for (const BattlePassPtr& pass : Snapshot(_activeBattlePasses)) {
        const bool active = pass->IsActive();
        // With no tutorial shown yet and two new active passes A and B, A raises
        // OnFirstPassInitialized and B, finding the tutorial flag set, raises
        // OnPassInitilizedFirstTime. An inactive pass raises neither and keeps its
        // InitializedOnce.
        if (!PlayerData::BattlePassTutorialShown.Get() && active) {
            PlayerData::BattlePassTutorialShown.Set(true);
            pass->InitializedOnce = true;
            OnFirstPassInitialized.Raise(pass);
        } else if (active && !pass->InitializedOnce) {
            OnPassInitilizedFirstTime.Raise(pass);
            pass->InitializedOnce = true;
        }
        OnPassInitialized.Raise(pass);
    }
    PlayerData::IsBattlepassPremiumActive.Set(IsAnyActivePremium());
    // Saved after the handlers have run, from a new snapshot, so the entries hold what they
    // changed.
    for (const BattlePassPtr& pass : Snapshot(_activeBattlePasses)) SavePass(*pass);
    // OnActivePassesReady listens here and applies a deferred collectible premium, which needs
    // PassesInitialized to be true already.
    OnActivePassesInitialized.Raise();
    PassNotices.Run(PassNotice::ActivePassesInitialized);
    RestartExpiryLoop();
}

void BattlePassManager::AddXp(int xp) {
    if (!HasUnlockedBattlepass()) return;
    int amount = xp;
    if (DoubleRewardManager::IsSnapshotActiveForCurrentAttempt()) {
        amount = 2 * xp;
        // A win worth 5 gives amount 10 and records base 5, multiplier 2, expected gain 10. A
        // newer doubled win replaces a record not consumed yet.
        PendingDoubleXp =
            PendingDoubleXpForUI{.applied = true, .baseXp = xp, .multiplier = 2, .expectedTotalGain = amount};
    }
    for (const BattlePassPtr& pass : Snapshot(_activeBattlePasses)) {
        pass->AddXP(amount);
        SavePass(*pass);
    }
}

void BattlePassManager::AddXp(const std::string& id, int xp) {
    if (const BattlePassPtr pass = GetPass(id)) {
        pass->AddXP(xp);
        SavePass(*pass);
    }
}

bool BattlePassManager::ClaimReward(const std::string& id, int tierLevel, bool premium) {
    if (tierLevel == -1) return false;
    const BattlePassPtr pass = GetPass(id);
    // An unknown pass or a refused claim saves nothing; the caller should grant only on true.
    if (!pass || !pass->ClaimReward(tierLevel, premium)) return false;
    SavePass(*pass);
    return true;
}

void BattlePassManager::SavePass(const BattlePass& pass) {
    _saveSystem.Save(pass);
}

void BattlePassManager::AddPass(const BattlePassPtr& pass) {
    _saveSystem.Load(*pass);
    _activeBattlePasses.push_back(pass);
    // Set after loading, so the first free tier is open whatever the saved entry says.
    if (!pass->Tiers.empty()) pass->Tiers.front().IsUnlockedFree = true;
}

void BattlePassManager::AddActivePasses(std::vector<BattlePassPtr> passes) {
    // A pass without tiers has nothing to show or claim, and the rules that read the first and the last tier need one.
    std::erase_if(passes, [](const BattlePassPtr& pass) {
        if (pass && !pass->Tiers.empty()) return false;
        Log::Error(fmt::format("[BattlePassManager] Pass '{0}' has no tiers; skipping it.", pass ? pass->Id : ""));
        return true;
    });
    // Compares save keys, not objects. Held a and b against incoming b and a is no change, so the
    // objects are replaced without a new round of events; a and c leaves b unmatched, and a, b and
    // c differs in size. Passes dropped above are not counted.
    const bool changed = passes.size() != _activeBattlePasses.size() ||
                         std::ranges::any_of(_activeBattlePasses, [&](const BattlePassPtr& current) {
                             return std::ranges::none_of(passes, [&](const BattlePassPtr& incoming) {
                                 return incoming->SaveKey() == current->SaveKey();
                             });
                         });
    if (changed) PassesInitialized = false;
    _activeBattlePasses.clear();
    for (const BattlePassPtr& pass : passes) AddPass(pass);
}

void BattlePassManager::OnCollectibleClaimed() {
    const bool premium = PlayerData::IsBattlepassPremiumActive.Get();
    // Only the step from off to on counts, so further claims under a running premium buy nothing
    // again.
    if (premium && !_premiumBaseline) ApplyCollectiblePremium();
    _premiumBaseline = premium;
}

void BattlePassManager::ApplyCollectiblePremium() {
    // Before initialisation the request is kept for OnActivePassesReady, since
    // InitializeActivePasses would reset the premium flag afterwards.
    if (!*PassesInitialized || _activeBattlePasses.empty()) {
        _deferPremiumActivation = true;
        return;
    }
    for (const BattlePassPtr& pass : Snapshot(_activeBattlePasses)) {
        if (pass->IsActive() && !pass->IsPremium) PurchasePremium(pass->Id, "Collectible");
    }
}

void BattlePassManager::OnActivePassesReady() {
    // Cleared before the call, which may set it again.
    if (!std::exchange(_deferPremiumActivation, false)) return;
    ApplyCollectiblePremium();
}

void BattlePassManager::RestartExpiryLoop() {
    // Stopping the former loop first keeps a single one running; initialisation and each completed
    // renewal come through here.
    _expiryLoop.Stop();
    _expiryLoop = StartRoutine(CheckIfPassesTimerExpiredLoop());
}

Routine BattlePassManager::CheckIfPassesTimerExpiredLoop() {
    for (;;) {
        co_await Seconds(ExpiryCheckSeconds);
        const auto found = std::ranges::find_if(_activeBattlePasses, [](const BattlePassPtr& pass) {
            // Passes over those never initialised and those whose end was already handled, which
            // would otherwise be reported again after each restart.
            return pass->IsExpired() && pass->InitializedOnce && !pass->ExpiryPopupShown;
        });
        if (found == _activeBattlePasses.end()) continue;
        // Holds its own reference, as a handler may change the list and leave `found` invalid.
        const BattlePassPtr ended = *found;
        ShouldNotifyPassTimerExpired = true;
        PlayerData::IsBattlepassPremiumActive.Set(false);
        OnPassExpiredRuntime.Raise(ended);
        PassNotices.Run(PassNotice::PassExpiredRuntime);
        // The loop ends with its first find; RestartExpiryLoop begins the next one.
        co_return;
    }
}

void BattlePassManager::NotifyTimerExpiredPasses(bool shouldForce) {
    if (!*ShouldNotifyPassTimerExpired && !shouldForce) return;
    for (const BattlePassPtr& pass : Snapshot(_activeBattlePasses)) {
        if (!pass->IsActive()) OnPassInitialized.Raise(pass);
    }
    ShouldNotifyPassTimerExpired = false;
}

void BattlePassManager::ResetProgress(const std::string& id) {
    const BattlePassPtr pass = GetPass(id);
    // An id that no held pass carries is itself used as the save key, so an entry can be deleted
    // without its pass in memory.
    _saveSystem.DeleteProgress(pass ? pass->SaveKey() : id);
    if (!pass) return;
    pass->XP = 0;
    pass->IsPremium = false;
    pass->ClaimedRewardIds.clear();
    for (BattlePassTier& tier : pass->Tiers) tier.IsUnlockedFree = tier.IsUnlockedPremium = false;
}

void BattlePassManager::ResetActivePassProgress() {
    for (const BattlePassPtr& pass : _activeBattlePasses) _saveSystem.DeleteProgress(pass->SaveKey());
    // Lowered so that the landing at the end initialises again and does not return at the guard.
    PassesInitialized = false;
    std::vector<BattlePassPtr> same = _activeBattlePasses;
    _activeBattlePasses.clear();
    for (const BattlePassPtr& pass : same) _activeBattlePasses.push_back(pass);
    OnHomeScreenLanded();
}

void BattlePassManager::DebugCompletePass() {
    for (const BattlePassPtr& pass : _activeBattlePasses) {
        // The displayed values move along with the points, so no gain is left between what was
        // shown and what is held.
        pass->XP = pass->LastDisplayedXpOnButton = pass->LastDisplayedXpOnPass = pass->LastTierXp();
        SavePass(*pass);
    }
}

void BattlePassManager::DebugForceExpireAutoPassDemo() {
    const DateTime now = ServerTimeProvider::UtcNowOrDevice();
    for (const BattlePassPtr& pass : _activeBattlePasses) {
        // Changed in memory only; a running expiry loop meets it at its next check.
        if (pass->IsAutoRenew) pass->EndDate = now - TimeSpan::FromSeconds(1);
    }
}

void BattlePassManager::DebugShiftTimeToPassEndDate() {
    const Ref<ServerTimeProvider> provider = ServerTimeProvider::Instance();
    if (!provider) {
        Log::Warning("ServerTimeProvider.Instance is null");
        return;
    }
    const DateTime now = ServerTimeProvider::UtcNowOrDevice();
    // Starts at 0, so passes already over ask for no shift. With 10.5 and 30.2 minutes left the
    // sums are 11.5 and 31.2; the larger, floored, gives 31 whole minutes, still beyond the later
    // end because of the added minute.
    double minutes = 0;
    for (const BattlePassPtr& pass : _activeBattlePasses)
        minutes = std::max(minutes, (pass->EndDate - now).TotalMinutes() + 1);
    provider->SetDebugMinutesOffset(std::floor(std::max(0.0, minutes)));
}

}  // namespace vintral
