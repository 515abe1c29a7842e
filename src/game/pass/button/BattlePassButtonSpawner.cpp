/*
 * Fills the slot with buttons for the running passes, or with one locked button, and rebuilds it
 * from nothing when passes are initialized, a pass expires or the home screen lands. Tapping a
 * button opens its pass's UI through the factory. The landing routine subscribes to the button's
 * token animator, starts the flight and returns once the last token is shown, while the landing of
 * that token is reported by an event. Two sequence numbers tie each report to its own flight, so
 * cancelling and finishing cannot both report it.
 */
#include "game/pass/button/BattlePassButtonSpawner.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/foundation/config/RemoteManager.h"
#include "game/foundation/helpers/UIToast.h"
#include "game/foundation/slots/Orders.h"
#include "game/landing/MainMenuLandingContext.h"
#include "game/menus/UserInterface.h"
#include "game/pass/BattlePassManager.h"
#include "game/pass/animation/BattlePassTokenImage.h"
#include "game/pass/animation/TokenAnimator.h"
#include "game/pass/button/BattlePassButtonUI.h"
#include "game/pass/button/BattlePassLockedButtonController.h"
#include "game/pass/screen/BattlePassUIFactory.h"
#include "game/pass/screen/PassThemeArt.h"

namespace vintral {
namespace {

// Without a RemoteManager the default value of a fresh one is used. The number shown is one above
// the configured one: a configured 9 reads as 10.
int UnlockLevelShown() {
    const Ref<RemoteManager> remote = RemoteManager::Instance();
    return (remote ? remote->battlePassUnlockLevel : RemoteManager().battlePassUnlockLevel) + 1;
}

}  // namespace

void BattlePassButtonSpawner::OnCreate() {
    cg = node.GetOrAdd<ui::CanvasGroup>();
    if (!uiFactory) uiFactory = Scenes::Find<BattlePassUIFactory>(Inactive::Include);
    // Heard while the slot is hidden too: a hidden slot is the one that a new pass must show.
    UserInterface::HomeScreenLanded.Subscribe(this, &BattlePassButtonSpawner::FindFactoryAndRespawn);
    BattlePassManager::OnActivePassesInitialized.Subscribe(this, &BattlePassButtonSpawner::FindFactoryAndRespawn);
    // The expired pass itself is ignored, since the whole row is rebuilt from the manager's list.
    BattlePassManager::OnPassExpiredRuntime.Subscribe(this, [this](const BattlePassPtr&) { SpawnIfReady(); });
    MainMenuOpening.Join("BattlePassButtons.Open", *this, [this] { Open(); });
    MainMenuClosing.Join("BattlePassButtons.Close", *this, [this] { Close(); });
    LevelScreenLeaving.Join("BattlePassButtons.Close", *this, [this] { Close(); });
    LandingContextParts.Join("BattlePassManager", *this,
                             [this](MainMenuLandingContext& context, MainMenu&) { context.BattlePassButtons = this; });
    // The slot stays disabled until SpawnIfReady has put something into it.
    SetEnabled(false);
}

// Goes through the full cancel, so listeners still waiting for a started flight are told that it
// is over.
void BattlePassButtonSpawner::OnDestroy() {
    CancelLandingAnimWait();
}

// Looks for the factory again on each call while it is still missing, as it may not have been in a
// scene when OnCreate ran.
void BattlePassButtonSpawner::FindFactoryAndRespawn() {
    if (!uiFactory) uiFactory = Scenes::Find<BattlePassUIFactory>(Inactive::Include);
    SpawnIfReady();
}

Ref<BattlePassUIFactory> BattlePassButtonSpawner::GetUIFactory() {
    if (!uiFactory) uiFactory = Scenes::Find<BattlePassUIFactory>(Inactive::Include);
    return uiFactory;
}

// Clears the old buttons and token list first, so repeated calls never pile up duplicates. With
// several running passes each gets a button, and buttonUI ends as the last one built, which is the
// one that the landing flight uses.
void BattlePassButtonSpawner::SpawnIfReady() {
    tokenImages.clear();
    if (buttonContainer) buttonContainer->DestroyChildren();
    _isUIActive = false;
    const Ref<BattlePassManager> manager = BattlePassManager::Instance();
    if (!manager || manager->ActiveBattlePasses().empty()) return;

    if (BattlePassManager::HasUnlockedBattlepass()) {
        if (!GetUIFactory() || !buttonContainer || !passButtonPrefab) return;
        for (const BattlePassPtr& pass : Snapshot(manager->ActiveBattlePasses())) {
            if (!pass || !pass->IsActive()) continue;
            const Ref<BattlePassButtonUI> button = passButtonPrefab(*buttonContainer);
            if (const Ref<BattlePassTokenImage> token = button->node.GetInChildren<BattlePassTokenImage>()) {
                tokenImages.push_back(token);
            }
            buttonUI = button;
            button->Setup(pass);
            if (const Ref<ui::Button> tap = button->node.Get<ui::Button>()) {
                // Captures this very button rather than reading buttonUI, so that with several
                // passes each tap opens its own pass.
                tap->onClick.Subscribe(this, [this, button] { OnPassButtonTapped(button); });
            }
            _isUIActive = true;
        }
    } else if (std::ranges::any_of(manager->ActiveBattlePasses(),
                                   [](const BattlePassPtr& pass) { return pass && pass->IsActive(); })) {
        SpawnLocked();
    }
    SetEnabled(_isUIActive);
}

// Relies on the caller having checked that the manager exists and that its list is not empty: the
// manager is used without a test and front() on an empty list is undefined.
void BattlePassButtonSpawner::SpawnLocked() {
    if (!lockedPassButtonPrefab || !buttonContainer) {
        Log::Error("Locked pass button cannot be spawned. Assign lockedPassButtonPrefab and buttonContainer.");
        return;
    }
    const Ref<BattlePassLockedButtonController> locked = lockedPassButtonPrefab(*buttonContainer);
    if (!locked) return;
    locked->SetLockedText("Lvl " + std::to_string(UnlockLevelShown()));
    const Ref<BattlePassManager> manager = BattlePassManager::Instance();
    BattlePassPtr themed;
    for (const BattlePassPtr& pass : manager->ActiveBattlePasses()) {
        if (pass && pass->IsActive()) {
            themed = pass;
            break;
        }
    }
    if (!themed) themed = manager->ActiveBattlePasses().front();
    locked->ApplyTheme(PassThemeVisuals(themed.get()));
    if (const Ref<ui::Button> tap = locked->node.Get<ui::Button>()) {
        tap->onClick.Subscribe(this, &BattlePassButtonSpawner::ShowLockedToast);
    }
    _isUIActive = true;
}

void BattlePassButtonSpawner::ShowLockedToast() {
    // The level is read again at the tap, so the toast follows the configuration of that moment.
    ShowToastIfIdle(Ref<Node>(node), fmt::format("Zudiri Ziri will be activated at Level {0}.", UnlockLevelShown()));
}

// A pass can end between spawning and the tap. In that case the tap opens nothing; it has the
// manager report expired passes and hides the button.
void BattlePassButtonSpawner::OnPassButtonTapped(const Ref<BattlePassButtonUI>& button) {
    if (!button) return;
    const BattlePassPtr pass = button->Pass();
    if (pass && pass->IsActive()) {
        if (!GetUIFactory()) {
            Log::Error("BattlePassUIFactory reference not set in BattlePassButtonSpawner.");
            return;
        }
        uiFactory->CreateUIFor(pass);
        return;
    }
    if (const Ref<BattlePassManager> manager = BattlePassManager::Instance()) manager->NotifyTimerExpiredPasses(true);
    button->node.SetActive(false);
}

// True while the pass holds more points than its button has shown: 120 now against 100 shown gives
// 20, so a flight is due. Equal values give none.
bool BattlePassButtonSpawner::HasLandingAnimToPlay() const {
    if (!_isUIActive || !buttonUI || !buttonUI->GetTokenAnimator()) return false;
    const BattlePassPtr& pass = buttonUI->Pass();
    return pass && pass->CurrentXP() - pass->LastDisplayedXpOnButton > 0;
}

void BattlePassButtonSpawner::UnhookLanding() {
    if (!_landingAnimator) return;
    _landingAnimator->OnLastSpawnCompleted.Unsubscribe(_landingHandler);
    _landingAnimator->OnLastJumpCompleted.Unsubscribe(_onLastJumpHandler);
}

// Unhooks first, so that tokens still in the air cannot report later. A started but unfinished
// flight is then reported as done: with sequence 3 and completed -1, completed becomes 3 and the
// event is raised, and a second call finds them equal and stays silent. The number is set before
// raising, so listeners already see IsLandingJumpCompleted as true. The animator is released last
// because UnhookLanding needs it.
void BattlePassButtonSpawner::CancelLandingAnimWait() {
    _landingCancelled = true;
    UnhookLanding();
    if (_landingSeqId > 0 && _jumpCompletedSeqId != _landingSeqId) {
        _jumpCompletedSeqId = _landingSeqId;
        OnLandingLastJumpCompleted.Raise();
    }
    _landingAnimator = {};
}

// Leaves the last-jump subscription in place, so the landing is still reported after the routine
// has ended.
void BattlePassButtonSpawner::StopLandingSpawnWaitOnly() {
    if (_landingAnimator) _landingAnimator->OnLastSpawnCompleted.Unsubscribe(_landingHandler);
}

Routine BattlePassButtonSpawner::PlayLandingAnimRoutine(float startDelay) {
    if (!HasLandingAnimToPlay()) co_return;
    const Ref<BattlePassButtonUI> button = buttonUI;
    CancelLandingAnimWait();
    // Must follow the cancel above, which sets this flag to true; in the other order the new
    // flight would stop at once.
    _landingCancelled = false;
    if (startDelay > 0) co_await Seconds(startDelay);
    // A cancel can arrive during the delay, before anything has been subscribed.
    if (_landingCancelled || !button) co_return;

    _landingAnimator = button->GetTokenAnimator();
    _lastSpawnDone = false;
    _landingHandler = _landingAnimator->OnLastSpawnCompleted.Subscribe(this, [this] { _lastSpawnDone = true; });
    // For the first flight the number becomes 1 while completed is reset to -1; when the last
    // token lands both are 1, which is what IsLandingJumpCompleted compares.
    const int sequence = ++_landingSeqId;
    _jumpCompletedSeqId = -1;
    _onLastJumpHandler = _landingAnimator->OnLastJumpCompleted.Subscribe(this, [this, sequence] {
        // A handler left from flight 1 does nothing once flight 2 has begun.
        if (sequence != _landingSeqId) return;
        _jumpCompletedSeqId = sequence;
        OnLandingLastJumpCompleted.Raise();
        if (_landingAnimator) _landingAnimator->OnLastJumpCompleted.Unsubscribe(_onLastJumpHandler);
        _landingAnimator = {};
    });
    // Started after both subscriptions, so that even an event raised immediately is heard.
    button->PlayAnimation();
    // Waits for the last token to appear, not to land. The cancel flag also ends the wait, since
    // cancelling removes the handler that would have set the other one.
    co_await Until([this] { return _lastSpawnDone || _landingCancelled; });
    StopLandingSpawnWaitOnly();
}

// Input goes off before the closing starts and comes back only in OnOpenComplete, so the buttons
// take no taps while the slot is moving.
void BattlePassButtonSpawner::Close() {
    if (cg) {
        cg->interactable = false;
        cg->blocksInput = false;
    }
    MainMenuColumnButtonBase::Close();
}

void BattlePassButtonSpawner::OnOpenComplete() {
    MainMenuColumnButtonBase::OnOpenComplete();
    if (cg) {
        cg->interactable = true;
        cg->blocksInput = true;
    }
    // SpawnLocked does not set buttonUI, so a locked button alone announces nothing.
    if (buttonUI) OnButtonSpawned.Raise(buttonUI);
    for (const Ref<BattlePassTokenImage>& token : tokenImages) {
        if (token) token->StartAnimation();
    }
}

// Tokens are stopped only after the closing has ended, the counterpart of their start in
// OnOpenComplete.
void BattlePassButtonSpawner::OnCloseComplete() {
    MainMenuColumnButtonBase::OnCloseComplete();
    for (const Ref<BattlePassTokenImage>& token : tokenImages) {
        if (token) token->StopAnimation();
    }
}

}  // namespace vintral
