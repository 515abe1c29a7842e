#pragma once

#include "game/Game.h"
#include "game/foundation/Singleton.h"

namespace vintral {

class BobbinParent;

/// The level's bobbins by role. It also speeds the game up once the last one has left the board.
class BobbinManager final : public Singleton<BobbinManager> {
public:
    using Bobbins = std::vector<Ref<BobbinParent>>;

    void AddIceBobbinParent(Ref<BobbinParent> bobbinParent);
    void RemoveIceBobbinParent() { --_iceBobbinCount; }
    int GetIceBobbinCount() const { return _iceBobbinCount; }
    /// Takes one layer of ice off every frozen bobbin that is open.
    void IceBobbinControl();
    void IceRevive();

    void AddTouchableBobbinParent(Ref<BobbinParent> bobbinParent);
    void RemoveTouchableBobbinParent(Ref<BobbinParent> bobbinParent);
    int GetTouchableBobbinCount() const { return Count(_touchableBobbinParents); }
    const Bobbins& GetTouchableBobbinParents() const { return _touchableBobbinParents; }
    void TouchableBobbinControlForUndergroundMechanicIsOpen();

    void AddDoubleBobbinParentInSlot(Ref<BobbinParent> bobbinParent);
    void RemoveDoubleBobbinParentInSlot(Ref<BobbinParent> bobbinParent);
    int GetDoubleBobbinInSlotCount() const { return Count(_doubleBobbinParentsInSlot); }
    const Bobbins& GetDoubleBobbinParentsInSlot() const { return _doubleBobbinParentsInSlot; }

    /// Active bobbins are those still to be sent into a slot, the ones out of sight included.
    void AddAllActiveBobbinParents(Ref<BobbinParent> bobbinParent);
    void RemoveAllActiveBobbinParents(Ref<BobbinParent> bobbinParent);
    const Bobbins& GetAllActiveBobbinParents() const { return _allActiveBobbinParents; }
    void SetInitialAllActiveBobbinParentsCount();
    int GetInitialAllActiveBobbinParentsCount();

    void AddZipperBagBobbinParent(Ref<BobbinParent> bobbinParent);
    void RemoveZipperBagBobbinParent(Ref<BobbinParent> bobbinParent);
    int GetZipperBagBobbinCount() const { return Count(_allZipperBagBobbins); }
    int GetTouchableZipperBagCount() const;
    bool CheckAllBagsOpen();
    /// After a tap: toggles the bags, unless that would leave next to nothing to tap.
    void ZipperBagBobbinControl();

    void WinTimeScaleModeControl();
    void IncreaseTimeScale(float targetTimeScaleValue);
    void KillTimeScaleAndSetDefault();

    void ControlForSlinkyStuckControl();

private:
    void OnDestroy() override;

    /// Keeps every bobbin that was ever frozen; the count is of those that still are.
    Bobbins _iceBobbinParents;
    Bobbins _touchableBobbinParents;
    Bobbins _doubleBobbinParentsInSlot;
    Bobbins _allActiveBobbinParents;
    Bobbins _allZipperBagBobbins;
    int _iceBobbinCount = 0;
    int _initialAllActiveBobbinParents = 0;
    Tween _timeScaleTween;
    bool _notAgainSetInitialAllActiveBobbinParents = false;
};

void InstallBobbins(Node& root);

}  // namespace vintral
