/*
 * Keeps a counted booster's uses, price and lock in step with the saved values, the remote
 * settings and the button on screen. A tap goes from the button to OnTap, through UseControl and
 * on to BoosterManager, which holds the active booster. Spending and granting change currentUses
 * first and then save, report and redraw it, because the saved value and the reported balance are
 * both read from that field. Free uses are kept by FreeBoosterManager, whose refresh event redraws
 * the button.
 */
#include "game/boosters/BaseBooster.h"

#include "engine/core/Saturating.h"
#include "game/boosters/BoosterManager.h"
#include "game/boosters/BoosterObjectsManager.h"
#include "game/boosters/bar/BoosterUnlockParent.h"
#include "game/boosters/rainbow/level/RainbowYarnBooster.h"
#include "game/boosters/timed/FreeBoosterManager.h"
#include "game/foundation/config/RemoteManager.h"
#include "game/foundation/save/PlayerData.h"
#include "game/foundation/sound/HapticManager.h"
#include "game/kit/Ui.h"
#include "game/popups/framework/PopUpManager.h"

namespace vintral {

void BaseBooster::OnCreate() {
    FreeBoosterManager::OnSnapshotRefreshed.Subscribe(this, &BaseBooster::OnFreeBoosterSnapshotRefreshed);
    TakePositions();
    // SetAmount draws currentUses, so the saved count has to be in place before it runs.
    LoadData();
    SetAmount();
    boosterButton->onClick.Subscribe(this, &BaseBooster::OnTap);
    plusBtn->onClick.Subscribe(this, &BaseBooster::OnTap);
}

void BaseBooster::OnStart() {
    _boosterPrice = RemoteManager::Instance()->boosterPrices.at(boosterID);
    SetUnlock();
}

void BaseBooster::OnDisable() {
    SaveData();
}

// Tapping.

void BaseBooster::OnTap() {
    BoosterManager& bar = *BoosterManager::Instance();
    if (_isTapped) {
        bar.DeactivateBooster(false);
        _isTapped = false;
        HapticManager::Instance()->PlaySoft();
        return;
    }
    _isTapped = true;
    if (!UseControl()) return;
    bar.OpenBoosterInfoPanel(boosterInfo, boosterInfoTxtSize, headerTxt, icon);
    HapticManager::Instance()->PlayRigid();
    bar.ActivateBooster(*this);
    OpenOrCloseGreenOutline(true);
}

bool BaseBooster::UseControl() {
    if (CanUseBooster()) return true;
    PopUpManager::Instance()->OpenBuyBoosterPopUp(headerTxt, boosterInfo, icon, this);
    return false;
}

bool BaseBooster::IsRainbowYarnAtWork() {
    return BoosterObjectsManager::Instance()->GetRainbowYarnBooster()->GetIsAction();
}

void BaseBooster::CancelOtherBooster() const {
    BoosterManager& bar = *BoosterManager::Instance();
    if (bar.GetInfoPanelIsOpen() && !_isTapped) bar.DeactivateBooster(false);
}

// Uses.

bool BaseBooster::HasFreeUse() const {
    const Ref<FreeBoosterManager> free = FreeBoosterManager::Instance();
    return free && free->HasFreeUseAvailable(boosterID);
}

bool BaseBooster::CanUseBooster() const {
    return currentUses > 0 || HasFreeUse();
}

// A free use goes before a counted one, and during a tutorial nothing is spent. With 2 uses and a
// free one the count stays 2; without the free one it becomes 1, and the event carries -1 with a
// balance of 1.
void BaseBooster::ConsumeUse() {
    if (BoosterManager::Instance()->GetIsTutorialTime() || !CanUseBooster()) return;
    if (HasFreeUse()) {
        FreeBoosterManager::Instance()->ConsumeFreeUse(boosterID);
    } else {
        // CanUseBooster held and HasFreeUse did not, so the count is at least 1 here and cannot
        // drop below zero.
        --currentUses;
        SaveData();
        SendBoosterTransactionEvent(-1, "boosterWasUsed");
    }
    RedCounterScaleEffect();
    SetAmount();
}

void BaseBooster::AddUses(int amount, const std::string& source) {
    // A button that has not loaded yet still holds the starting 3. With 7 saved and 2 granted, the
    // reload gives 9; without it 5 would be saved over the 7.
    LoadData();
    currentUses = SaturatingAdd(currentUses, amount);
    SaveData();
    SetAmount();
    SendBoosterTransactionEvent(amount, source);
}

void BaseBooster::ResetCurrentUses() {
    currentUses = 1;
    SaveData();
    SetAmount();
}

void BaseBooster::SaveData() {
    BoosterKind::Of(boosterID).uses.Set(currentUses);
}

void BaseBooster::LoadData() {
    currentUses = BoosterKind::Of(boosterID).SavedUses(currentUses);
}

void BaseBooster::SendBoosterTransactionEvent(int amount, const std::string& source) const {
    BoosterKind::Of(boosterID).SendTransaction(amount, currentUses, source);
}

// Exactly one of the three marks shows: the free badge if there is a free use, else the counter
// from 1 use up, else the plus.
void BaseBooster::SetAmount() {
    const bool isFree = HasFreeUse();
    amountText->SetNumber(currentUses);
    plusBtn->node.SetActive(!isFree && currentUses < 1);
    redCounterRect->node.SetActive(!isFree && currentUses >= 1);
    freeBadge->SetActive(isFree);
}

// The lock.

void BaseBooster::SetUnlock() {
    _boosterUnlockLevel = RemoteManager::Instance()->boosterUnlockLevels.at(boosterID);
    const int level = PlayerData::LevelNumber();
    // With unlock level 5, level 4 shows the lock, the first start of level 5 shows it and notes
    // that, and a later start of level 5 does not.
    const bool unlocksNow = _boosterUnlockLevel == level && GetBoosterUnlockPref(boosterID) == 0;
    if (unlocksNow) SetBoosterUnlockPref(boosterID);
    // On its own level the lock stays until the tutorial lifts it.
    if (unlocksNow || _boosterUnlockLevel > level) boosterUnlockParent->Init(_boosterUnlockLevel, *boosterButton);
}

int BaseBooster::GetBoosterUnlockPref(int boosterID) {
    // An id out of range reads as 0 here, where Of would throw.
    return BoosterId::IsValid(boosterID) ? BoosterKind::Of(boosterID).unlockState.Get() : 0;
}

void BaseBooster::SetBoosterUnlockPref(int boosterID) {
    if (BoosterId::IsValid(boosterID)) BoosterKind::Of(boosterID).unlockState.Set(1);
}

}  // namespace vintral
