#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/paint/Sprite.h"
#include "game/races/records/KnittingRacePlayerData.h"
#include "game/races/rope/KnittingRaceConfig.h"
#include "game/races/rope/KnittingRaceLaneView.h"
#include "game/races/weekly/WeeklyRaceRunView.h"

namespace vintral {

class KnittingRaceMainMenuFailView;
class KnittingRaceManager;
class RaceInfoPanel;

struct KnittingRaceRunTraits {
    using Manager = KnittingRaceManager;
    using State = KnittingRaceRunViewState;
    using Participant = KnittingRaceParticipantViewData;
    static int Score(const Participant& participant) { return participant.currentStep; }
    static State Clone(const State& state);
    static std::vector<RewardModel> PendingRewards(Manager& manager);
    static constexpr std::string_view NoManagerLog = "[KnittingRaceRunView] KnittingRaceManager.Instance is null.";
    static constexpr std::string_view NoStateLog = "[KnittingRaceRunView] No valid run state from manager.";
    static constexpr std::string_view RewardTitle = "Rope Race";
    /// Closing, the rules and the chest are felt and heard.
    static constexpr bool PlaysTaps = true;
};

/// The running rope-race stage on the home screen: one lane for the player and one for each bot, a runner that climbs
/// down its lane as its wins grow, the stage, its goal and the time left.
class KnittingRaceRunView final : public WeeklyRaceRunView<KnittingRaceRunTraits> {
public:
    /// Made once with the home screen; the main button, the matchmaking and the landing steps open it.
    static Ref<KnittingRaceRunView> Build(Node& parent);

    /// The stage-lost view that "Continue" opens; the landing waits while it is open.
    Ref<vintral::KnittingRaceMainMenuFailView> KnittingRaceMainMenuFailView() const {
        return knittingRaceMainMenuFailView;
    }

    Ref<RaceInfoPanel> knittingRaceInfoPanel;
    Ref<vintral::KnittingRaceMainMenuFailView> knittingRaceMainMenuFailView;
    Ref<ui::RectTransform> lanesContainer;
    /// The room that the lanes share.
    Vec2 lanesArea{1000, 1455};
    /// Makes one lane of the given size under the container.
    std::function<Ref<KnittingRaceLaneView>(Node&, Vec2)> lanePrefab;
    Ref<ui::Image> raceBackGround;
    Sprite stage1RaceBackground, stage2RaceBackground, stage3RaceBackground;
    /// One background per participant's slot, and one line between two neighbouring slots.
    std::vector<Ref<Node>> raceRectangles;
    std::vector<Ref<Node>> raceLines;

    KnittingRaceLaneView::Look userLook;
    KnittingRaceLaneView::Look botLook;

    float swayDelayBetweenLanes = 0.15f;

    /// A copy that shares nothing with the source.
    static KnittingRaceRunViewState CloneState(const KnittingRaceRunViewState& src);

    static constexpr float MaxLaneWidth = 250;
    static constexpr float LaneSpacing = 8;

private:
    void OnCreate() override;

    void ShowStage(int stageId) override;
    void BuildFromState(const KnittingRaceRunViewState& state) override {
        BuildLanesFromState(state);
        _hasBuiltInitialLanes = true;
    }
    void BuildLanesFromState(const KnittingRaceRunViewState& state);
    void ClearLanes();
    void UpdateRaceVisualsForParticipantCount(int count);
    void UpdateLeader(const std::string& newLeaderId);
    Routine TransitionToLatestAfterDelay() override;
    void ApplyStateSteps(const KnittingRaceRunViewState& state, bool animated);
    void OnRunViewStateUpdated(const KnittingRaceRunViewState& newState) override;
    void RefreshBottomCta() override;
    void ShowWinnerCardForWinnerLane();
    void ClearWinnerCards();
    void PlayBottomCtaPopAnimation();
    void RefreshRewardsPanelButton() override;
    void OpenRewardsPanelForCurrentStage() override;
    void OpenPanelAnimatedInternal(float openDuration, float autoCloseSeconds, bool autoClose,
                                   const std::vector<std::optional<KnittingRaceStageConfig::RewardEntry>>& rewards);
    bool HasRewards(int stageId) const;
    /// Lanes share the container's width, none wider than `MaxLaneWidth`.
    Vec2 LaneSize(int count) const;
    /// The middle of a lane's slot, the lanes centred side by side.
    float SlotX(int index, int count) const;
    void UpdateCloseButtonVisibility() override;
    void UpdateStageText();
    void RefreshStageInfoText() override;
    void RefreshTimeTextOnce() override;
    void UpdateRaceBackgroundForStage(int stageId);
    Ref<RaceInfoPanel> InfoPanel() const override { return knittingRaceInfoPanel; }
    void OpenFailView() override;

    std::vector<Ref<KnittingRaceLaneView>> _lanes;
    std::map<std::string, Ref<KnittingRaceLaneView>, std::less<>> _laneById;
    bool _hasBuiltInitialLanes = false;
};

extern template class WeeklyRaceRunView<KnittingRaceRunTraits>;

}  // namespace vintral
