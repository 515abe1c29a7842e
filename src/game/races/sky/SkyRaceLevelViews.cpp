/*
 * Puts the race into the level screen as a sliding badge and as a popup that warns before a
 * running stage is given up. The badge follows the manager's events to decide whether it shows,
 * slides in and out with the level screen, and pulses its icon while it is out. The warning joins
 * the fail flow when built, and on each opening writes the step count and starts the avatar's
 * falling loop.
 */
#include "game/races/sky/SkyRaceLevelViews.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/save/PlayerData.h"
#include "game/foundation/slots/Orders.h"
#include "game/kit/Kit.h"
#include "game/menus/fail/AreYouSurePopUp.h"
#include "game/menus/fail/FailPlaces.h"
#include "game/popups/framework/PopUpManager.h"
#include "game/races/sky/SkyRaceAvatarIcon.h"
#include "game/races/sky/SkyRaceManager.h"
#include "game/races/sky/SkyRaceRunView.h"

namespace vintral {
namespace {

namespace tween = engine::tween;
using engine::Ease;

constexpr float OpenSlideSeconds = 1;
constexpr float CloseSlideSeconds = 0.5f;
constexpr float PulseScale = 1.15f;
constexpr float PulsePause = 0.5f;

}  // namespace

Ref<SkyRaceGamePlayView> SkyRaceGamePlayView::Build(Node& parent, Ref<SkyRaceRunView> runView) {
    const kit::Widget badge = kit::Felt(parent, {190, 150}, kit::Frame).Named("skyRaceBadge").AsButton("skyRaceBadge");
    return AssembleOn<SkyRaceGamePlayView>(badge, [&](SkyRaceGamePlayView& self, Node&) {
        self.skyRaceRunView = runView;
        // Starts at the closed position, from which Open slides it in.
        badge.At(ui::TopRight, {self.closeXValue, -260}).OnClick(self, &SkyRaceGamePlayView::OnSelfBtnClick);
        self.pulseTarget = kit::Icon(badge, "knitted_trophy", 84).At(0, 22);
        self.stepText = kit::Label(badge, {}, 44).At(0, -42);
    });
}

void SkyRaceGamePlayView::OnCreate() {
    LevelScreenOpening.Join("SkyRaceGamePlayView.Open", *this, [this] { Open(); });
    LevelScreenLeaving.Join("SkyRaceGamePlayView.Close", *this, [this] { Close(); });
}

void SkyRaceGamePlayView::OnStart() {
    _manager = SkyRaceManager::Instance();
    // The manager may be absent or not ready yet. The badge then stays hidden until the
    // initialised event runs InitUI.
    if (_manager && _manager->IsInitialized()) {
        InitUI();
    } else {
        SkyRaceManager::OnManagerInitialized.Subscribe(this, &SkyRaceGamePlayView::InitUI);
        node.SetActive(false);
        _isUIActive = false;
    }
    SkyRaceManager::OnRunStarted.Subscribe(this, &SkyRaceGamePlayView::RefreshUI);
    SkyRaceManager::OnRunFailed.Subscribe(this, &SkyRaceGamePlayView::RefreshUI);
    SkyRaceManager::OnFullSuccess.Subscribe(this, &SkyRaceGamePlayView::RefreshUI);
    SkyRaceManager::OnCooldownStarted.Subscribe(this, [this](int) { RefreshUI(); });
    SkyRaceManager::OnCooldownEnded.Subscribe(this, &SkyRaceGamePlayView::RefreshUI);
    SkyRaceManager::OnStageCompleted.Subscribe(this, [this](int, int, int) { RefreshUI(); });
    if (pulseTarget) _pulseBase = ui::RectOf(*pulseTarget).Anchored();
}

// The slide and the pulse call back into this component and its nodes, so both have to end with
// it.
void SkyRaceGamePlayView::OnDestroy() {
    _slide.Kill();
    StopPulseLoop(true);
}

bool SkyRaceGamePlayView::ShouldShow() const {
    return _manager && _manager->ShouldShowSystem() && !_manager->IsLockedAfterFullSuccess() && _manager->IsRunning();
}

void SkyRaceGamePlayView::InitUI() {
    // Looks the manager up again because OnStart may have run before there was one.
    if (!_manager) _manager = SkyRaceManager::Instance();
    if (ShouldShow()) {
        node.SetActive(true);
        _isUIActive = true;
        RefreshUI();
        return;
    }
    node.SetActive(false);
    _isUIActive = false;
    StopPulseLoop(true);
}

void SkyRaceGamePlayView::RefreshUI() {
    if (!_manager) return;
    if (ShouldShow()) {
        node.SetActive(true);
        _isUIActive = true;
        // Only the count is redrawn here. The badge's position is left to Open and Close, so an
        // event during a level does not slide it.
        UpdateRunningStepBadge();
        return;
    }
    node.SetActive(false);
    _isUIActive = false;
    stepText->node.SetActive(false);
    // Leaves the icon where the pulse stopped, since the badge is hidden; the next burst puts its
    // position back.
    StopPulseLoop(false);
}

void SkyRaceGamePlayView::UpdateRunningStepBadge() {
    stepText->node.SetActive(false);
    if (!_manager || !_manager->IsRunning()) return;
    const int steps = _manager->CurrentStageSteps();
    // With 4 steps, an index of -1 gives 0/4 and an index of 1 gives 2/4.
    const int passed = std::clamp(_manager->CurrentStepIndex() + 1, 0, std::max(steps, 0));
    stepText->SetText(fmt::format("{0}/{1}", passed, steps));
    stepText->node.SetActive(true);
}

void SkyRaceGamePlayView::Slide(float x, float seconds, Action then) {
    ui::RectTransform& rect = ui::RectOf(node);
    // Two slides must not write the same x. The new one starts from wherever the old one stopped,
    // so a close during an opening turns back without a jump.
    _slide.Kill();
    _slide = tween::Float(*this, rect.Anchored().x, x, seconds,
                          [&rect](float at) {
                              // Only x is driven; y is read afresh on each update and keeps any
                              // other change.
                              rect.SetAnchored({at, rect.Anchored().y});
                          })
                 .Eased(Ease::InOutBack)
                 .OnComplete(std::move(then));
}

void SkyRaceGamePlayView::Open() {
    if (!_isUIActive) return;
    // The pulse waits for the slide to finish; on the way out it goes on until the badge has
    // arrived.
    Slide(openXValue, OpenSlideSeconds, [this] { StartPulseLoop(); });
}

void SkyRaceGamePlayView::Close() {
    if (!_isUIActive) return;
    Slide(closeXValue, CloseSlideSeconds, [this] { StopPulseLoop(false); });
}

void SkyRaceGamePlayView::StartPulseLoop() {
    // A second opening while the pulse runs must not build a second burst over the first.
    if (_pulseRunning || !pulseTarget) return;
    _pulseRunning = true;
    BuildAndPlayBurst(true);
}

void SkyRaceGamePlayView::StopPulseLoop(bool resetPos) {
    // Cleared before the kill, so that a burst's closing callback finds the loop ended and builds
    // no further one.
    _pulseRunning = false;
    _pulse.Kill();
    if (resetPos && pulseTarget) {
        ui::RectOf(*pulseTarget).SetAnchored(_pulseBase);
        pulseTarget->SetLocalScale({1, 1, 1});
    }
}

// Plays one burst and, through its last callback, builds the next. The start delay belongs to the
// first burst alone; later ones are spaced by restDelay.
void SkyRaceGamePlayView::BuildAndPlayBurst(bool includeInitialDelay) {
    if (!pulseTarget) return;
    Node& target = *pulseTarget;
    ui::RectTransform& rect = ui::RectOf(target);
    rect.SetAnchored(_pulseBase);
    // Each leg names where it starts: the whole burst is built before any of it has moved.
    const auto moveY = [this, &rect](float from, float to) {
        return tween::Float(*this, from, to, legDuration,
                            [&rect](float y) {
                                rect.SetAnchored({rect.Anchored().x, y});
                            })
            .Eased(Ease::Linear);
    };
    // With a rest of 20 and an upDistance of 10, the legs run from 20 to 30 and back to 20.
    const float rest = _pulseBase.y;
    const float up = rest + upDistance;
    _pulse = tween::Sequence(*this);
    if (includeInitialDelay && startDelay > 0) _pulse.AppendInterval(startDelay);
    // A cycle lasts two legs and the pause: with a legDuration of 0.2 that is 0.2 + 0.2 + 0.5 =
    // 0.9 seconds. A cyclesPerBurst of zero or less still plays one cycle.
    for (int cycle = 0; cycle < std::max(1, cyclesPerBurst); ++cycle) {
        // Join runs the scaling alongside the move, so the icon grows as it rises and shrinks as
        // it falls.
        _pulse.Append(moveY(rest, up)).Join(tween::Scale(target, PulseScale, legDuration).Eased(Ease::Linear));
        _pulse.Append(moveY(up, rest)).Join(tween::Scale(target, 1, legDuration).Eased(Ease::Linear));
        _pulse.AppendInterval(PulsePause);
    }
    if (restDelay > 0) _pulse.AppendInterval(restDelay);
    _pulse.AppendCallback([this] {
        if (_pulseRunning) BuildAndPlayBurst(false);
    });
}

void SkyRaceGamePlayView::OnSelfBtnClick() {
    if (_manager && _manager->IsRunning() && skyRaceRunView) skyRaceRunView->Open();
}

Ref<SkyRaceInGameFailPopUp> SkyRaceInGameFailPopUp::Build(Node& parent) {
    return Assemble<SkyRaceInGameFailPopUp>(
        parent, "SkyRaceInGameFailPopUp", [](SkyRaceInGameFailPopUp& self, Node& root) {
            const kit::Popup popup(root, "Dozeru Riva");
            popup.Exit().OnClick(self, &SkyRaceInGameFailPopUp::ExtBtnPressed);
            const kit::Widget panel = kit::Well(popup, {kit::PopupInnerWidth, 380}, kit::Frame).Clipped();
            self.skyRacePanel = panel;
            self.skyRaceAvatarIcon = SkyRaceAvatarIcon::Build(panel, 200);
            kit::Widget(self.skyRaceAvatarIcon->node).At(-150, 20);
            self.skyRaceStepText = kit::Label(kit::Plate(panel, {180, 80}, kit::Go, 40).At(150, 20), {}, 54);
            kit::Label(popup, "You will fall out of the race and lose your stage progress!")
                .Size({kit::PopupInnerWidth, 170});
            kit::Space(popup);
            self.skyRaceContinueBtnText = kit::Button(popup, "skyRaceContinueBtn", "Go Home", kit::Danger)
                                              .OnClick(self, &SkyRaceInGameFailPopUp::SkyRaceContinueBtnPressed);
            self.Wire(popup);
            self.JoinFailFlow();
        });
}

void SkyRaceInGameFailPopUp::JoinFailFlow() {
    // With unlimited lives, giving up a level of a running stage asks first. The popup is built hidden, so it joins
    // as it is built rather than when it first shows.
    EventFailPopUp.Join("SkyRaceManager", *this, [this](bool isRetry) {
        if (const Ref<PopUpManager> popups = PopUpManager::Instance()) {
            popups->OpenWithBlackScreen(*this);
        } else {
            Open();
        }
        // Opening does not touch the button's words, so they can be set after it; they replace the
        // built-in text each time.
        SetRetryTxt(isRetry);
        return true;
    });
}

void SkyRaceInGameFailPopUp::Open() {
    PopUpBase::Open();
    if (const Ref<SkyRaceManager> race = SkyRaceManager::Instance()) {
        const int steps = race->CurrentStageSteps();
        const int passed = std::clamp(race->CurrentStepIndex() + 1, 0, std::max(steps, 0));
        skyRaceStepText->SetText(steps > 0 ? fmt::format("{0}/{1}", passed, steps) : std::string());
    }
    skyRaceAvatarIcon->SetupSelf(-1, false);
    // Taken anew at each opening, unlike in the fail panel, so the avatar has to be at rest by
    // now; Close sees to that.
    _avatarPosition = skyRaceAvatarIcon->node.LocalPosition();
    _avatarScale = skyRaceAvatarIcon->node.LocalScale();
    // Comes last because the loop jumps from the place and scale read just above.
    StartSkyRaceAvatarLoop();
}

void SkyRaceInGameFailPopUp::Close() {
    // Puts the avatar back before the popup closes. Left in mid-fall, it would give the next
    // opening a wrong place to start from.
    StopSkyRaceAvatarLoop();
    PopUpBase::Close();
}

void SkyRaceInGameFailPopUp::SetRetryTxt(bool isRetry) {
    skyRaceContinueBtnText->SetText(isRetry ? "Retry" : "Go Home");
}

void SkyRaceInGameFailPopUp::SkyRaceContinueBtnPressed() {
    // The player's consent is passed to the give-up popup, which carries it out. Without that
    // popup the button merely closes this one.
    if (const Ref<PopUpManager> popups = PopUpManager::Instance(); popups && popups->areYouSurePopUp) {
        popups->areYouSurePopUp->UnlimitedTimePressed();
    }
    Close();
}

void SkyRaceInGameFailPopUp::ExtBtnPressed() {
    // Closes without telling the give-up popup anything, so the exit confirms nothing.
    Close();
}

void SkyRaceInGameFailPopUp::StartSkyRaceAvatarLoop() {
    StopSkyRaceAvatarLoop();
    _avatarLoop = StartRoutine(AvatarLoop());
}

void SkyRaceInGameFailPopUp::StopSkyRaceAvatarLoop() {
    // Stops the routine first, so it cannot begin a new jump once the present one is killed.
    _avatarLoop.Stop();
    if (!skyRaceAvatarIcon) return;
    tween::Kill(skyRaceAvatarIcon->node);
    skyRaceAvatarIcon->node.SetLocalPosition(_avatarPosition);
    skyRaceAvatarIcon->node.SetLocalScale(_avatarScale);
}

Routine SkyRaceInGameFailPopUp::AvatarLoop() {
    while (skyRacePanel && skyRacePanel->IsActive()) {
        co_await Seconds(std::max(skyRaceAvatarDelay, 0.0f));
        // The panel may have been hidden or destroyed during the wait, which the loop's own
        // condition would notice only after one more jump.
        if (!skyRaceAvatarIcon || !skyRacePanel || !skyRacePanel->IsActive()) co_return;
        co_await skyRaceAvatarIcon->FallOffAndBack(_avatarPosition, _avatarScale, skyRaceAvatarJumpDx,
                                                   skyRaceAvatarJumpPower, skyRaceAvatarJumpDuration);
    }
}

}  // namespace vintral
