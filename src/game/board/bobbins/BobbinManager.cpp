/*
 * Keeps lists of the level's bobbins by state and acts on them as groups: it breaks or revives
 * ice, opens or closes zipper bags, and speeds up the game when the last active bobbin leaves.
 * Callers report changes through the add and remove methods, and AddUnique keeps duplicates out.
 * Loops whose calls may change a list run over a Snapshot of it.
 */
#include "game/board/bobbins/BobbinManager.h"

#include "game/board/bobbins/BobbinModel.h"
#include "game/board/bobbins/BobbinParent.h"
#include "game/board/grid/GridCell.h"
#include "game/boosters/needle/MagicNeedleHandler.h"
#include "game/foundation/config/RemoteManager.h"
#include "game/foundation/config/WinTimeScaleRemoteConfig.h"
#include "game/foundation/sound/HapticManager.h"
#include "game/levels/outcome/CompletedManager.h"
#include "game/mechanics/LevelMechanicManager.h"
#include "game/mechanics/ice/IceParent.h"
#include "game/mechanics/zipper/ZipperBagParent.h"

namespace vintral {

void InstallBobbins(Node& root) {
    root.AddChild("BobbinManager").Add<BobbinManager>();
}

/// The time scale outlives the scene.
void BobbinManager::OnDestroy() {
    KillTimeScaleAndSetDefault();
}

// Frozen bobbins.

void BobbinManager::AddIceBobbinParent(Ref<BobbinParent> bobbinParent) {
    // The count rises just for a new entry, so adding a bobbin twice does not count it twice.
    if (AddUnique(_iceBobbinParents, bobbinParent)) ++_iceBobbinCount;
}

void BobbinManager::IceBobbinControl() {
    if (_iceBobbinCount < 1) return;
    for (const auto& bobbin : Snapshot(_iceBobbinParents)) {
        // Ice breaks only on a bobbin that is still frozen and whose model is open.
        if (!bobbin->GetIsIceBobbin() || !bobbin->GetBobbinModel()->GetIsOpen()) continue;
        bobbin->GetIceParent()->BreakTheIce();
    }
}

void BobbinManager::IceRevive() {
    for (const auto& bobbin : Snapshot(_iceBobbinParents)) {
        if (bobbin->GetIsIceBobbin()) bobbin->GetIceParent()->ReviveIce(bobbin);
    }
}

// Touchable bobbins.

void BobbinManager::AddTouchableBobbinParent(Ref<BobbinParent> bobbinParent) {
    // Frozen bobbins are refused, so one has to be added again after its ice breaks to count as
    // touchable.
    if (bobbinParent->GetBobbinModel()->GetIsDisabledModel() || bobbinParent->GetIsIceBobbin()) return;
    AddUnique(_touchableBobbinParents, bobbinParent);
}

void BobbinManager::RemoveTouchableBobbinParent(Ref<BobbinParent> bobbinParent) {
    Remove(_touchableBobbinParents, bobbinParent);
}

void BobbinManager::TouchableBobbinControlForUndergroundMechanicIsOpen() {
    std::erase_if(_touchableBobbinParents, [](const auto& bobbin) { return !bobbin->GetBobbinModel()->GetIsOpen(); });
}

void BobbinManager::ControlForSlinkyStuckControl() {
    // Active bobbins remain but none can be touched: the player is stuck, so the moving obstacles
    // are disabled. With no active bobbins left there is nothing to free.
    if (!_touchableBobbinParents.empty() || _allActiveBobbinParents.empty()) return;
    LevelMechanicManager::Instance()->DisabledAllMovingObstacleParents();
}

// Double bobbins in slots.

void BobbinManager::AddDoubleBobbinParentInSlot(Ref<BobbinParent> bobbinParent) {
    AddUnique(_doubleBobbinParentsInSlot, bobbinParent);
}

void BobbinManager::RemoveDoubleBobbinParentInSlot(Ref<BobbinParent> bobbinParent) {
    Remove(_doubleBobbinParentsInSlot, bobbinParent);
}

// Active bobbins.

void BobbinManager::AddAllActiveBobbinParents(Ref<BobbinParent> bobbinParent) {
    AddUnique(_allActiveBobbinParents, bobbinParent);
}

void BobbinManager::RemoveAllActiveBobbinParents(Ref<BobbinParent> bobbinParent) {
    // Remove must have taken something out, so a repeated call on an empty list does not start the
    // speed-up again.
    if (Remove(_allActiveBobbinParents, bobbinParent) && _allActiveBobbinParents.empty()) WinTimeScaleModeControl();
}

void BobbinManager::SetInitialAllActiveBobbinParentsCount() {
    // The first call alone takes the count; later ones leave it as it is.
    if (std::exchange(_notAgainSetInitialAllActiveBobbinParents, true)) return;
    _initialAllActiveBobbinParents = Count(_allActiveBobbinParents);
}

int BobbinManager::GetInitialAllActiveBobbinParentsCount() {
    // Counts now if no count was taken or it was 0. Asked first with 12 active, it keeps answering
    // 12 as they leave; with none active, it counts again next time.
    if (_initialAllActiveBobbinParents < 1) _initialAllActiveBobbinParents = Count(_allActiveBobbinParents);
    return _initialAllActiveBobbinParents;
}

// Zipper bags.

void BobbinManager::AddZipperBagBobbinParent(Ref<BobbinParent> bobbinParent) {
    AddUnique(_allZipperBagBobbins, bobbinParent);
}

void BobbinManager::RemoveZipperBagBobbinParent(Ref<BobbinParent> bobbinParent) {
    // The bag is disabled only if the bobbin was listed, hence once for each listing.
    if (Remove(_allZipperBagBobbins, bobbinParent)) bobbinParent->DisabledZipperBagParent();
}

int BobbinManager::GetTouchableZipperBagCount() const {
    int count = 0;
    for (const auto& bobbin : _allZipperBagBobbins) count += Contains(_touchableBobbinParents, bobbin);
    return count;
}

bool BobbinManager::CheckAllBagsOpen() {
    // False as soon as one bag is closed though its cell has a way out. A closed bag without a way
    // out does not count against the result, and an empty list gives true.
    return std::ranges::none_of(_allZipperBagBobbins, [](const auto& bobbin) {
        ZipperBagParent& bag = *bobbin->GetZipperBagParent();
        // The search comes first: open bags rely on what it leaves in their cells.
        return bag.GetGridCell()->OnlyAvailableControl() && !bag.GetIsOpen();
    });
}

void BobbinManager::ZipperBagBobbinControl() {
    if (_allZipperBagBobbins.empty() || *MagicNeedleHandler::MagicNeedleTime) return;
    // Decided once, before the loop alters any bag. With 3 touchable bobbins, 2 of them in bags, 1
    // other is left and the bags stay open; with 4 touchable, 2 others are left and the bags
    // change.
    const bool staysOpen = CheckAllBagsOpen() && GetTouchableBobbinCount() - GetTouchableZipperBagCount() <= 1;
    for (const auto& bobbin : Snapshot(_allZipperBagBobbins)) {
        if (staysOpen) {
            // ReturnMode is for open bags; closed ones are left alone here.
            if (bobbin->GetZipperBagParent()->GetIsOpen()) bobbin->GetZipperBagParent()->ReturnMode();
        } else if (!bobbin->GetBobbinModel()->GetIsDisabledModel()) {
            bobbin->ZipperBagChange();
        }
    }
}

// The speed-up after the last tap.

void BobbinManager::WinTimeScaleModeControl() {
    const auto& config = RemoteManager::Instance()->Record<WinTimeScaleRemoteConfig>();
    // A value of 1 or less leaves the speed alone; tap to skip is a separate setting and may still
    // open.
    if (config.timeScaleValue > 1) IncreaseTimeScale(config.timeScaleValue);
    if (config.tapToSkipEnabled) CompletedManager::Instance()->OpenTapToSkip();
}

void BobbinManager::IncreaseTimeScale(float targetTimeScaleValue) {
    HapticManager::Instance()->PlaySuccess();
    // An earlier tween must stop first, or both would write the time scale.
    _timeScaleTween.Kill();
    // Starts from the current scale, and runs unscaled so that the half second does not shrink as
    // the game speeds up.
    _timeScaleTween =
        tween::Float(this, Time::Scale(), targetTimeScaleValue, 0.5f, Time::SetScale).Eased(Ease::InOutSine).Unscaled();
}

void BobbinManager::KillTimeScaleAndSetDefault() {
    // Killed before the reset, since a running tween would overwrite the 1 at its next step.
    _timeScaleTween.Kill();
    Time::SetScale(1);
}

}  // namespace vintral
