#pragma once

#include <vector>

#include "engine/render/paint/Sprite.h"
#include "game/races/records/KnittingRacePlayerData.h"
#include "game/races/rope/KnittingRaceManager.h"
#include "game/races/weekly/WeeklyRaceSuccessView.h"

namespace engine::ui {
class Image;
}

namespace vintral {

/// One card of the rope race's win-screen panel, with its steps "{0}/{1}".
class KnittingRaceSuccessLaneView final : public WeeklyRaceSuccessLane {
public:
    static Ref<KnittingRaceSuccessLaneView> Build(Node& parent);

    void Initialize(const KnittingRaceParticipantViewData& data, const WeeklyRaceViews::Face& face, const Look& look,
                    bool isUserLane);
    void SetStep(int step, int maxStep);
    void SetScore(const KnittingRaceParticipantViewData& data) { SetStep(data.currentStep, data.maxStep); }
    void UpdateStepLabel();

    Ref<ui::Text> stepText;

private:
    int _currentStep = 0;
    int _maxStep = 1;
};

struct KnittingRaceSuccessTraits {
    using Manager = KnittingRaceManager;
    using State = KnittingRaceRunViewState;
    using Participant = KnittingRaceParticipantViewData;
    using Lane = KnittingRaceSuccessLaneView;
    static int Score(const Participant& participant) { return participant.currentStep; }
    static State Clone(const State& state) { return *KnittingRaceManager::CloneRunViewState(&state); }
    static constexpr std::string_view MissingLanesLog =
        "[KnittingRaceSuccessView] lanesContainer or successLanePrefab is not set.";
    static constexpr std::string_view SlotMismatchLog =
        "[KnittingRaceSuccessView] Slot count mismatch, aborting rank transition.";
};

/// The rope race's panel on the win screen, while a stage runs: its runners from last to first, their steps, the
/// stage and the time left in the week's window.
class KnittingRaceSuccessView final : public WeeklyRaceSuccessView<KnittingRaceSuccessTraits> {
public:
    static Ref<KnittingRaceSuccessView> Build(Node& parent);

    /// Shown only while the race is on and its window is Active; otherwise the countdown stops and the panel hides.
    void UpdateVisibilityByState(CycleState state);

    Ref<ui::Image> raceBackGround;
    Sprite stage1RaceBackground, stage2RaceBackground, stage3RaceBackground;
    std::vector<Ref<Node>> raceRectangles;

private:
    bool ShouldPrepare(KnittingRaceManager& manager) const override;
    float ParkedY() const override;
    void DressForStage(int stageId, int count) override;
    Routine TimerLoop() override;
    bool IsShowing(const KnittingRaceManager& manager) const;

    /// The end of the window was handled while the remaining time could not be had; again only after it could.
    bool _handledMissingRemaining = false;
};

}  // namespace vintral
