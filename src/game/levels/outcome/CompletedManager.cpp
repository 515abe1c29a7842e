/*
 * Opens the win screen once: it ends the risk of leaving, pays the coins and books the win, then
 * starts the delayed screen and tells the features. Payment comes before the screen's delay, so it
 * does not depend on the player watching. Skipping the last ropes goes through the same Open with
 * no delay. Instant mode bypasses the payment and the screen: it reports the win and loads the
 * home scene.
 */
#include "game/levels/outcome/CompletedManager.h"

#include "game/board/bobbins/BobbinManager.h"
#include "game/board/grid/TouchManager.h"
#include "game/boosters/BoosterManager.h"
#include "game/boosters/rainbow/level/RainbowYarnTutorial.h"
#include "game/economy/currencies/Inventory.h"
#include "game/foundation/config/RemoteManager.h"
#include "game/foundation/config/WinTimeScaleRemoteConfig.h"
#include "game/foundation/save/PlayerData.h"
#include "game/foundation/slots/Orders.h"
#include "game/foundation/startup/GameManager.h"
#include "game/kit/Ui.h"
#include "game/levels/order/LevelManager.h"
#include "game/levels/outcome/OutcomeViews.h"
#include "game/levels/outcome/PopUpCloseControl.h"
#include "game/menus/widgets/CoinBar.h"

namespace vintral {
namespace {

/// Where the continue button stands when it is alone.
constexpr float LoneButtonY = -700;

const WinTimeScaleRemoteConfig& WinConfig() {
    return RemoteManager::Instance()->Record<WinTimeScaleRemoteConfig>();
}

}  // namespace

void CompletedManager::Open(float duration) {
    // A repeat call, such as a second tap on the skip area, would otherwise pay the coins again.
    if (_notAgainOpen) return;
    const RemoteManager& remote = *RemoteManager::Instance();
    BobbinManager::Instance()->KillTimeScaleAndSetDefault();
    if (WinConfig().tapToSkipEnabled) CloseTapToSkip();
    if (remote.instantModeEnabled) return InstantMode();

    ApplyEventsDependentLayout();
    _isCompleted = true;
    _notAgainOpen = true;
    currentLevelNumber = PlayerData::LevelNumber();
    levelText->SetText(fmt::format("Level {}", currentLevelNumber));
    PopUpManager::Instance()->IncreaseActiveOpenPopUpCount();
    // With x2ClaimActiveLevel at 5, levels 1 to 4 show only the continue button, and level 5 is
    // the first with both.
    if (currentLevelNumber < remote.x2ClaimActiveLevel) HideRwButton();

    // Has to come before the win is counted. If the focus was lost and the streak zeroed, this
    // restores it, so a streak of 4 goes on to 5, and a later return cannot overwrite the new
    // count.
    LevelManager::Instance()->EndRiskOfLeaving();
    BoosterManager::Instance()->DeactivateBooster(false);
    BoosterManager::Instance()->rainbowYarnTutorial->Abandon();
    PopUpCloseControl();
    PayForWin();
    StartRoutine(ShowWin(duration));
    RunCompletionHooks();
    ForEachView(FeatureViews(), &OutcomeView::InitUI);
}

void CompletedManager::InstantMode() {
    LevelManager::Instance()->SendCompletedEvent();
    Scenes::Load(GameManager::HomeSceneBuildIndex);
}

void CompletedManager::HideRwButton() {
    _rwIsActive = false;
    rwBtn->node.SetActive(false);
    // The continue button moves up from -930 to about where the hidden button stood, at -680.
    continueButton->node.Get<ui::RectTransform>()->SetAnchoredY(LoneButtonY);
}

void CompletedManager::PayForWin() {
    earningValue = RemoteManager::Instance()->levelEndEarnings;
    // A designer's file pays nothing. Otherwise the win is booked in the step that pays for it.
    if (!LevelManager::Instance()->levelTestMode) {
        AddCoin(earningValue);
        AddBattlePassXp();
        LevelManager::Instance()->BookWin();
    }
    coinBar->Open();
    coinBar->DecreaseCoinsTextForCoinAnimate(earningValue);
    PlayerData::EarningCoinValue.Set(earningValue);
    earningText->SetNumber(earningValue);
    // The 2LL makes the product 64 bits wide, so a large remote amount cannot overflow an int;
    // earnings of 50 show as 100.
    rwEarningText->SetNumber(2LL * earningValue);
}

void CompletedManager::AddCoin(int amount) {
    Inventory::Coin.Add(amount, "level_success_earned", false);
}

void CompletedManager::AddBattlePassXp() {
    LevelWinPoints.Run();
}

void CompletedManager::RunCompletionHooks() {
    LevelCompleted.Run({});
}

void CompletedManager::OpenTapToSkip() {
    CallAfter(WinConfig().tapToSkipActivationTime, &CompletedManager::OpenTapToSkipInvoke);
}

void CompletedManager::OpenTapToSkipInvoke() {
    tapToSkipCanvasGroup->node.SetActive(true);
    tween::Fade(tapToSkipCanvasGroup, 1, 0.5f).Eased(Ease::InOutSine);
}

void CompletedManager::CloseTapToSkip() {
    // The opening may still be waiting for its delay. Without the cancel, a level that ends first
    // would get the skip area after its win had opened.
    CancelCalls(&CompletedManager::OpenTapToSkipInvoke);
    tapToSkipCanvasGroup->node.SetActive(false);
}

void CompletedManager::TapToSkip() {
    Open(0);
    TouchManager::Instance()->SetShouldUpdateWork(false);
}

}  // namespace vintral
