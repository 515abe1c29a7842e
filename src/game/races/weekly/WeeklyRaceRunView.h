#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/render/paint/Sprite.h"
#include "engine/scene/Routine.h"
#include "game/Game.h"
#include "game/races/weekly/WeeklyRaceViews.h"

namespace engine::ui {
class Button;
class Image;
class Particles;
class RectTransform;
class Text;
}  // namespace engine::ui

namespace vintral {

class RaceInfoPanel;
struct RewardModel;

/// A weekly race's running stage on the home screen, full screen: the race's own participants under the stage, its
/// goal and the time left, with the stage's prize list behind its chest. Every opening first draws the race as the
/// player last saw it and then moves it to where it is now; once a stage has ended, "Collect" or "Continue" settles it
/// through the manager, which alone changes the race's progress. `Traits` names the race's manager and records, how a
/// participant scores, the view's copy of a state, its log lines and the title of its reward screen; the race's view
/// draws its participants, its header texts and its prize list.
template <class Traits>
class WeeklyRaceRunView : public Component {
public:
    using Manager = typename Traits::Manager;
    using State = typename Traits::State;
    using Participant = typename Traits::Participant;

    engine::Event<> OnOpened;
    engine::Event<> OnClosed;

    /// `isFirstOpen` only from the matchmaking, right after a stage started: the stage's prizes pop up.
    void Open(bool isFirstOpen);
    /// Keeps what the player saw for the next opening.
    void Close();
    void ExitBtnPressed() { Close(); }
    void InfoBtnPressed();
    bool IsOpen() const { return _isOpen; }
    /// The main button's countdown keeps the time current while the view is open; empty for none.
    void SetUpperTimeText(const std::string& timeText);

    /// The first with the best score in the stored order, but the player takes a tie from a bot.
    static std::optional<std::string> ComputeLeaderId(const State* state);

    /// Set when "Collect" handed the prizes to the reward screen, for the landing's reward step.
    bool CollectButtonClicked = false;

    Ref<Node> root;
    Ref<Node> confettiFullScreen;
    Ref<ui::Text> stageText;
    Ref<ui::Text> stageInfoText;
    Ref<ui::Text> upperTimeText;
    Ref<Node> closeButtonRoot;
    Ref<Node> bottomCtaRoot;
    Ref<ui::RectTransform> bottomCtaRect;
    Ref<ui::Button> bottomCtaButton;
    Ref<ui::Text> bottomCtaLabel;
    Ref<ui::Particles> bottomCtaParticle;
    Ref<ui::Button> rewardsPanelButton;
    Ref<Node> rewardsPanelRoot;
    Ref<Node> rewardsPanelContent;
    Ref<ui::Image> backgroundTop;
    Sprite stage1BackgroundTop, stage2BackgroundTop, stage3BackgroundTop;
    Ref<ui::Image> chestImage;
    Sprite stage1Chest, stage2Chest, stage3Chest;

    float bottomCtaPopScale = 1.2f;
    float bottomCtaPopUpOffsetY = 40;
    float bottomCtaPopUpDuration = 0.18f;
    float bottomCtaPopDownDuration = 0.16f;
    Ease bottomCtaPopEaseUp = Ease::OutBack;
    Ease bottomCtaPopEaseDown = Ease::InOutSine;
    float transitionDelaySeconds = 0.8f;

protected:
    static bool HasParticipants(const State* state) {
        return state && state->participants && !state->participants->empty();
    }

    // What the race's view draws of its own.
    /// The stage's look and name as an opening shows them.
    virtual void ShowStage(int stageId) = 0;
    virtual void RefreshStageInfoText() = 0;
    virtual void RefreshTimeTextOnce() = 0;
    /// Draws the participants as an opening finds them, at once.
    virtual void BuildFromState(const State& state) = 0;
    virtual Routine TransitionToLatestAfterDelay() = 0;
    virtual void OnRunViewStateUpdated(const State& state) = 0;
    virtual void RefreshBottomCta() = 0;
    virtual void UpdateCloseButtonVisibility() = 0;
    virtual void RefreshRewardsPanelButton() = 0;
    virtual void OpenRewardsPanelForCurrentStage() = 0;
    virtual Ref<RaceInfoPanel> InfoPanel() const = 0;
    /// The stage-lost view that "Continue" opens.
    virtual void OpenFailView() = 0;
    /// After an opening has drawn the race.
    virtual void OnOpenedWithState() {}

    /// Follows the manager's states, the result's button and the chest.
    void OnCreate() override;
    void OnDestroy() override;

    bool TakeManager();
    void ShowWithStates(const State& lastSeen, const State& latest);
    /// A new transition replaces a running one.
    void RestartTransition();
    void CacheBottomCtaDefaults();
    void PopBottomCta();
    void StopBottomCtaTweenAndReset();
    /// A won stage's prizes go to the reward screen when the player is online; a lost one opens the stage-lost view.
    void OnBottomCtaClicked();
    void OnRewardsPanelButtonClicked();

    bool _isOpen = false;
    Ref<Manager> _manager;
    std::optional<State> _lastSeenState;
    std::optional<State> _latestState;
    RoutineHandle _transitionRoutine;
    std::string _currentLeaderId;
    bool _hasPendingStageResult = false;
    bool _userWonPending = false;
    WeeklyRaceViews::PrizeList _prizeList;
    WeeklyRaceViews::ResultButtonPop _bottomCtaPop;
};

}  // namespace vintral
