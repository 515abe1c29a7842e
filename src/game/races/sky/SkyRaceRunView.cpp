/*
 * Shows the race's path on screen, sets up its layout and texts at each opening, and tells other
 * screens when it opens and closes. Data comes from SkyRaceManager. While a pending advance is
 * replayed, a set of _ui fields stands in for the manager's values, so the view can show the stage
 * the player came from. HardRefreshFromManager is the centre: it refreshes the manager, chooses
 * between those two sources, then rebuilds layout, icons, collapsed platforms and texts in that
 * order. Open must set the override before that refresh, and Close drops it again. The view also
 * holds back the home screen's coins and the board's presses while it is up.
 */
#include "game/races/sky/SkyRaceRunView.h"

#include <cmath>
#include <limits>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/board/grid/TouchManager.h"
#include "game/economy/goods/GoodPrefabManagerSO.h"
#include "game/foundation/sound/AudioManager.h"
#include "game/foundation/sound/HapticManager.h"
#include "game/menus/MainMenuPlaces.h"
#include "game/races/common/RaceInfoPanel.h"
#include "game/races/sky/SkyRaceAvatarIcon.h"
#include "game/races/sky/SkyRaceButtons.h"
#include "game/races/sky/SkyRaceManager.h"
#include "game/races/sky/SkyRaceStepAnchor.h"

