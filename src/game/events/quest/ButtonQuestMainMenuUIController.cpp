/*
 * Keeps the quest's home-screen widget in step with ButtonQuestManager: its events decide whether
 * the node shows, what the header reads and whether the countdown runs. OnStart takes a manager
 * that is ready, or hides the node until one reports itself; TakeManager then subscribes once to
 * the state and cycle events. _isUIActive gates most of the work, while _isHomeOpen remembers a
 * home screen that opened too early for the widget to slide in. A recorded win is held in
 * PendingAnimationForUI until the landing starts its replay, which moves the root under another
 * parent, so an end to the replay has to put the root back.
 */
#include "game/events/quest/ButtonQuestMainMenuUIController.h"

#include "game/boosters/timed/DoubleRewardManager.h"
#include "game/collection/CollectionManager.h"
#include "game/economy/rewards/RewardUIManager.h"
#include "game/events/quest/ButtonQuestCardView.h"
#include "game/events/quest/ButtonQuestRewardUI.h"
#include "game/events/quest/ButtonQuestView.h"
#include "game/foundation/slots/Orders.h"
#include "game/foundation/sound/AudioManager.h"
#include "game/foundation/sound/HapticManager.h"
#include "game/foundation/time/TimeDisplayFormatter.h"
#include "game/landing/LandingFrames.h"
#include "game/landing/MainMenuLandingContext.h"
#include "game/menus/MainMenuPlaces.h"
#include "game/menus/tutorial/ButtonQuestTutorialMask.h"

