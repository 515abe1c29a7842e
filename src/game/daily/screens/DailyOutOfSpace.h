#pragma once

#include "game/daily/screens/DailyPanelMotion.h"
#include "game/foundation/Singleton.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace vintral {
class BattlePassBundleItem;
class PopUpVideo;
}  // namespace vintral

namespace vintral::DailyPuzzleSystem {

class DailyReviveManager;
class DailySlotManager;

/// Out of space on the daily board: keep playing for coins, which moves one stuck bobbin into a revive slot, or give
/// up. Without the coins the shop opens over it.
class DailyOutOfSpace final : public Singleton<DailyOutOfSpace> {
public:
    static Ref<DailyOutOfSpace> Build(Node& parent);

    void ResolveKeepPlayingCoinAmount();
    void Open();
    void OpenInvoke();
    void Close();
    /// Whether the season pass's offer shows on the screen.
    bool RefreshBattlePassOffer();
    bool PerformRevive();
    void OnKeepPlayingPressed();
    void OpenShop();
    void OnExitPressed();
    /// The offer on this screen has been bought: the revive comes with it.
    void OnBattlePassPurchased();
    bool IsOpened() const { return _opened; }
    int KeepPlayingCoinAmount() const { return keepPlayingCoinAmount; }

    DailyPanelMotion motion;
    Ref<ui::Button> exitButton;
    Ref<ui::Button> keepPlayingBtn;
    Ref<ui::Text> reviveCountTxt;
    Ref<BattlePassBundleItem> battlePassBundleItem;
    /// A looping film of what keeping playing does.
    Ref<PopUpVideo> video;
    Ref<DailySlotManager> slotManager;
    Ref<DailyReviveManager> reviveManager;
    float panelPosYWithOffer = 247;
    float panelPosYWithoutOffer = 0;

private:
    void OnAwakeEvent() override;
    void FlyIntoReviveSlot();

    bool _opened = false;
    bool _bpInitialized = false;
    int keepPlayingCoinAmount = 10;
};

}  // namespace vintral::DailyPuzzleSystem
