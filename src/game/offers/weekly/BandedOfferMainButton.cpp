/*
 * Keeps the button, its label and an open popup's timer in step with the weekly cycle. Control
 * comes in from three sides: the countdown loop, a tap and the manager's state events. Visibility
 * is settled before the countdown is started, because `_isUIActive` decides whether the loop may
 * run. The popup is fetched at each use and may be null.
 */
#include "game/offers/weekly/BandedOfferMainButton.h"

#include "engine/ui/Text.h"
#include "game/foundation/sound/AudioManager.h"
#include "game/foundation/time/TimeDisplayFormatter.h"
#include "game/kit/Kit.h"
#include "game/offers/weekly/ForcedPopupRule.h"
#include "game/popups/framework/PopUpBase.h"

namespace vintral {

void BandedOfferMainButton::Wire(const kit::Widget& face) {
    face.OnClick(*this, &BandedOfferMainButton::OnSelfButtonClicked);
    label = face["caption"];
    badgeCountText = kit::Badge(face, "").Into(badgeRoot);
}

void BandedOfferMainButton::OnStart() {
    if (IsManagerInitialized()) {
        TakeManager();
    } else {
        SetEnabled(false);
        ManagerInitialized().Subscribe(this, &BandedOfferMainButton::TakeManager);
    }
}

void BandedOfferMainButton::OnDestroy() {
    StopCountdown();
}

void BandedOfferMainButton::TakeManager() {
    ManagerInitialized().Unsubscribe(this, &BandedOfferMainButton::TakeManager);
    // The flag lets the set-up run once; a second pass would follow the manager's events twice.
    if (std::exchange(_hasManager, true)) return;
    FollowManager();
    InitUI();
    StartOrStopCountdown();
}

void BandedOfferMainButton::InitUI() {
    _isUIActive = IsShown();
    SetEnabled(_isUIActive);
    UpdateBadge();
}

void BandedOfferMainButton::Open() {
    MainMenuColumnButtonBase::Open();
    if (_isUIActive) RequestPopupIfUnseen();
}

void BandedOfferMainButton::StartOrStopCountdown() {
    if (!_isUIActive || !IsActive()) {
        StopCountdown();
        SetLabel({});
        UpdateBadge();
        return;
    }
    // A loop that is already running is left alone, so repeated calls from state changes never add
    // a second one.
    if (!_timerRoutine) _timerRoutine = StartRoutine(Countdown());
}

void BandedOfferMainButton::StopCountdown() {
    _timerRoutine.Stop();
    const Ref<PopUpBase> popup = Popup();
    if (popup && popup->IsOpen()) ShowPopupTimer({});
}

void BandedOfferMainButton::SetLabel(const std::string& text) {
    label->SetText(text);
    const Ref<PopUpBase> popup = Popup();
    if (popup && popup->IsOpen()) ShowPopupTimer(text);
}

bool BandedOfferMainButton::StartDueCycle() {
    if (!IsActive() || !IsNewCycleDue()) return false;
    const Ref<PopUpBase> popup = Popup();
    if (popup && popup->IsOpen()) popup->Close();
    // The state is read back only after the recalculation, so visibility follows the new cycle.
    // With no manager it counts as Locked, which hides the button.
    RecalculateState();
    ApplyVisibility(State().value_or(CycleState::Locked));
    StartOrStopCountdown();
    UpdateBadge();
    return true;
}

Routine BandedOfferMainButton::Countdown() {
    for (;;) {
        // The time left comes from this week's anchor, whichever cycle the state holds: a new one is started first.
        StartDueCycle();
        TimeSpan remaining;
        const bool isTold = IsActive() && TryGetActiveRemaining(remaining);
        SetLabel(isTold ? TimeDisplayFormatter::FormatRemaining(remaining) : std::string());
        UpdateBadge();
        // A told time is over at zero. An Active cycle that tells none is asked through
        // IsUntoldTimeOver, and a cycle that is not Active is never over here.
        const bool isOver = isTold ? remaining <= TimeSpan() : IsActive() && IsUntoldTimeOver();
        if (isOver) {
            RecalculateState();
            ApplyVisibility(State().value_or(CycleState::Locked));
        }
        // With 2 hours left the next pass comes after 30 seconds. When no time is told, or it has
        // just run out, the state is looked at again after one second.
        co_await Seconds(isTold && !isOver ? CountdownRefreshSeconds(remaining) : 1);
    }
}

void BandedOfferMainButton::OnStateChanged(CycleState state) {
    // Visibility first: the countdown runs only for a shown button, and a button that a new cycle shows needs it.
    ApplyVisibility(state);
    StartOrStopCountdown();
    UpdateBadge();
}

void BandedOfferMainButton::ApplyVisibility(CycleState state) {
    // Both are needed: an Active cycle still stays hidden when the manager would not show the
    // button.
    const bool isShown = state == CycleState::Active && IsShown();
    if (!isShown) {
        const Ref<PopUpBase> popup = Popup();
        if (popup && popup->IsOpen()) popup->Close();
        StopCountdown();
        SetLabel({});
    }
    _isUIActive = isShown;
    SetEnabled(isShown);
}

void BandedOfferMainButton::UpdateBadge() {
    const int count = BadgeCount();
    badgeRoot->SetActive(count > 0);
    badgeCountText->SetText(count > 0 ? std::to_string(count) : std::string());
}

void BandedOfferMainButton::OnSelfButtonClicked() {
    AudioManager::Instance()->PlaySound(SoundName::ButtonTap);
    // A due cycle is started before the popup opens, so the tap shows the new week's offer and not
    // the old one's.
    StartDueCycle();
    const Ref<PopUpBase> popup = Popup();
    if (!IsActive() || !popup || popup->IsOpen()) return;
    popup->Open();
    // The popup takes the label's text at once; the loop's next write may be up to a minute away.
    ShowPopupTimer(label->GetText());
}

}  // namespace vintral
