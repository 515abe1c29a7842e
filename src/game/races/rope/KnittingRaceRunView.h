#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/render/paint/Sprite.h"
#include "engine/scene/Routine.h"
#include "game/Game.h"
#include "game/races/records/KnittingRacePlayerData.h"
#include "game/races/rope/KnittingRaceConfig.h"
#include "game/races/rope/KnittingRaceLaneView.h"
#include "game/races/weekly/WeeklyRaceViews.h"

namespace engine::ui {
class Button;
class Image;
class Particles;
class RectTransform;
class Text;
}  // namespace engine::ui

namespace vintral {

class KnittingRaceMainMenuFailView;
class KnittingRaceManager;
class RaceInfoPanel;

/// The running rope-race stage on the home screen: one lane for the player and one for each bot, a runner that climbs
/// down its lane as its wins grow, the stage, its goal and the time left. Every opening first draws the race as the
/// player last saw it and then moves the runners to where they are now; once a stage has ended, "Collect" or
/// "Continue" settles it. The race's progress changes only through the manager's result operations.
class KnittingRaceRunView final : public Component {
public:
    /// Made once with the home screen; the main button, the matchmaking and the landing steps open it.
    static Ref<KnittingRaceRunView> Build(Node& parent);

    engine::Event<> OnOpened;
    engine::Event<> OnClosed;

    /// `isFirstOpen` only from the matchmaking, right after a stage started: the stage's prizes pop up.
    void Open(bool isFirstOpen);
    void Close();
    void ExitBtnPressed() { Close(); }
    void InfoBtnPressed();
    bool IsOpen() const { return _isOpen; }
    /// The main button's countdown keeps the time current while the view is open; empty for none.
    void SetUpperTimeText(const std::string& timeText);
    /// The stage-lost view that "Continue" opens; the landing waits while it is open.
    Ref<vintral::KnittingRaceMainMenuFailView> KnittingRaceMainMenuFailView() const {
        return knittingRaceMainMenuFailView;
    }

    /// Set when "Collect" handed the prizes to the reward screen, for the landing's reward step.
    bool CollectButtonClicked = false;

    Ref<RaceInfoPanel> knittingRaceInfoPanel;
    Ref<vintral::KnittingRaceMainMenuFailView> knittingRaceMainMenuFailView;
    Ref<Node> root;
    Ref<ui::RectTransform> lanesContainer;
    /// The room that the lanes share.
    Vec2 lanesArea{980, 1500};
    /// Makes one lane of the given size under the container.
    std::function<Ref<KnittingRaceLaneView>(Node&, Vec2)> lanePrefab;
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
    Ref<ui::Image> raceBackGround;
    Ref<ui::Image> backgroundTop;
    Ref<ui::Image> chestImage;
    Sprite stage1RaceBackground, stage2RaceBackground, stage3RaceBackground;
    Sprite stage1BackgroundTop, stage2BackgroundTop, stage3BackgroundTop;
    Sprite stage1Chest, stage2Chest, stage3Chest;
    /// One background per participant's slot, and one line between two neighbouring slots.
    std::vector<Ref<Node>> raceRectangles;
    std::vector<Ref<Node>> raceLines;

    KnittingRaceLaneView::Look userLook;
    KnittingRaceLaneView::Look botLook;

    float bottomCtaPopScale = 1.2f;
    float bottomCtaPopUpOffsetY = 40;
    float bottomCtaPopUpDuration = 0.18f;
    float bottomCtaPopDownDuration = 0.16f;
    Ease bottomCtaPopEaseUp = Ease::OutBack;
    Ease bottomCtaPopEaseDown = Ease::InOutSine;
    float transitionDelaySeconds = 0.8f;
    float swayDelayBetweenLanes = 0.15f;

    /// The leader: the most steps; on a tie the earlier in the list, but the player takes it from a bot.
    static std::optional<std::string> ComputeLeaderId(const KnittingRaceRunViewState* state);
    /// A copy that shares nothing with the source.
    static KnittingRaceRunViewState CloneState(const KnittingRaceRunViewState& src);

    static constexpr float MaxLaneWidth = 250;
    static constexpr float LaneSpacing = 14;

private:
    void OnCreate() override;
    void OnDestroy() override;

    bool TakeManager();
    void ShowWithStates(const KnittingRaceRunViewState& lastSeen, const KnittingRaceRunViewState& latest);
    void BuildLanesFromState(const KnittingRaceRunViewState& state);
    void ClearLanes();
    void UpdateRaceVisualsForParticipantCount(int count);
    void UpdateLeader(const std::string& newLeaderId);
    void RestartTransition();
    Routine TransitionToLatestAfterDelay();
    void ApplyStateSteps(const KnittingRaceRunViewState& state, bool animated);
    void OnRunViewStateUpdated(const KnittingRaceRunViewState& newState);
    void RefreshBottomCta();
    void ShowWinnerCardForWinnerLane();
    void ClearWinnerCards();
    void CacheBottomCtaDefaults();
    void PlayBottomCtaPopAnimation();
    void StopBottomCtaPop();
    void RefreshRewardsPanelButton();
    void OnRewardsPanelButtonClicked();
    void OpenRewardsPanelForCurrentStage();
    void OpenPanelAnimatedInternal(float openDuration, float autoCloseSeconds, bool autoClose,
                                   const std::vector<std::optional<KnittingRaceStageConfig::RewardEntry>>& rewards);
    void ClosePanelAnimated(float duration);
    bool HasRewards(int stageId) const;
    /// Lanes share the container's width, none wider than `MaxLaneWidth`.
    Vec2 LaneSize(int count) const;
    /// The middle of a lane's slot, the lanes centred side by side.
    float SlotX(int index, int count) const;
    void UpdateCloseButtonVisibility();
    void UpdateStageText();
    void RefreshStageInfoText();
    void RefreshTimeTextOnce();
    void UpdateRaceBackgroundForStage(int stageId);
    void OnBottomCtaClicked();

    bool _isOpen = false;
    Ref<KnittingRaceManager> _knittingRaceManager;
    std::vector<Ref<KnittingRaceLaneView>> _lanes;
    std::map<std::string, Ref<KnittingRaceLaneView>, std::less<>> _laneById;
    std::optional<KnittingRaceRunViewState> _lastSeenState;
    std::optional<KnittingRaceRunViewState> _latestState;
    RoutineHandle _transitionRoutine;
    std::string _currentLeaderId;
    bool _hasBuiltInitialLanes = false;
    bool _hasPendingStageResult = false;
    bool _userWonPending = false;
    WeeklyRaceViews::PrizeList _prizeList;
    WeeklyRaceViews::ResultButtonPop _bottomCtaPop;
};

}  // namespace vintral
