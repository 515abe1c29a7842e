/*
 * Shows the race's warning inside a host popup and, after a level is given up, opens the path
 * view. The panel joins two flows as it is built: one calls ShowIn to place it in a host, the
 * other calls OpenRunViewAfterGiveUp with what should follow. FailPanelStand keeps track of the
 * host, and both buttons leave through it. A routine makes the avatar fall again and again until
 * the panel is left.
 */
#include "game/races/sky/SkyRaceFailPanel.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/kit/Kit.h"
#include "game/menus/fail/AreYouSurePopUp.h"
#include "game/menus/fail/FailPlaces.h"
#include "game/races/sky/SkyRaceAvatarIcon.h"
#include "game/races/sky/SkyRaceManager.h"
#include "game/races/sky/SkyRaceRunView.h"

namespace vintral {

Ref<SkyRaceFailPanel> SkyRaceFailPanel::Build(Node& parent, Ref<SkyRaceRunView> runView) {
    const kit::Dialog dialog(parent, "Are You Sure?", {.exitName = "skyRaceExitButton"});
    dialog->SetActive(false);
    return AssembleOn<SkyRaceFailPanel>(dialog, [&](SkyRaceFailPanel& self, Node&) {
        self.skyRaceRunView = runView;
        dialog.Exit().OnClick(self, &SkyRaceFailPanel::SkyRaceExitBtnPressed);
        const kit::Widget well = kit::Well(dialog, {kit::PopupInnerWidth, 380}, kit::Frame).Clipped();
        self.skyRaceAvatarIcon = SkyRaceAvatarIcon::Build(well, 200);
        kit::Widget(self.skyRaceAvatarIcon->node).At(-200, 20);
        self.skyRaceStepText = kit::Label(kit::Plate(well, {200, 90}, kit::Go, 44).At(190, 20), {}, 58);
        kit::Label(dialog, "You will fall out of Dozeru Riva and lose your stage progress!")
            .Size({kit::PopupInnerWidth, 170});
        self._continueSpace = kit::Space(dialog);
        const kit::Widget go = kit::Button(dialog, "continueBtnSkyRace", "Continue", kit::Danger)
                                   .OnClick(self, &SkyRaceFailPanel::SkyRaceContinueBtnPressed);
        self.continueBtnSkyRace = go;
        self.skyRaceContinueBtnText = go;
        self.JoinFailFlows();
    });
}

void SkyRaceFailPanel::JoinFailFlows() {
    // The panel is built hidden, so it joins as it is built rather than when it first shows.
    FailEventPanel.Join("SkyRaceManager", *this,
                        [this](Node& host, const std::function<void()>& next) { return ShowIn(host, next); });
    GiveUpRunView.Join("SkyRaceManager", *this,
                       [this](const std::function<void()>& then) { return OpenRunViewAfterGiveUp(then); });
}

bool SkyRaceFailPanel::ShowIn(Node& host, const std::function<void()>& next) {
    const Ref<SkyRaceManager> race = SkyRaceManager::Instance();
    // Refusing comes before the stand is taken, so without a running race the panel and its host
    // stay as they were.
    if (!race || !race->IsRunning()) return false;
    // The give-up popup puts its own panels aside while this one shows; the out-of-space popup has hidden its own.
    // Its own leave button already reads "Retry" or "Go Home" as the player asked.
    if (const std::optional<std::string> leave = _stand.Take(host, node, next)) skyRaceContinueBtnText->SetText(*leave);
    // The button and the space above it show and hide together; elsewhere than in the give-up
    // popup the exit is the only way on.
    continueBtnSkyRace->SetActive(_stand.InGiveUpPopup());
    _continueSpace->SetActive(_stand.InGiveUpPopup());

    const int steps = race->CurrentStageSteps();
    // The index is 0-based and -1 stands before the first step: with 5 steps, -1 gives 0/5, 2
    // gives 3/5 and 7 stops at 5/5. The inner max keeps the upper bound from dropping below the
    // lower one, which std::clamp does not allow.
    const int passed = std::clamp(race->CurrentStepIndex() + 1, 0, std::max(steps, 0));
    skyRaceStepText->SetText(steps >= 1 ? fmt::format("{0}/{1}", passed, steps) : std::string());
    skyRaceAvatarIcon->SetupSelf(-1, false);
    // Its place is taken once, before any jump has moved it.
    if (!std::exchange(_avatarPlaceKept, true)) {
        _avatarPosition = skyRaceAvatarIcon->node.LocalPosition();
        _avatarScale = skyRaceAvatarIcon->node.LocalScale();
    }
    // Stopping first keeps a second showing from running two loops. It must follow the lines that
    // keep the avatar's place, because stopping writes that place back and would otherwise move
    // the avatar to the default zero position.
    StopSkyRaceAvatarLoop();
    _avatarLoop = StartRoutine(SkyRaceAvatarLoop());
    return true;
}

void SkyRaceFailPanel::SkyRaceContinueBtnPressed() {
    Leave(true);
}

void SkyRaceFailPanel::SkyRaceExitBtnPressed() {
    // In the out-of-space popup the exit leads on to the life panel; in the give-up popup it stays in the level.
    Leave(!_stand.InGiveUpPopup());
}

void SkyRaceFailPanel::Leave(bool goOn) {
    StopSkyRaceAvatarLoop();
    _stand.Leave(node, goOn);
}

// Returns false, without calling the follow-up, unless a failed step is pending and there is a
// view to play it on. Otherwise the follow-up waits until that view closes.
bool SkyRaceFailPanel::OpenRunViewAfterGiveUp(const std::function<void()>& then) {
    if (!SkyRaceManager::Pending->active || !SkyRaceManager::Pending->isFail || !skyRaceRunView) return false;
    // Drops a handler left from an earlier call, so one close does not run two follow-ups.
    SkyRaceRunView::OnClosed.Unsubscribe(this);
    SkyRaceRunView::OnClosed.Subscribe(this, [this, then] {
        SkyRaceRunView::OnClosed.Unsubscribe(this);
        if (then) then();
    });
    // Opened after subscribing, so even a close raised during the opening is heard.
    skyRaceRunView->Open();
    return true;
}

Routine SkyRaceFailPanel::SkyRaceAvatarLoop() {
    while (node.IsActive()) {
        co_await Seconds(std::max(skyRaceAvatarDelay, 0.0f));
        // The icon is checked again because it may have gone during the wait.
        if (!skyRaceAvatarIcon) co_return;
        co_await skyRaceAvatarIcon->FallOffAndBack(_avatarPosition, _avatarScale, skyRaceAvatarJumpDx,
                                                   skyRaceAvatarJumpPower, skyRaceAvatarJumpDuration);
    }
}

// The routine ends before its tween is killed, so nothing remains to start another jump. The place
// and scale are then written back, since a fall cut off midway leaves the avatar out of place.
void SkyRaceFailPanel::StopSkyRaceAvatarLoop() {
    _avatarLoop.Stop();
    if (!skyRaceAvatarIcon) return;
    tween::Kill(skyRaceAvatarIcon->node);
    skyRaceAvatarIcon->node.SetLocalPosition(_avatarPosition);
    skyRaceAvatarIcon->node.SetLocalScale(_avatarScale);
}

}  // namespace vintral
