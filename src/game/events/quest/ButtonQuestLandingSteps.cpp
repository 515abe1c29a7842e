#include "game/events/quest/ButtonQuestLandingSteps.h"

#include "game/events/quest/ButtonQuestMainMenuUIController.h"
#include "game/events/quest/ButtonQuestManager.h"
#include "game/events/quest/ButtonQuestView.h"
#include "game/landing/LandingFrames.h"
#include "game/landing/MainMenuLandingContext.h"
#include "game/menus/tutorial/ButtonQuestTutorialMask.h"
#include "game/popups/framework/PopUpManager.h"

namespace vintral {
namespace {

using Reason = ButtonQuestMainMenuUIController::LandingStepReason;

/// The widget, when it is set, exists and takes part in the scene.
Ref<ButtonQuestMainMenuUIController> Present(const MainMenuLandingContext& context) {
    const Ref<ButtonQuestMainMenuUIController> widget = context.ButtonQuest;
    return widget && widget->IsActiveAndEnabled() ? widget : nullptr;
}

/// Gives the widget back its reason `None` however the routine ends.
struct ReasonScope {
    Ref<ButtonQuestMainMenuUIController> widget;
    ReasonScope(Ref<ButtonQuestMainMenuUIController> on, Reason reason) : widget(std::move(on)) {
        if (widget) widget->SetLandingReason(reason);
    }
    ReasonScope(const ReasonScope&) = delete;
    ~ReasonScope() {
        if (widget) widget->SetLandingReason(Reason::None);
    }
};

}  // namespace

bool ButtonQuestPendingAnimStep::IsEligible(const MainMenuLandingContext& context) const {
    const Ref<ButtonQuestMainMenuUIController> widget = Present(context);
    return widget && widget->IsUIActive() && widget->HasPendingLandingAnimationInFlight();
}

Routine ButtonQuestPendingAnimStep::Execute(MainMenuLandingContext& context) {
    _cancelled = false;
    const Ref<ButtonQuestMainMenuUIController> widget = context.ButtonQuest;
    if (!widget) co_return;
    widget->SetLandingReason(Reason::PendingAnim);
    _onFinished = std::make_unique<landing::Latch>(widget->OnPendingLandingSequenceFinished);
    _subscribed = true;
    // With nothing to start, only another screen's reward is in flight: the widget would never say it has finished.
    if (!widget->TryStartPendingAnimationFromLanding(landing::AnimationDelay)) {
        Cleanup(context);
        co_return;
    }
    struct Finally {
        ButtonQuestPendingAnimStep& step;
        MainMenuLandingContext& context;
        ~Finally() { step.Cleanup(context); }
    } finally{*this, context};
    while (_onFinished && !_onFinished->IsSet() && !_cancelled) co_await NextStep();
}

void ButtonQuestPendingAnimStep::Cancel(MainMenuLandingContext& context) {
    _cancelled = true;
    if (const Ref<ButtonQuestMainMenuUIController> widget = Present(context)) {
        widget->CancelPendingAnimationFromLanding();
    }
    Cleanup(context);
}

void ButtonQuestPendingAnimStep::Cleanup(MainMenuLandingContext& context) {
    if (!_subscribed) return;
    _subscribed = false;
    _onFinished.reset();
    if (const Ref<ButtonQuestMainMenuUIController> widget = context.ButtonQuest) {
        widget->SetLandingReason(Reason::None);
    }
}

bool ButtonQuestTutorialMaskStep::IsEligible(const MainMenuLandingContext& context) const {
    const Ref<ButtonQuestMainMenuUIController> widget = Present(context);
    if (!widget || !widget->IsUIActive() || !widget->CanTakeTutorialTap()) return false;
    const Ref<ButtonQuestManager> manager = ButtonQuestManager::Instance();
    return manager && manager->ShouldShowSystem() && !manager->HasSeenTutorial();
}

Routine ButtonQuestTutorialMaskStep::Execute(MainMenuLandingContext& context) {
    _cancelRequested = false;
    const Ref<ButtonQuestMainMenuUIController> widget = context.ButtonQuest;
    if (!widget) co_return;
    const ReasonScope reason(widget, Reason::Tutorial);
    co_await Seconds(landing::OpenDelay);
    if (_cancelRequested || !widget) co_return;
    // A popup that the player opened meanwhile would lie under the mask, out of reach: the mask comes another time.
    if (const Ref<PopUpManager> popups = PopUpManager::Instance(); popups && popups->GetActiveOpenPopUpCount() > 0) {
        co_return;
    }
    widget->CreateTutorialMaskFromLanding();
    // A mask that has not come up by then never will.
    for (float waited = 0; !widget->ActiveTutorialMask(); waited += Time::Delta()) {
        if (_cancelRequested || waited >= MaskAppearTimeout) co_return;
        co_await NextStep();
    }
    const landing::BlockerLift lift(context);
    while (widget && widget->ActiveTutorialMask()) {
        if (_cancelRequested) co_return;
        // The player may still leave for a tab's page; the mask goes with the widget's place, to come another time.
        if (!widget->CanTakeTutorialTap()) {
            widget->RemoveTutorialMask();
            co_return;
        }
        co_await NextStep();
    }
    // The tap opens the cards at once; a mask taken down because the home screen was left opens nothing.
    while (widget && !widget->IsViewOpen()) {
        if (_cancelRequested || !widget->node.IsActive()) co_return;
        co_await NextStep();
    }
    while (widget && widget->IsViewOpen() && !_cancelRequested) co_await NextStep();
}

bool ButtonQuestNewWindowIntroStep::IsEligible(const MainMenuLandingContext& context) const {
    return context.ButtonQuest && context.ButtonQuest->CanPlayNewWindowIntro();
}

Routine ButtonQuestNewWindowIntroStep::Execute(MainMenuLandingContext& context) {
    _cancelled = false;
    const Ref<ButtonQuestMainMenuUIController> widget = context.ButtonQuest;
    if (!widget) co_return;
    const ReasonScope reason(widget, Reason::NewWindowIntro);
    co_await widget->StartRoutine(widget->PlayNewWindowIntroFromLanding());
    if (_cancelled || !widget || !widget->View()) co_return;
    while (widget && widget->IsViewOpen() && !_cancelled) co_await NextStep();
}

}  // namespace vintral