namespace vintral {
namespace {

// Written into both applied fields to make the next ApplyLayoutIfNeeded run even for an unchanged
// stage and step count. It differs from -1, which stands for no current stage.
constexpr int NoLayout = -999;
// In seconds of real time, since the delayed call runs unscaled.
constexpr float UnseenRewardDelay = 1;
constexpr float PackIconSize = 130;
/// How long the home screen's coins wait for the view to open, in real seconds.
constexpr float RunViewOpenTimeout = 3;

void PlaySoftHaptic() {
    if (const Ref<HapticManager> haptics = HapticManager::Instance()) haptics->PlaySoft();
}

/// Both coordinates zero, within what a float can tell apart from it.
bool IsZero(Vec2 v) {
    // For a nonzero c the relative part is a millionth of c and so never exceeds it; only the tiny
    // absolute bound, about 9.4e-38, can decide. A coordinate of 0.001 is therefore not zero,
    // while 0 itself passes.
    const auto zero = [](float c) {
        return std::abs(c) < std::max(1e-6f * std::abs(c), 8 * std::numeric_limits<float>::min());
    };
    return zero(v.x) && zero(v.y);
}

void SetShown(const Ref<Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

}  // namespace

void SkyRaceRunView::OnCreate() {
    // Records where the scene placed each platform, before any layout moves it. A null point still
    // gets an empty entry, so the indices keep matching stepPoints.
    _stepOriginalPos.clear();
    for (const Ref<ui::RectTransform>& point : stepPoints) {
        _stepOriginalPos.push_back(point ? std::optional<Vec2>(point->Anchored()) : std::nullopt);
    }
    if (startSpawnArea) _startSpawnOriginalPos = startSpawnArea->Anchored();
    HomeCoinsHeldBack.Join("SkyRaceManager", *this,
                           [this](const std::function<void()>& release) { return HoldHomeCoins(release); });
}

void SkyRaceRunView::OnStart() {
    // Listeners already on the button are dropped first, so one press closes the view once.
    closeBtn->onClick.Clear();
    closeBtn->onClick.Subscribe(this, &SkyRaceRunView::Close);
    infoBtn->onClick.Clear();
    infoBtn->onClick.Subscribe(this, &SkyRaceRunView::InfoBtnPressed);
    TakeManager();
    SkyRaceManager::OnRunStarted.Subscribe(this, &SkyRaceRunView::HandleRunStarted);
    SkyRaceManager::OnStageCompleted.Subscribe(this, &SkyRaceRunView::HandleStageCompleted);
    SkyRaceMainButtonController::OnCountdownTick.Subscribe(this, &SkyRaceRunView::HandleCountdownTick);
}

void SkyRaceRunView::OnDestroy() {
    _pendingRewardTween.Kill();
    _rewardFlow.Stop();
    // A scene that goes while the view shows takes the view with it; nothing waits for a close that cannot come.
    if (_isOpen) IsOpen = false;
    HoldBoard(false);
}

bool SkyRaceRunView::HoldHomeCoins(const std::function<void()>& release) {
    // After a won level the coins fly into the bar once the race has shown what the level did to it.
    const Ref<SkyRaceManager> race = SkyRaceManager::Instance();
    // The coins wait if the view is already up, or if the race is visible and either has a result
    // to replay or is still running, as the view can then be expected to open.
    const bool holds =
        *IsOpen || (race && race->ShouldShowSystem() && (SkyRaceManager::Pending->active || race->IsRunning()));
    if (!holds) return false;
    _releaseHomeCoins = release;
    _homeCoinsTimeout.Kill();
    // Only a view that is not open yet needs a time limit. Once it is open, Open has stopped the
    // timer and Close hands the coins over.
    if (!*IsOpen) {
        _homeCoinsTimeout = tween::DelayedCall(*this, RunViewOpenTimeout, [this] { ReleaseHomeCoins(); }).Unscaled();
    }
    return true;
}

void SkyRaceRunView::ReleaseHomeCoins() {
    _homeCoinsTimeout.Kill();
    // The stored callback is emptied before it is called, so the timeout and a later Close cannot
    // both run it, and a callback that leads back here finds nothing left to do.
    if (const std::function<void()> release = std::exchange(_releaseHomeCoins, {})) release();
}

void SkyRaceRunView::HoldBoard(bool hold) {
    // Opened over a level, the view keeps presses off the board, which reads them itself.
    const Ref<TouchManager> touch = TouchManager::Instance();
    // The board is stopped only if it was taking presses, and _boardHeld remembers that this view
    // did it. A board that something else had already stopped is therefore not switched on when
    // the view closes.
    if (hold && touch && touch->TakesPresses()) {
        touch->SetShouldUpdateWork(false);
        _boardHeld = true;
    } else if (!hold && std::exchange(_boardHeld, false) && touch) {
        // The flag is cleared even when the touch manager is gone by now, because the exchange is
        // evaluated before the check on touch.
        touch->SetShouldUpdateWork(true);
    }
}

bool SkyRaceRunView::TakeManager() {
    // The instance may not exist yet when the view starts, so callers try again here until one is
    // found, and it is kept from then on.
    if (!_mgr) _mgr = SkyRaceManager::Instance();
    return static_cast<bool>(_mgr);
}

void SkyRaceRunView::Open() {
    ForceCloseRewardPanel();
    TakeManager();
    SetFailMode(SkyRaceManager::Pending->active && SkyRaceManager::Pending->isFail);
    root->SetActive(true);
    // Must be set before the refresh below, because RefreshStageAndStepTextsImmediate does nothing
    // while the view counts as closed.
    _isOpen = true;
    IsOpen = true;
    // The view made it in time, so the coins now wait for Close instead of the timeout.
    _homeCoinsTimeout.Kill();
    HoldBoard(true);
    OnOpened.Raise();
    HideRunTap();
    SetCloseAvailability(true);
    if (SkyRaceManager::Pending->active) {
        // Has to come before the refresh, which lays out the old stage only if the override is
        // already active.
        SetUiOverrideFromPending();
        HardRefreshFromManager(true, true);
        BootstrapTimeOnce();
        PlayPendingAdvanceIfAny();
        return;
    }
    HardRefreshFromManager(true, true);
    BootstrapTimeOnce();
    // Reached only without a pending advance, so an unseen reward does not appear over a replay.
    // Killing the earlier call keeps a quick reopening from asking twice.
    _pendingRewardTween.Kill();
    _pendingRewardTween = tween::DelayedCall(*this, UnseenRewardDelay, [this] { ShowUnseenRewardIfAny(); }).Unscaled();
}

void SkyRaceRunView::ShowUnseenRewardIfAny() {
    _pendingRewardTween = {};
    int amount = 0;
    if (_mgr && _mgr->TryConsumeUnseenReward(amount) && amount > 0) ShowRewardPanel(amount);
}

void SkyRaceRunView::Close() {
    ForceCloseRewardPanel();
    root->SetActive(false);
    // A taken share asks for the stage popup once: kept, it would ask again at every later close of this view,
    // after the next stage has started, and the popup would come at a landing after a lost stage or a locked day.
    if (std::exchange(_isDoubleRewardAccepted, false) && _mgr && !_mgr->IsLockedAfterFullSuccess()) {
        SkyRaceManager::SchedulePopupForNextLanding(SkyRaceManager::ForcePopupReason::AfterDoubleReward);
    }
    PlaySoftHaptic();
    AudioManager::Instance()->PlaySound(SoundName::ButtonTap);
    // Dropped while _isOpen is still true, so that the refresh below writes the manager's own
    // stage, steps and players back into the texts.
    _uiOverrideActive = false;
    UpdateStageVisualsImmediate();
    RefreshStageAndStepTextsImmediate();
    _isOpen = false;
    // Lowered before OnClosed is raised, so listeners that check IsOpen already see the view as
    // closed. The coins are released after those listeners have run.
    IsOpen = false;
    HoldBoard(false);
    OnClosed.Raise();
    ReleaseHomeCoins();
}

void SkyRaceRunView::InfoBtnPressed() {
    PlaySoftHaptic();
    AudioManager::Instance()->PlaySound(SoundName::ButtonTap);
    if (skyraceInfoPanel) skyraceInfoPanel->Open();
}

// Copies the pending advance into the values shown during the replay. With 7 steps and target
// index 2, the ordinal is 3, shown as "3/7", and the pretended step is 1: the start and platform 0
// are gone, while platform 1, which the player is about to leave, still stands. With target 0 the
// pretended step is -1 and nothing has collapsed.
void SkyRaceRunView::SetUiOverrideFromPending() {
    const SkyRacePendingAdvance& pending = *SkyRaceManager::Pending;
    if (!pending.active) return;
    _uiOverrideActive = true;
    _uiStageIndex = pending.fromStageIndex;
    // The upper bound is kept at 0 or more, so a stage with no steps still gives clamp a valid
    // range.
    _uiStepOrdinal = std::clamp(pending.targetStepIndex, 0, std::max(0, pending.fromStageSteps - 1)) + 1;
    _uiTotalSteps = std::max(0, pending.fromStageSteps);
    _uiPlayersNow = std::max(1, pending.fromDisplay);
    _collapsePretendStepIndex = pending.targetStepIndex - 1;
}

// Rebuilds the whole view from scratch. With respectPending, an override survives as long as an
// advance is pending; otherwise the manager's values take over.
void SkyRaceRunView::HardRefreshFromManager(bool forceRespawnIcons, bool respectPending) {
    if (!TakeManager()) return;
    _mgr->RefreshNowFromUI();
    if (!(respectPending && SkyRaceManager::Pending->active)) _uiOverrideActive = false;
    // Forgetting the applied layout forces it to be laid out again, which also shows platforms
    // that an earlier collapse had hidden.
    _appliedStageIndex = NoLayout;
    _appliedStepCount = NoLayout;
    _activeStepPoints.clear();
    _activeJumpPoints.clear();
    // Running animations on these texts are stopped first, or they could go on changing what the
    // refresh writes.
    if (playersText) tween::Kill(playersText->node);
    if (stepText) tween::Kill(stepText->node);
    _playersCount.Kill();
    _stepPunch.Kill();
    if (_uiOverrideActive) {
        ApplyLayoutForStage(_uiStageIndex, _uiTotalSteps);
    } else {
        ApplyLayoutIfNeeded();
    }
    if (forceRespawnIcons) {
        DestroyAllIcons();
        _spawnedThisRun = false;
    }
    EnsureAgentsForCurrentState();
    const int stage = _uiOverrideActive ? _uiStageIndex : _mgr->CurrentStageIndex();
    const int total = _uiOverrideActive ? _uiTotalSteps : _mgr->CurrentStageSteps();
    if (stage >= 0 && total > 0) RefreshDoubleIconsForActivePoints(stage, total);
    UpdateStageVisualsImmediate();
    RefreshStageAndStepTextsImmediate();
}

void SkyRaceRunView::ApplyLayoutIfNeeded() {
    if (!_mgr) return;
    const int stage = _mgr->CurrentStageIndex();
    const int steps = _mgr->CurrentStageSteps();
    // With no current stage, or with the same stage and step count as last time, the platforms are
    // left as they are.
    if (stage < 0 || (stage == _appliedStageIndex && steps == _appliedStepCount)) return;
    ApplyLayout(stage, steps, false);
}

void SkyRaceRunView::ApplyLayoutForStage(int stageIdx, int stepCount) {
    ApplyLayout(stageIdx, stepCount, true);
}

// Places the platforms for a step count and fills the two active lists that the rest of the view
// indexes by step. The custom form serves the replayed stage, which need not be the manager's
// current one.
void SkyRaceRunView::ApplyLayout(int stageIdx, int stepCount, bool custom) {
    _activeStepPoints.clear();
    _activeJumpPoints.clear();
    const auto hideAll = [this] {
        for (const Ref<ui::RectTransform>& point : stepPoints) {
            if (point) point->node.SetActive(false);
        }
    };
    const SkyRaceStepLayout::Layout* layout = nullptr;
    if (!skyRaceStepLayout.TryGet(stepCount, layout)) {
        if (custom) {
            Log::Error("[SkyRaceRunView] (Custom) Layout not found for stepCount={}. Disabling all.", stepCount);
        } else {
            Log::Error("[SkyRaceRunView] Layout not found for stepCount={}. Disabling all.", stepCount);
        }
        hideAll();
        // The custom form stops here with empty lists and leaves texts and collapse alone; the
        // other form goes on to refresh them below.
        if (custom) {
            _appliedStageIndex = stageIdx;
            _appliedStepCount = stepCount;
            return;
        }
    } else {
        // A stage has one platform fewer than it has steps: 7 steps need 6 active entries, with
        // MaxSteps as the ceiling.
        const int expected = std::max(0, std::min(stepCount - 1, SkyRaceStepLayout::MaxSteps));
        int label = 1;
        const int count = std::min(static_cast<int>(stepPoints.size()), SkyRaceStepLayout::MaxSteps);
        for (int i = 0; i < count; ++i) {
            const SkyRaceStepLayout::StepEntry& entry = layout->steps[static_cast<size_t>(i)];
            ui::RectTransform& point = *stepPoints[static_cast<size_t>(i)];
            point.node.SetActive(entry.active);
            if (entry.active) {
                // A zero position in the layout means that none is given. The platform then keeps
                // its x and returns to the height recorded in OnCreate.
                if (!IsZero(entry.anchored)) {
                    point.SetAnchored(entry.anchored);
                } else if (const std::optional<Vec2>& placed = _stepOriginalPos.at(static_cast<size_t>(i))) {
                    point.SetAnchored({point.Anchored().x, placed->y});
                }
            }
            if (HasIndex(stepLabels, i) && stepLabels[static_cast<size_t>(i)]) {
                ui::Text& text = *stepLabels[static_cast<size_t>(i)];
                text.node.SetActive(entry.active);
                // Labels count active platforms only, so active entries at 0, 2 and 3 read 1, 2
                // and 3.
                if (entry.active) text.SetText(std::to_string(label++));
            }
            if (!entry.active) continue;
            _activeStepPoints.push_back(point);
            const bool hasJump = HasIndex(jumpPoints, i) && jumpPoints[static_cast<size_t>(i)];
            // A platform without a jump point of its own serves as one, which keeps both active
            // lists the same length and index for index in step.
            _activeJumpPoints.push_back(hasJump ? jumpPoints[static_cast<size_t>(i)] : Ref<ui::RectTransform>(point));
        }
        // A layout with the wrong number of platforms is not shown in part. With the lists
        // emptied, GetContainerForStep falls back to the start area.
        if (static_cast<int>(_activeStepPoints.size()) != expected) {
            const std::string why =
                fmt::format("expected {} active step(s) but got {}. Disabling all step points for safety.", expected,
                            _activeStepPoints.size());
            if (custom) {
                Log::Error("[SkyRaceRunView] (Custom) Layout mismatch for stepCount={}: {}", stepCount, why);
            } else {
                Log::Error("[SkyRaceRunView] Layout mismatch for stepCount={}: {}", stepCount, why);
            }
            hideAll();
            _activeStepPoints.clear();
            _activeJumpPoints.clear();
        }
    }
    _appliedStageIndex = stageIdx;
    _appliedStepCount = stepCount;
    RefreshStageAndStepTextsImmediate();
    RefreshDoubleIconsForActivePoints(stageIdx, stepCount);
    // Runs after the lists are filled, since the collapse is limited by their length, and after
    // the loop above, which would otherwise show the collapsed platforms again.
    RecomputeCollapseFromGame();
    ApplyCollapsedVisuals();
}

// A negative step means the start area. An index past the end gives the last jump point: with 6 of
// them, step 6 yields index 5.
Ref<ui::RectTransform> SkyRaceRunView::GetContainerForStep(int stepIndex) const {
    if (stepIndex < 0 || _activeJumpPoints.empty()) return startSpawnArea;
    return _activeJumpPoints[static_cast<size_t>(std::min(stepIndex, Count(_activeJumpPoints) - 1))];
}

void SkyRaceRunView::RefreshDoubleIconsForActivePoints(int stageIdx, int totalSteps) {
    // Every jump point is switched off first, including those outside the present layout, so no
    // icon remains from an earlier stage.
    for (const Ref<ui::RectTransform>& point : jumpPoints) {
        if (const Ref<SkyRaceStepAnchor> anchor = point ? point->node.Get<SkyRaceStepAnchor>() : nullptr) {
            anchor->SetDoubleIcon(false);
        }
    }
    if (_activeJumpPoints.empty() || !_mgr || !_mgr->RemoteConfig()) return;
    for (int i = 0; i < Count(_activeJumpPoints); ++i) {
        const Ref<ui::RectTransform>& point = _activeJumpPoints[static_cast<size_t>(i)];
        const Ref<SkyRaceStepAnchor> anchor = point ? point->node.Get<SkyRaceStepAnchor>() : nullptr;
        if (!anchor) continue;
        // A flagged step shows its icon only on a platform and only after the last step whose
        // offer was resolved. With 7 steps and offers resolved up to step 2, only indices 3 to 5
        // qualify.
        anchor->SetDoubleIcon(_mgr->IsDoubleRewardStep(stageIdx, i) && i <= std::max(0, totalSteps - 2) &&
                              i > _mgr->DoubleOfferResolvedUpToStep());
    }
}

// Works out which platforms lie behind the player. The pretended step comes first, then the
// override, then the manager's step. For step 2 the start and platforms 0 and 1 are collapsed, and
// platform 2 stays.
void SkyRaceRunView::RecomputeCollapseFromGame() {
    _collapsedStepIndices.clear();
    _startCollapsed = false;
    const int n = Count(_activeStepPoints);
    int s = 0;
    if (_collapsePretendStepIndex) {
        // The lower bound of -1 means the player is still at the start, and it also keeps the
        // range valid when there are no platforms.
        s = std::clamp(*_collapsePretendStepIndex, -1, n - 1);
    } else if (_uiOverrideActive) {
        s = std::clamp(_uiStepOrdinal - 1, -1, n - 1);
    } else if (_mgr) {
        s = _mgr->CurrentStepIndex();
    } else {
        return;
    }
    if (s < 0) return;
    _startCollapsed = true;
    // The manager's step is not clamped above, so the loop is limited to the platforms there are.
    for (int i = 0; i < std::min(s, n); ++i) _collapsedStepIndices.insert(i);
}

// Only hides. ApplyLayout shows the platforms again, and HandleRunStarted brings back the start
// area.
void SkyRaceRunView::ApplyCollapsedVisuals() {
    if (_startCollapsed && startSpawnArea) startSpawnArea->node.SetActive(false);
    for (const int i : _collapsedStepIndices) {
        if (HasIndex(_activeStepPoints, i)) _activeStepPoints[static_cast<size_t>(i)]->node.SetActive(false);
    }
}

void SkyRaceRunView::UpdateStageVisualsImmediate() {
    const int stage = _uiOverrideActive ? _uiStageIndex : (_mgr ? _mgr->CurrentStageIndex() : -1);
    ApplyStageVisuals(stage);
}

// The current stage's picture is shown with those still to come behind it: stage 0 has two behind,
// stage 1 has one, and the last has none. A negative index clears pictures, reward and pack.
void SkyRaceRunView::ApplyStageVisuals(int stageIdx) {
    const auto show = [](const Ref<ui::Image>& image, const Sprite* sprite) {
        if (!image) return;
        image->node.SetActive(sprite != nullptr);
        if (sprite) image->sprite = *sprite;
    };
    if (stageIdx < 0) {
        if (currentStageImage) currentStageImage->node.SetActive(false);
        show(backStage1, nullptr);
        show(backStage2, nullptr);
        if (stageRewardText) stageRewardText->SetText({});
    } else {
        const Sprite& current = stageIdx == 0 ? stage1Sprite : stageIdx == 1 ? stage2Sprite : stage3Sprite;
        show(currentStageImage, &current);
        show(backStage1, stageIdx == 0 ? &stage2Sprite : stageIdx == 1 ? &stage3Sprite : nullptr);
        show(backStage2, stageIdx == 0 ? &stage3Sprite : nullptr);
        int reward = 0;
        if (stageRewardText) {
            stageRewardText->SetText(_mgr && _mgr->TryGetStageReward(stageIdx, reward)
                                         ? GoodPrefabManagerSO::GroupDigits(reward)
                                         : std::string());
        }
    }
    PopulateStagePack(stageIdx);
}

void SkyRaceRunView::PopulateStagePack(int stageIdx) {
    if (!stagePackContainer) return;
    // This runs at every refresh of the texts, so the old icon goes first or the icons would pile
    // up.
    stagePackContainer->DestroyChildren();
    GoodType packType = GoodType::CollectionPack1;
    // The icon is created by the last condition, so the container is shown only if there is a
    // stage, it has a pack and the icon could be added.
    const bool shown =
        stageIdx >= 0 && _mgr && _mgr->TryGetStagePackGoodType(stageIdx, packType) &&
        GoodPrefabManagerSO::AddGoodIcon(*stagePackContainer, ShopGood{packType, 1, 0}, PackIconSize, false, true);
    stagePackContainer->SetActive(shown);
}

void SkyRaceRunView::RefreshStageAndStepTextsImmediate() {
    if (!_mgr || !_isOpen) return;
    const auto stageWords = [](int stage) { return stage < 0 ? std::string() : fmt::format("Stage {0}", stage + 1); };
    const auto stepWords = [](int won, int total) {
        return total < 1 ? std::string() : fmt::format("{0}/{1}", won, total);
    };
    if (_uiOverrideActive) {
        if (stageText) stageText->SetText(stageWords(_uiStageIndex));
        if (stepText) stepText->SetText(stepWords(std::max(0, _uiStepOrdinal), _uiTotalSteps));
        if (playersText) playersText->SetText(fmt::format("{0}/100", _uiPlayersNow));
    } else {
        const int steps = _mgr->CurrentStageSteps();
        // The step index counts from 0 and is -1 before the first win. Index 2 of 7 gives 3 won,
        // and -1 gives 0.
        const int won = std::max(std::clamp(_mgr->CurrentStepIndex(), -1, std::max(0, steps - 1)) + 1, 0);
        if (stageText) stageText->SetText(stageWords(_mgr->CurrentStageIndex()));
        if (stepText) stepText->SetText(stepWords(won, steps));
        if (playersText) playersText->SetText(fmt::format("{0}/100", GetRealDisplayCount()));
    }
    UpdateStageVisualsImmediate();
}

void SkyRaceRunView::HandleCountdownTick(TimeSpan remaining, bool isCooldown) {
    // In fail mode the header is hidden, so the tick only prompts the fail panel, which asks the
    // manager for the time itself.
    if (_isFailUiMode) return UpdateFailPanelTime();
    if (!timeText) return;
    const bool shows = !isCooldown && _mgr && _mgr->ShouldShowSystem();
    timeText->SetText(shows ? SkyRaceUtils::FormatRemaining(remaining) : std::string());
}

// Fills in the time at opening instead of leaving the text as it was until the next tick.
void SkyRaceRunView::BootstrapTimeOnce() {
    TakeManager();
    if (_isFailUiMode) return UpdateFailPanelTime();
    TimeSpan remaining;
    if (!_mgr || !_mgr->TryGetCurrentCycleRemaining(remaining)) remaining = TimeSpan();
    HandleCountdownTick(remaining, false);
}

void SkyRaceRunView::UpdateFailPanelTime() {
    if (!failTimerText) return;
    TimeSpan remaining;
    failTimerText->SetText(_mgr && _mgr->TryGetCurrentCycleRemaining(remaining)
                               ? SkyRaceUtils::FormatRemaining(remaining)
                               : std::string());
}

void SkyRaceRunView::SetFailMode(bool on) {
    _isFailUiMode = on;
    SetShown(headerPanel, !on);
    SetShown(failPanel, on);
    if (on) UpdateFailPanelTime();
}

// The button is either hidden altogether or left visible but not pressable, depending on
// hideCloseUntilReward.
void SkyRaceRunView::SetCloseAvailability(bool enabled) {
    if (hideCloseUntilReward) {
        closeBtn->node.SetActive(enabled);
    } else {
        closeBtn->interactable = enabled;
    }
}

void SkyRaceRunView::ShowRunTap() {
    // Once shown, further calls do nothing until HideRunTap, so the text does not start growing
    // again.
    if (!runTapToContinueText || !runTapToContinueBtn || _isShownTap2Continue) return;
    Node& text = runTapToContinueText->node;
    text.SetActive(true);
    text.SetLocalScale(0);
    tween::Scale(text, 1, runTapScaleDuration).Eased(Ease::OutBack);
    runTapToContinueBtn->node.SetActive(true);
    runTapToContinueBtn->interactable = true;
    // Removing the handler before adding it leaves exactly one, so a tap closes the view once.
    runTapToContinueBtn->onClick.Unsubscribe(this, &SkyRaceRunView::OnRunTapContinue);
    runTapToContinueBtn->onClick.Subscribe(this, &SkyRaceRunView::OnRunTapContinue);
    _isShownTap2Continue = true;
}

void SkyRaceRunView::HideRunTap() {
    if (runTapToContinueText) {
        // The growing animation is stopped before the scale is set to zero, or it would make the
        // text large again.
        tween::Kill(runTapToContinueText->node);
        runTapToContinueText->node.SetActive(false);
        runTapToContinueText->node.SetLocalScale(0);
    }
    if (runTapToContinueBtn) {
        runTapToContinueBtn->onClick.Unsubscribe(this, &SkyRaceRunView::OnRunTapContinue);
        runTapToContinueBtn->node.SetActive(false);
        runTapToContinueBtn->interactable = false;
    }
    _isShownTap2Continue = false;
}

void SkyRaceRunView::OnRunTapContinue() {
    HideRunTap();
    Close();
}

// Undoes what the last run did to the path, then rebuilds it from the manager's state.
void SkyRaceRunView::HandleRunStarted() {
    _collapsedStepIndices.clear();
    _startCollapsed = false;
    // A pretended step left from a replay would take precedence over the manager's step, and the
    // new run would begin with platforms already gone.
    _collapsePretendStepIndex.reset();
    if (startSpawnArea) {
        startSpawnArea->SetAnchored(_startSpawnOriginalPos);
        startSpawnArea->node.SetActive(true);
    }
    for (size_t i = 0; i < stepPoints.size(); ++i) {
        if (!stepPoints[i]) continue;
        // ApplyLayout restores only the height where an entry gives no position, so x has to be
        // put back here.
        if (i < _stepOriginalPos.size() && _stepOriginalPos[i]) stepPoints[i]->SetAnchored(*_stepOriginalPos[i]);
        stepPoints[i]->node.SetActive(true);
    }
    _appliedStageIndex = NoLayout;
    _appliedStepCount = NoLayout;
    _activeStepPoints.clear();
    _activeJumpPoints.clear();
    _spawnedThisRun = false;
    // A pending advance is not respected here, so the override is dropped and the new run's own
    // stage is shown.
    HardRefreshFromManager(true, false);
}

// Marks the layout as out of date without redrawing. The platforms on screen and the active lists
// stay until the next refresh, which then lays out the stage anew.
void SkyRaceRunView::HandleStageCompleted(int /*stageIndex*/, int /*payout*/, int /*totalWinners*/) {
    _appliedStageIndex = NoLayout;
    _appliedStepCount = NoLayout;
    _collapsedStepIndices.clear();
    _startCollapsed = false;
}

}  // namespace vintral