namespace vintral {
namespace {

// Out of sight above the screen's top edge.
constexpr float ClosedY = 272;
constexpr float OpenSeconds = 1;
constexpr float CloseSeconds = 0.5f;

// The countdown wakes rarely while the end is far.
constexpr float LongWaitSeconds = 60;
constexpr float MediumWaitSeconds = 30;
constexpr float ShortWaitSeconds = 1;

// The tour of the cards: a pause on each side of the scroll, which takes this long for each card.
constexpr float IntroPauseSeconds = 0.25f;
constexpr float ScrollSecondsPerCard = 0.125f;

}  // namespace

// The unit shown sets the pace: 1d 4h left sleeps 60 seconds, 3h 12m sleeps 30, and 59m 40s sleeps
// one, since seconds are then on display. A wait can run past a boundary: at 1h 0m 10s the next
// write comes 30 seconds later, at 59m 40s.
float ButtonQuestMainMenuUIController::CountdownWait(TimeSpan remaining) {
    if (remaining.TotalDays() >= 1) return LongWaitSeconds;
    if (remaining.TotalHours() >= 1) return MediumWaitSeconds;
    return ShortWaitSeconds;
}

void ButtonQuestMainMenuUIController::OnCreate() {
    // The flag is read when the question is asked, so the answer follows later changes in
    // visibility.
    HomeShowsButtonQuest.Join("ButtonQuestMainMenuUIController", *this, [this] { return _isUIActive; });
    MainMenuOpening.Join("ButtonQuestMainMenuUIController.Open", *this, [this] { Open(); });
    MainMenuClosing.Join("ButtonQuestMainMenuUIController.Close", *this, [this] { Close(); });
    LandingContextParts.Join("ButtonQuestManager", *this,
                             [this](MainMenuLandingContext& context, MainMenu&) { context.ButtonQuest = this; });
    DoubleRewardManager::OnStarted.Subscribe(this, [this](TimeSpan left) { RefreshDoubleRewardTag(left); });
    DoubleRewardManager::OnTick.Subscribe(this, [this](TimeSpan left) { RefreshDoubleRewardTag(left); });
    // The end is passed on as a zero time left, which RefreshDoubleRewardTag treats as nothing to
    // show.
    DoubleRewardManager::OnEnded.Subscribe(this, [this] { RefreshDoubleRewardTag(TimeSpan()); });
}

void ButtonQuestMainMenuUIController::OnStart() {
    const Ref<ButtonQuestManager> manager = ButtonQuestManager::Instance();
    if (manager && manager->IsInitialized) return TakeManager();
    _isUIActive = false;
    node.SetActive(false);
    ButtonQuestManager::OnManagerInitialized.Subscribe(this, &ButtonQuestMainMenuUIController::TakeManager);
}

// The quest, collection and double reward events are static and outlive this component, so a
// subscription left behind would call into a destroyed object. Some of these may never have been
// made, such as the collection's, and are dropped all the same.
void ButtonQuestMainMenuUIController::OnDestroy() {
    ButtonQuestManager::OnManagerInitialized.Unsubscribe(this);
    ButtonQuestManager::OnStateChanged.Unsubscribe(this);
    ButtonQuestManager::OnCycleStarted.Unsubscribe(this);
    CollectionSystem::CollectionManager::OnInitialized.Unsubscribe(this);
    DoubleRewardManager::OnStarted.Unsubscribe(this);
    DoubleRewardManager::OnTick.Unsubscribe(this);
    DoubleRewardManager::OnEnded.Unsubscribe(this);
    StopTimerLoop();
}

void ButtonQuestMainMenuUIController::TakeManager() {
    ButtonQuestManager::OnManagerInitialized.Unsubscribe(this);
    // The exchange returns the old value, so a second call leaves here before it can subscribe
    // twice or set the widget up again.
    if (std::exchange(_hasManager, true)) return;
    ButtonQuestManager::OnStateChanged.Subscribe(this, &ButtonQuestMainMenuUIController::OnStateChanged);
    ButtonQuestManager::OnCycleStarted.Subscribe(this, &ButtonQuestMainMenuUIController::OnCycleStarted);
    // InitUI has to come first, because the timer's start depends on the _isUIActive that it works
    // out.
    InitUI();
    StartOrStopTimerLoop();
}

void ButtonQuestMainMenuUIController::InitUI() {
    const Ref<ButtonQuestManager> manager = ButtonQuestManager::Instance();
    _isUIActive = manager && manager->ShouldShowSystem();
    node.SetActive(_isUIActive);
    if (!_isUIActive) return;
    // The manager can't be null here: _isUIActive is true only when there was one.
    ButtonQuestMultiplierBar::SetMultiplierBarTexts(manager.Get(), multiplierBarTexts);
    // Back from a win the widget shows the quest as it was, until the replay has played what the win did.
    if (const auto& pending = *ButtonQuestManager::PendingAnimationForUI) {
        SetHeaderForPending(pending->previousCardId, pending->previousTokenCount, pending->previousCardTargetTokenCount,
                            pending->previousMultiplier);
    } else {
        RefreshHeader();
    }
    SubscribeToCollectionIfNeeded();
    // The double reward's events tell of changes from now on; the tag's first state has to come
    // from the time that is left already.
    RefreshDoubleRewardTag(DoubleRewardManager::Instance()->Remaining());
    // Makes up for an Open that returned early because the widget wasn't showing yet.
    if (_isHomeOpen) Open();
}

void ButtonQuestMainMenuUIController::RefreshHeader() {
    const Ref<ButtonQuestManager> manager = ButtonQuestManager::Instance();
    if (!manager) return;
    int card = manager->CurrentCardId();
    // An id past the last card falls back to the last one: with 10 cards, an id of 10 becomes 9.
    // If no card is found even so, the target below is 1, which keeps the bar's division valid.
    if (!manager->GetCardById(card) && manager->CardCount() > 0) card = std::min(card, manager->CardCount() - 1);
    const ButtonQuestManager::Card* current = manager->GetCardById(card);
    const int target = current ? std::max(current->targetTokenCount, 1) : 1;
    DrawHeader(card, manager->CurrentTokenCount(), target, manager->CurrentMultiplier(), true);
}

// Draws the numbers from before the win, with the pack bubble not clickable, unlike the live
// header from RefreshHeader.
void ButtonQuestMainMenuUIController::SetHeaderForPending(int cardId, int tokens, int target, int multiplier) {
    DrawHeader(cardId, tokens, target, multiplier, false);
}

void ButtonQuestMainMenuUIController::DrawHeader(int cardId, int tokens, int target, int multiplier,
                                                 bool packBubbleClickable) {
    multiplierText->SetText(fmt::format("x{}", multiplier));
    progressBarText->SetText(fmt::format("{}/{}", tokens, target));
    // The casts keep the fraction, so 30 of 40 fills 0.75 of the bar. Tokens over the target stop
    // at a full bar while the text still reads 50/40, and a target of zero is divided as 1.
    progressBarFillImage->SetValueSilently(std::clamp(float(tokens) / float(std::max(target, 1)), 0.0f, 1.0f));
    // The old icon goes before the card is looked up, so an id without a card leaves the container
    // empty instead of showing the previous reward.
    progressBarRewardContainer->DestroyChildren();
    const Ref<ButtonQuestManager> manager = ButtonQuestManager::Instance();
    const ButtonQuestManager::Card* card = manager ? manager->GetCardById(cardId) : nullptr;
    if (card) AddCardRewardIcon(*progressBarRewardContainer, *card, rewardIconSize, packBubbleClickable, false);
}

void ButtonQuestMainMenuUIController::SubscribeToCollectionIfNeeded() {
    using CollectionSystem::CollectionManager;
    const Ref<CollectionManager> collection = CollectionManager::Instance();
    if (collection && collection->IsInitialized()) return;
    // InitUI can run more than once, and dropping the earlier subscription first keeps it to a
    // single call.
    CollectionManager::OnInitialized.Unsubscribe(this);
    CollectionManager::OnInitialized.Subscribe(this, &ButtonQuestMainMenuUIController::OnCollectionInitialized);
}

void ButtonQuestMainMenuUIController::OnCollectionInitialized() {
    CollectionSystem::CollectionManager::OnInitialized.Unsubscribe(this);
    // A card pack's icon shows as coins until the collection has started.
    if (!_isUIActive || _pendingAnimationRoutine) return;
    // The record stays set until the replay takes it, so a redraw in between must still show the
    // old numbers, or the win would appear before it is played.
    if (const auto& pending = *ButtonQuestManager::PendingAnimationForUI) {
        SetHeaderForPending(pending->previousCardId, pending->previousTokenCount, pending->previousCardTargetTokenCount,
                            pending->previousMultiplier);
    } else {
        RefreshHeader();
    }
}

void ButtonQuestMainMenuUIController::Open() {
    // The home screen may open before the quest has been worked out: the widget then slides in once it shows.
    _isHomeOpen = true;
    if (!_isUIActive) return;
    // Open and Close share one tween, and two of them moving the same position would work against
    // each other.
    _slide.Kill();
    _slide = tween::AnchoredY(rectTransform, openYValue, OpenSeconds).Eased(Ease::InOutBack);
}

void ButtonQuestMainMenuUIController::Close() {
    _isHomeOpen = false;
    RemoveTutorialMask();
    if (!_isUIActive) return;
    _slide.Kill();
    // The clean-up waits for the slide to finish, so the widget stays active and keeps its content
    // during the half second in which it leaves.
    _slide = tween::AnchoredY(rectTransform, ClosedY, CloseSeconds).Eased(Ease::InOutBack).OnComplete([this] {
        PutRootBack();
        StopTimerLoop();
        _pendingAnimationRoutine.Stop();
        // The handle is emptied as well as stopped, because the other methods take a set handle to
        // mean that a replay is running.
        _pendingAnimationRoutine = {};
        HideReplayParts();
        node.SetActive(false);
    });
}

bool ButtonQuestMainMenuUIController::IsViewOpen() const {
    return buttonQuestView && buttonQuestView->IsOpen();
}

// Covers the whole stretch of a win's replay: the record still waiting, the routine playing, the
// quest's own reward screen, and lastly whatever else RewardUIManager has open.
bool ButtonQuestMainMenuUIController::HasPendingLandingAnimationInFlight() const {
    if (*ButtonQuestManager::PendingAnimationForUI || _pendingAnimationRoutine) return true;
    if (buttonQuestRewardUI && buttonQuestRewardUI->node.IsActive()) return true;
    const Ref<RewardUIManager> rewards = RewardUIManager::Instance();
    return rewards && rewards->IsAnyOpen();
}

void ButtonQuestMainMenuUIController::OnStateChanged(CycleState) {
    // ApplyVisibility overwrites the flag, so the old value is kept to tell a widget that has just
    // come back from one that was there all along.
    const bool wasShown = _isUIActive;
    ApplyVisibility();
    // A window that begins after a cooldown, or a wait, brings the widget back as a launch sets it up.
    if (_isUIActive && !wasShown) InitUI();
    StartOrStopTimerLoop();
}

void ButtonQuestMainMenuUIController::OnCycleStarted() {
    // A window that begins as the one before ends, or one that the clock is back in, keeps the state Active: the
    // widget shows the window as it stands, and what it showed of the other goes, a replay and the card list with it.
    if (_pendingAnimationRoutine) CancelPendingAnimationFromLanding();
    if (IsViewOpen()) buttonQuestView->Close();
    ApplyVisibility();
    if (_isUIActive) {
        RefreshHeader();
        if (_isHomeOpen) Open();
    }
    StartOrStopTimerLoop();
}

void ButtonQuestMainMenuUIController::ApplyVisibility() {
    const Ref<ButtonQuestManager> manager = ButtonQuestManager::Instance();
    // The quest must be shown at all and its window must be running; a cooldown or a wait hides
    // the widget.
    _isUIActive = manager && manager->ShouldShowSystem() && manager->CurrentState() == CycleState::Active;
    if (!_isUIActive) {
        if (IsViewOpen()) buttonQuestView->Close();
        StopTimerLoop();
        SetTimerText({});
        // Hiding stops the replay, which would then never say that it has finished: the landing would wait on it.
        if (_pendingAnimationRoutine) CancelPendingAnimationFromLanding();
    }
    node.SetActive(_isUIActive);
}

void ButtonQuestMainMenuUIController::StartOrStopTimerLoop() {
    const Ref<ButtonQuestManager> manager = ButtonQuestManager::Instance();
    if (!_isUIActive || !manager || manager->CurrentState() != CycleState::Active) {
        StopTimerLoop();
        SetTimerText({});
        return;
    }
    // A loop that is already running is kept, so repeated calls never leave two of them writing
    // the same text.
    if (!_timerRoutine) _timerRoutine = StartRoutine(TimerLoop());
}

void ButtonQuestMainMenuUIController::StopTimerLoop() {
    _timerRoutine.Stop();
    _timerRoutine = {};
    // Clears only the open card list's timer; callers that also want the widget's own text gone
    // call SetTimerText with an empty string.
    if (IsViewOpen()) buttonQuestView->UpdateTimerText({});
}

void ButtonQuestMainMenuUIController::SetTimerText(const std::string& text) {
    timerText->SetText(text);
    if (IsViewOpen()) buttonQuestView->UpdateTimerText(text);
}

std::string ButtonQuestMainMenuUIController::CurrentTimerText() const {
    return timerText ? timerText->GetText() : std::string();
}

Routine ButtonQuestMainMenuUIController::TimerLoop() {
    for (;;) {
        const Ref<ButtonQuestManager> manager = ButtonQuestManager::Instance();
        // Without a manager or a running window the loop doesn't end; it blanks the text and looks
        // again every second until StopTimerLoop stops it.
        if (!manager || manager->CurrentState() != CycleState::Active) {
            SetTimerText({});
            co_await Seconds(ShortWaitSeconds);
            continue;
        }
        TimeSpan remaining;
        if (manager->TryGetRemainingOrRecalculate(remaining)) {
            SetTimerText(FormatRemaining(remaining));
            co_await Seconds(CountdownWait(remaining));
            continue;
        }
        // The window is over: the recalculation has moved the state on, and a hidden widget stops this loop.
        SetTimerText(FormatRemaining(TimeSpan()));
        // If the recalculation led straight into another active window, the widget stays up and
        // the loop picks up the new time a second later.
        ApplyVisibility();
        co_await Seconds(ShortWaitSeconds);
    }
}

std::string ButtonQuestMainMenuUIController::FormatRemaining(TimeSpan remaining) {
    return TimeDisplayFormatter::FormatRemaining(remaining);
}

void ButtonQuestMainMenuUIController::RefreshDoubleRewardTag(TimeSpan remaining) {
    doubleRewardTagRoot->SetActive(remaining > TimeSpan());
}

// Taps, the first-time tour and the new window's intro.

void ButtonQuestMainMenuUIController::OnSelfButtonClicked() {
    AudioManager::Instance()->PlaySound(SoundName::ButtonTap);
    HapticManager::Instance()->PlaySoft();
    const Ref<ButtonQuestManager> manager = ButtonQuestManager::Instance();
    // A tap during a tour is ignored, as it would open the cards a second time under the running
    // scroll.
    if (!manager || manager->CurrentState() != CycleState::Active || _introSequenceRunning) return;
    if (!manager->HasSeenTutorial()) {
        _introRoutine = StartRoutine(FirstTimeTutorial());
        return;
    }
    if (!buttonQuestView) return;
    buttonQuestView->Open(true);
    // The countdown may sleep for up to a minute before it writes again, so the list gets the
    // widget's present text at once.
    buttonQuestView->UpdateTimerText(CurrentTimerText());
}

// No card or a single one leaves nothing to scroll, so the time is 0; otherwise it grows with the
// count, and 12 cards take 1.5 seconds.
float ButtonQuestMainMenuUIController::ScrollToTopSeconds() const {
    const Ref<ButtonQuestManager> manager = ButtonQuestManager::Instance();
    const int cards = manager ? manager->CardCount() : 0;
    return cards <= 1 ? 0 : ScrollSecondsPerCard * cards;
}

Routine ButtonQuestMainMenuUIController::FirstTimeTutorial() {
    const Ref<ButtonQuestManager> manager = ButtonQuestManager::Instance();
    // These exits come before the running flag is set, so a tour that can't play doesn't block
    // later taps.
    if (!manager || manager->CardCount() == 0 || !buttonQuestView) co_return;
    const float duration = ScrollToTopSeconds();
    _introSequenceRunning = true;
    buttonQuestView->Open(false);
    buttonQuestView->UpdateTimerText(CurrentTimerText());
    // The list can't be closed by its button while the scroll runs; it is released once the tour
    // has ended.
    buttonQuestView->SetCloseButtonInteractable(false);
    co_await Seconds(IntroPauseSeconds);
    co_await StartRoutine(buttonQuestView->PlayAutoScrollToTop(duration, {}));
    co_await Seconds(IntroPauseSeconds);
    if (buttonQuestInfoPanel) buttonQuestInfoPanel->Open();
    buttonQuestView->SetCloseButtonInteractable(true);
    _introSequenceRunning = false;
    // The manager is fetched again because it may have gone during the waits. Marking comes last,
    // so a tour that is cut off isn't recorded as seen.
    if (const Ref<ButtonQuestManager> still = ButtonQuestManager::Instance()) still->MarkTutorialSeenAndWindowSeen();
}

void ButtonQuestMainMenuUIController::CreateTutorialMaskFromLanding() {
    // A mask that is already up is kept, so repeated calls from the landing don't stack several.
    if (!selfButton || _activeTutorialMask || !CanTakeTutorialTap()) return;
    Node* parent = tutorialMaskParent.Get();
    if (!parent) {
        // The top of the widget's own tree.
        parent = &rectTransform->node;
        while (parent->Parent()) parent = parent->Parent();
    }
    _activeTutorialMask = ButtonQuestTutorialMask::Build(*parent);
    // The hole follows the widget, which may still be sliding in: one left where the widget was would take no tap.
    _activeTutorialMask->Initialize(selfButton->node, true);
    selfButton->onClick.Subscribe(this, [this] { RemoveTutorialMask(); });
}

bool ButtonQuestMainMenuUIController::CanTakeTutorialTap() const {
    // A home screen left, or covered by a tab's page, leaves nothing to tap in a mask's hole over the widget.
    return _isHomeOpen && node.IsActive() && landing::IsHomeInFront();
}

void ButtonQuestMainMenuUIController::RemoveTutorialMask() {
    selfButton->onClick.Unsubscribe(this);
    // The member is emptied before the mask is told to go, so a further call, such as the one in
    // Close, finds nothing left to remove.
    if (const auto mask = std::exchange(_activeTutorialMask, {})) mask->HideAndDestroy();
}

bool ButtonQuestMainMenuUIController::CanPlayNewWindowIntro() const {
    const Ref<ButtonQuestManager> manager = ButtonQuestManager::Instance();
    // A player who hasn't seen the tutorial gets no intro here, as the first tap plays the longer
    // tour instead.
    if (!manager || !manager->ShouldShowSystem() || !manager->HasSeenTutorial()) return false;
    const int64_t anchor = manager->ProgressAnchorUtcTicks();
    // The anchor stands for the window, and a match with the last one seen means that its intro
    // has been dealt with. An anchor of 0 never counts as seen, even when the stored value is 0
    // too.
    if (anchor > 0 && anchor == manager->LastSeenWindowAnchorUtcTicks()) return false;
    return IsActiveAndEnabled() && node.IsActive() && !_introSequenceRunning && !IsViewOpen();
}

Routine ButtonQuestMainMenuUIController::PlayNewWindowIntroFromLanding() {
    if (!CanPlayNewWindowIntro()) co_return;
    // Set before the first wait, so a second call fails CanPlayNewWindowIntro and taps are ignored
    // in the meantime.
    _introSequenceRunning = true;
    const Ref<ButtonQuestManager> manager = ButtonQuestManager::Instance();
    if (!manager || manager->CardCount() == 0) {
        _introSequenceRunning = false;
        co_return;
    }
    const float duration = ScrollToTopSeconds();
    co_await NextStep();
    co_await Seconds(IntroPauseSeconds);
    if (!buttonQuestView) {
        _introSequenceRunning = false;
        // With no list to show, the window is still marked as seen, so the landing doesn't try the
        // same intro again.
        if (const Ref<ButtonQuestManager> still = ButtonQuestManager::Instance()) still->MarkCurrentWindowSeen();
        co_return;
    }
    buttonQuestView->Open(false);
    buttonQuestView->UpdateTimerText(CurrentTimerText());
    buttonQuestView->SetCloseButtonInteractable(false);
    co_await Seconds(IntroPauseSeconds);
    co_await StartRoutine(buttonQuestView->PlayAutoScrollToTop(duration, {}));
    buttonQuestView->SetCloseButtonInteractable(true);
    _introSequenceRunning = false;
    if (const Ref<ButtonQuestManager> still = ButtonQuestManager::Instance()) still->MarkCurrentWindowSeen();
}

// The landing animation, which lifts the widget over the home screen's other parts while it replays a win.

bool ButtonQuestMainMenuUIController::TryStartPendingAnimationFromLanding(float startDelay) {
    if (!_isUIActive) return false;
    // True means that a replay is under way, whether this call started it or an earlier one did,
    // and that OnPendingLandingSequenceFinished is still to come.
    if (_pendingAnimationRoutine) return true;
    auto& record = *ButtonQuestManager::PendingAnimationForUI;
    if (!record) return false;
    // Taking the record out and clearing it in one step makes sure that a win is replayed once.
    const PendingAnimation copy = *std::exchange(record, std::nullopt);
    _pendingAnimationRoutine = StartRoutine(PendingAnimationWrapper(copy, startDelay));
    return true;
}

// The record is passed by value, so the coroutine owns its copy and doesn't depend on the caller's
// local after the first wait.
Routine ButtonQuestMainMenuUIController::PendingAnimationWrapper(PendingAnimation pending, float startDelay) {
    if (startDelay > 0) co_await Seconds(startDelay);
    LiftRoot();
    co_await PlayPendingAnimationSequence(pending);
    PutRootBack();
    // Emptied before the event is raised, so a listener that asks whether a replay is in flight no
    // longer finds this one.
    _pendingAnimationRoutine = {};
    OnPendingLandingSequenceFinished.Raise();
}

void ButtonQuestMainMenuUIController::CancelPendingAnimationFromLanding() {
    if (_pendingAnimationRoutine) {
        _pendingAnimationRoutine.Stop();
        _pendingAnimationRoutine = {};
    }
    // The replay's parts are hidden and the root is back in place before listeners hear of the
    // end. The event is raised even if no routine was running.
    HideReplayParts();
    PutRootBack();
    OnPendingLandingSequenceFinished.Raise();
}

void ButtonQuestMainMenuUIController::LiftRoot() {
    // A second lift would record the temporary parent as the original one, and the root could then
    // never find its way home.
    if (!rootTransform || !targetParent || _rootIsTemporarilyReparented) return;
    _rootOriginalParent = rootTransform->Parent();
    _rootOriginalSiblingIndex = rootTransform->SiblingIndex();
    rootTransform->SetParent(targetParent, true);
    rootTransform->SetAsFirstSibling();
    _rootIsTemporarilyReparented = true;
}

void ButtonQuestMainMenuUIController::PutRootBack() {
    // Safe to call when nothing was lifted, which lets Close, a cancel and the replay's normal end
    // all use it.
    if (!_rootIsTemporarilyReparented) return;
    if (_rootOriginalParent && rootTransform) {
        rootTransform->SetParent(_rootOriginalParent, true);
        // The count is read after the root has rejoined its parent, so it includes the root. If
        // siblings have gone meanwhile, the index is pulled in: a saved 6 among 5 children becomes
        // 4.
        const int last = std::max(_rootOriginalParent->ChildCount() - 1, 0);
        rootTransform->SetSiblingIndex(std::clamp(_rootOriginalSiblingIndex, 0, last));
    }
    _rootIsTemporarilyReparented = false;
}

}  // namespace vintral
