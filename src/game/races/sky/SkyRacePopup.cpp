/*
 * Shows the stages, the prize and either the start button, a cooldown or the locked message, as
 * read from SkyRaceManager. Open has the manager put a stage in waiting, fills the areas and
 * subscribes to the countdown tick, which keeps the clock and the start area current and closes
 * the popup once the system should no longer show. Pressing start confirms the stage, closes the
 * popup and leads to match making, by way of a reward screen if a start reward is pending.
 */
#include "game/races/sky/SkyRacePopup.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/goods/GoodPrefabManagerSO.h"
#include "game/foundation/sound/AudioManager.h"
#include "game/races/common/RaceGoods.h"
#include "game/races/sky/SkyRaceButtons.h"
#include "game/races/sky/SkyRaceManager.h"
#include "game/races/sky/SkyRaceMatchMakingUIController.h"

namespace vintral {
namespace {

constexpr float PackIconSize = 130;
constexpr float StartGoodIconSize = 150;
constexpr float TrophyBehindPackAlpha = 0.35f;

}  // namespace

void SkyRacePopup::Open() {
    if (!_skyRaceManager) _skyRaceManager = SkyRaceManager::Instance();
    if (!_skyRaceManager || !_skyRaceManager->ShouldShowSystem()) {
        Close();
        return;
    }
    PopUpBase::Open();
    // Comes before the refreshes, which read the stage index that this call may move from -1 to 0.
    _skyRaceManager->StartRun();
    RefreshStages();
    RefreshStartArea();
    UpdatePrizeTextForNextStage();
    UpdateStageInfoText();
    // The flag keeps a second Open without a Close in between from subscribing twice.
    if (!_isTickSubscribed) {
        SkyRaceMainButtonController::OnCountdownTick.Subscribe(this, &SkyRacePopup::HandleCountdownTick);
        _isTickSubscribed = true;
    }
    BootstrapTickOnce();
}

// Also runs for a popup that isn't open, as when Open turns back. OnClosed is raised in either
// case, while the base closes only if it was open.
void SkyRacePopup::Close() {
    SkyRaceMainButtonController::OnCountdownTick.Unsubscribe(this);
    _isTickSubscribed = false;
    OnClosed.Raise();
    if (_isOpen) PopUpBase::Close();
}

// Runs one tick by hand, so the clock is filled on opening and doesn't wait for the next tick. If
// the cycle's remaining time isn't known, zero is used.
void SkyRacePopup::BootstrapTickOnce() {
    if (_skyRaceManager->IsOnCooldown()) return HandleCountdownTick(_skyRaceManager->CooldownRemaining(), true);
    TimeSpan remaining;
    if (!_skyRaceManager->TryGetCurrentCycleRemaining(remaining)) remaining = TimeSpan();
    HandleCountdownTick(remaining, false);
}

// The stage index equals the number of stages won before it, so index 1 counts as 1. A locked race
// counts as all 3.
int SkyRacePopup::ComputeCompletedCount() const {
    const SkyRaceManager& race = *_skyRaceManager;
    if (race.IsLockedAfterFullSuccess()) return 3;
    if (race.CurrentStageIndex() < 0) return 0;
    int done = race.CurrentStageIndex();
    // Covers a stage whose last step is won while the index still points at it: index 1 with step
    // index 4 of 5 steps counts as 2.
    if (!race.IsRunning() && race.CurrentStepIndex() != -1 && race.CurrentStageSteps() > 0 &&
        race.CurrentStepIndex() >= race.CurrentStageSteps() - 1) {
        ++done;
    }
    return std::clamp(done, 0, 3);
}

void SkyRacePopup::RefreshStages() {
    const int completed = ComputeCompletedCount();
    const int current = std::max(_skyRaceManager->CurrentStageIndex(), 0);
    for (int i = 0; i < static_cast<int>(stageSlots.size()); ++i) {
        const StageSlot& slot = stageSlots[static_cast<size_t>(i)];
        const bool done = i < completed;
        if (slot.normalRoot) slot.normalRoot->SetActive(!done);
        if (slot.titleBack) slot.titleBack->SetActive(!done);
        if (slot.tickRoot) slot.tickRoot->SetActive(done);
        if (slot.currentFx) slot.currentFx->SetActive(i == current && completed < 3);
        if (!done && slot.title) slot.title->SetText(fmt::format("Stage {0}", i + 1));
        PopulateStagePack(slot, i, !done);
    }
}

// Builds the icon afresh on each call, so refreshes don't pile up. The pack type is looked up
// before the icon is made from it, and the container shows only if both succeed; the trophy then
// fades to 0.35 behind it.
void SkyRacePopup::PopulateStagePack(const StageSlot& slot, int stageIndex, bool visible) {
    if (!slot.packContainer) return;
    slot.packContainer->DestroyChildren();
    GoodType packType = GoodType::CollectionPack1;
    const bool shown =
        visible && _skyRaceManager->TryGetStagePackGoodType(stageIndex, packType) &&
        GoodPrefabManagerSO::AddGoodIcon(*slot.packContainer, ShopGood{packType, 1, 0}, PackIconSize, false, true);
    slot.packContainer->SetActive(shown);
    if (slot.trophy) slot.trophy->color = slot.trophy->color.WithAlpha(shown ? TrophyBehindPackAlpha : 1.0f);
}

void SkyRacePopup::ShowLocked() {
    startButtonRoot->SetActive(false);
    cooldownRoot->SetActive(false);
    if (startGoodContainer) startGoodContainer->SetActive(false);
    lockedInfoText->node.SetActive(true);
    lockedInfoText->SetText("You completed all the stages!");
}

void SkyRacePopup::ShowStartButton() {
    const SkyRaceManager& race = *_skyRaceManager;
    // This is the state in which StartRun leaves the race: a stage chosen, no step won and nothing
    // running. In any other state the button shows but can't be pressed.
    const bool canStart =
        !race.IsRunning() && race.CurrentStageIndex() >= 0 && race.CurrentStepIndex() == -1 && !race.IsOnCooldown();
    cooldownRoot->SetActive(false);
    startButtonRoot->SetActive(true);
    startButton->interactable = canStart;
    if (!startGoodContainer) return;
    const bool showsGood = canStart && race.WillRunGrantStartReward();
    startGoodContainer->SetActive(showsGood);
    if (showsGood) PopulateStartGoodContainer();
}

void SkyRacePopup::RefreshStartArea() {
    if (_skyRaceManager->IsLockedAfterFullSuccess()) return ShowLocked();
    if (_skyRaceManager->IsOnCooldown()) {
        startButtonRoot->SetActive(false);
        cooldownRoot->SetActive(true);
        cooldownText->SetText(SkyRaceUtils::FormatRemaining(_skyRaceManager->CooldownRemaining()));
        return;
    }
    ShowStartButton();
}

void SkyRacePopup::HandleCountdownTick(TimeSpan remaining, bool isCooldown) {
    if (_skyRaceManager && !_skyRaceManager->ShouldShowSystem()) return Close();
    if (!_skyRaceManager) return;
    upperTimeText->SetText(SkyRaceUtils::FormatRemaining(remaining));
    // The lock is tested before the cooldown, here as in RefreshStartArea, so a race won whole
    // shows its message and not a countdown.
    if (_skyRaceManager->IsLockedAfterFullSuccess()) return ShowLocked();
    if (isCooldown) {
        startButtonRoot->SetActive(false);
        cooldownRoot->SetActive(true);
        if (startGoodContainer) startGoodContainer->SetActive(false);
        cooldownText->SetText(SkyRaceUtils::FormatRemaining(remaining));
        return;
    }
    cooldownRoot->SetActive(false);
    // Handles a cooldown that ends while the popup is open after a full win, which left the index
    // at -1. StartRun can then set stage 0, and the texts that depend on the stage are redrawn. A
    // race that still has a stage skips this.
    if (!_skyRaceManager->IsRunning() && _skyRaceManager->CurrentStageIndex() < 0 && !_skyRaceManager->IsOnCooldown()) {
        _skyRaceManager->StartRun();
        RefreshStages();
        UpdatePrizeTextForNextStage();
        UpdateStageInfoText();
    }
    ShowStartButton();
}

void SkyRacePopup::UpdatePrizeTextForNextStage() {
    if (!prizeText || !_skyRaceManager) return;
    int reward = 0;
    // Without a stage, the first one's prize shows. The figure is the whole pool, before any
    // multiplier and before it is split among winners.
    const int stage = std::clamp(_skyRaceManager->CurrentStageIndex(), 0, 2);
    prizeText->SetText(_skyRaceManager->TryGetStageRewardWithoutMultiplier(stage, reward)
                           ? GoodPrefabManagerSO::GroupDigits(reward)
                           : std::string());
}

void SkyRacePopup::UpdateStageInfoText() {
    if (!stageInfoText || !_skyRaceManager) return;
    int steps = 0;
    if (_skyRaceManager->TryGetStageStepCount(std::max(_skyRaceManager->CurrentStageIndex(), 0), steps)) {
        stageInfoText->SetText(
            fmt::format("Beat <color=#F2C50D>{0} levels</color> on your first try to activate the "
                        "Stage Reward. For more rewards, unlock other stages.",
                        steps));
    } else {
        stageInfoText->SetText(
            "Beat levels on your first try to activate the Stage Reward. For more rewards, unlock other stages.");
    }
}

void SkyRacePopup::PopulateStartGoodContainer() {
    if (!startGoodContainer || !_skyRaceManager || !_skyRaceManager->RemoteConfig()) return;
    // Each tick can lead here through ShowStartButton, so the old icon is removed first or the
    // icons would stack up.
    startGoodContainer->DestroyChildren();
    if (!_skyRaceManager->WillRunGrantStartReward()) return;
    const ShopGood* good =
        _skyRaceManager->RemoteConfig()->GetGoodToStartForStage(_skyRaceManager->CurrentStageIndex());
    if (good && good->amount >= 1)
        GoodPrefabManagerSO::AddGoodIcon(*startGoodContainer, *good, StartGoodIconSize, false, true);
}

void SkyRacePopup::StartBtnPressed() {
    if (!_skyRaceManager) return;
    _skyRaceManager->ConfirmStartCurrentStage();
    // Read after the confirmation, which may create the reward, and before the claim, which clears
    // it.
    const bool pending = _skyRaceManager->HasPendingStartReward();
    AudioManager::Instance()->PlaySound(SoundName::ButtonTap);
    Close();
    if (pending) return ShowStartRewardThenMatchMaking();
    OpenMatchMaking();
}

void SkyRacePopup::ShowStartRewardThenMatchMaking() {
    if (_skyRaceManager && _skyRaceManager->HasPendingStartReward()) {
        const ShopGood* pending = _skyRaceManager->PendingStartRewardGood();
        // The good is copied because the claim below resets the stored one, after which the
        // pointer must not be used.
        const std::optional<ShopGood> good = pending ? std::optional<ShopGood>(*pending) : std::nullopt;
        _skyRaceManager->ClaimPendingStartRewardNow();
        if (good && good->amount > 0) {
            // The reward is already claimed here, so the grant doesn't depend on the tap. Match
            // making opens from the callback.
            RaceGoods::ShowGranted({*good}, "Dozeru Riva", "Tap to Claim", [this] { OpenMatchMaking(); });
            return;
        }
    } else if (_skyRaceManager) {
        // With nothing pending, this call returns at once and match making follows directly.
        _skyRaceManager->ClaimPendingStartRewardNow();
    }
    OpenMatchMaking();
}

void SkyRacePopup::OpenMatchMaking() {
    if (matchMakingUI) matchMakingUI->Open();
}

}  // namespace vintral
