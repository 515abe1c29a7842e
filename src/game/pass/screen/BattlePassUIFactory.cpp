/*
 * Creates the pass's screens and popups under one container and finds the ones already there.
 * While enabled it listens to the button spawner and the pass manager; the handlers mostly just
 * note what is due, and the mask and the season popup are made when ShowPendingSeasonStartPopup or
 * CreateBpTutorialMaskIfPending is called later. A pass screen is reused by pass id.
 */
#include "game/pass/screen/BattlePassUIFactory.h"

#include "engine/ui/Button.h"
#include "game/pass/BattlePassManager.h"
#include "game/pass/button/BattlePassButtonSpawner.h"
#include "game/pass/button/BattlePassButtonUI.h"
#include "game/pass/popups/BattlePassPremiumOfferPopup.h"
#include "game/pass/popups/BattlePassStartedPopup.h"
#include "game/pass/popups/TutorialUnmaskedGraphic.h"
#include "game/pass/screen/BattlePassUIManager.h"

namespace vintral {

void BattlePassUIFactory::OnEnable() {
    BattlePassButtonSpawner::OnButtonSpawned.Subscribe(this, &BattlePassUIFactory::BattlePassButtonSpawned);
    BattlePassManager::OnFirstPassInitialized.Subscribe(this, &BattlePassUIFactory::CreateButtonTutorialMask);
    BattlePassManager::OnPassInitilizedFirstTime.Subscribe(this, &BattlePassUIFactory::HandleSeasonStart);
}

// Mirrors OnEnable line for line. The events belong to the classes, not to an instance, so a
// subscription left here would still call this component while it is disabled.
void BattlePassUIFactory::OnDisable() {
    BattlePassButtonSpawner::OnButtonSpawned.Unsubscribe(this, &BattlePassUIFactory::BattlePassButtonSpawned);
    BattlePassManager::OnFirstPassInitialized.Unsubscribe(this, &BattlePassUIFactory::CreateButtonTutorialMask);
    BattlePassManager::OnPassInitilizedFirstTime.Unsubscribe(this, &BattlePassUIFactory::HandleSeasonStart);
}

void BattlePassUIFactory::CreateUIFor(const std::shared_ptr<IBattlePass>& bp) {
    if (!battlePassUIPrefab || !parentUIContainer) {
        Log::Error("BattlePassUIFactory: Prefab or container is not assigned.");
        return;
    }
    if (!bp) return;
    Ref<BattlePassUIManager> screen;
    // Closing a screen merely switches it off, so inactive ones must be searched too, or reopening
    // a pass would build a second screen for it.
    for (const Ref<BattlePassUIManager>& candidate :
         parentUIContainer->GetAllInChildren<BattlePassUIManager>(Inactive::Include)) {
        if (candidate->PassId() == bp->PassId()) {
            screen = candidate;
            screen->node.SetActive(true);
            break;
        }
    }
    if (!screen) {
        screen = battlePassUIPrefab(*parentUIContainer);
        if (!screen) {
            Log::Error("BattlePassUIFactory: The instantiated prefab is missing a BattlePassUIManager component.");
            return;
        }
    }
    // Runs for a reused screen as well, to bring it up to date with the pass. A new one is still
    // hidden until this call.
    screen->Setup(bp->PassId());
}

bool BattlePassUIFactory::IsAnyBattlePassUIOpen() const {
    if (!parentUIContainer) return false;
    return std::ranges::any_of(parentUIContainer->GetAllInChildren<BattlePassUIManager>(Inactive::Include),
                               [](const Ref<BattlePassUIManager>& screen) { return screen->node.IsActive(); });
}

Ref<BattlePassPremiumOfferPopup> BattlePassUIFactory::CreateBattlePassOfferPopup() {
    if (!battlePassOfferPopupPrefab || !parentUIContainer) return {};
    return battlePassOfferPopupPrefab(*parentUIContainer);
}

void BattlePassUIFactory::BattlePassButtonSpawned(const Ref<BattlePassButtonUI>& button) {
    battlePassButtonUI = button;
}

// Sets a flag and asks for the popup at the next landing; the mask itself waits for
// CreateBpTutorialMaskIfPending.
void BattlePassUIFactory::CreateButtonTutorialMask(const std::shared_ptr<BattlePass>&) {
    _bpTutorialPending = true;
    BattlePassManager::SchedulePopupForNextLanding(BattlePassManager::ForcePopupReason::FirstUnlock);
}

void BattlePassUIFactory::HandleSeasonStart(const std::shared_ptr<BattlePass>& bp) {
    _pendingSeasonStartBp = bp;
}

Ref<BattlePassStartedPopup> BattlePassUIFactory::ShowPendingSeasonStartPopup() {
    if (!_pendingSeasonStartBp || !battlePassStartedPopupPrefab || !parentUIContainer) return {};
    // The exchange empties the field, so a second call shows nothing. The checks come first, so a
    // missing template or container leaves the season start pending.
    const std::shared_ptr<BattlePass> pass = std::exchange(_pendingSeasonStartBp, nullptr);
    const Ref<BattlePassStartedPopup> popup = battlePassStartedPopupPrefab(*parentUIContainer);
    if (popup) popup->Initialize(pass);
    return popup;
}

void BattlePassUIFactory::CreateBpTutorialMaskIfPending() {
    // Reading the flag also clears it, so repeated calls start one routine for one unlock.
    if (!std::exchange(_bpTutorialPending, false)) return;
    StartRoutine(CreateButtonTutorialMaskCor());
}

void BattlePassUIFactory::DropButtonTutorialMask() {
    if (ActiveButtonTutorialMask) ActiveButtonTutorialMask->node.Destroy();
    ActiveButtonTutorialMask = Ref<TutorialUnmaskedGraphic>();
}

Routine BattlePassUIFactory::CreateButtonTutorialMaskCor() {
    if (!battlePassButtonTutorialMask || !parentUIContainer) co_return;
    const Ref<TutorialUnmaskedGraphic> mask = battlePassButtonTutorialMask(*parentUIContainer);
    mask->Initialize();
    // Stored before the wait, so that DropButtonTutorialMask can reach a mask whose button has not
    // appeared yet.
    ActiveButtonTutorialMask = mask;
    co_await Until([this] { return bool(battlePassButtonUI); });
    // The mask may have been destroyed during the wait, and its Ref then tests false.
    if (!mask) co_return;
    const Ref<ui::Button> button = battlePassButtonUI->node.Get<ui::Button>();
    if (button) {
        button->onClick.Subscribe(mask, [this, mask] {
            if (mask) mask->Hide();
            ActiveButtonTutorialMask = Ref<TutorialUnmaskedGraphic>();
        });
    }
    mask->Show();
    mask->SetPosition(battlePassButtonUI->node);
}

}  // namespace vintral
