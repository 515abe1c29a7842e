#pragma once

#include "game/races/records/VidEdudPlayerData.h"
#include "game/races/token/VidEdudManager.h"
#include "game/races/weekly/WeeklyRaceSuccessView.h"

namespace vintral {

/// One card of the token race's win-screen panel, with its tokens.
class VidEdudSuccessLaneView final : public WeeklyRaceSuccessLane {
public:
    static Ref<VidEdudSuccessLaneView> Build(Node& parent);

    void Initialize(const VidEdudParticipantViewData& data, const WeeklyRaceViews::Face& face, const Look& look,
                    bool isUserLane);
    void SetTokenCount(int tokenCount);
    void SetScore(const VidEdudParticipantViewData& data) { SetTokenCount(data.currentTokens); }
    void UpdateTokenText();

    Ref<ui::Text> tokenText;

private:
    int _currentToken = 0;
};

struct VidEdudSuccessTraits {
    using Manager = VidEdudManager;
    using State = VidEdudRunViewState;
    using Participant = VidEdudParticipantViewData;
    using Lane = VidEdudSuccessLaneView;
    static int Score(const Participant& participant) { return participant.currentTokens; }
    static State Clone(const State& state) { return *VidEdudManager::CloneRunViewState(&state); }
    static constexpr std::string_view MissingLanesLog =
        "[VidEdudSuccessView] lanesContainer or successLanePrefab is not set.";
    static constexpr std::string_view SlotMismatchLog =
        "[VidEdudSuccessView] Slot count mismatch, aborting rank transition.";
};

/// The token race's panel on the win screen, while a stage runs and the rope race shows none: its players from the
/// fewest tokens to the most, the stage and the time left in it.
class VidEdudSuccessView final : public WeeklyRaceSuccessView<VidEdudSuccessTraits> {
public:
    static Ref<VidEdudSuccessView> Build(Node& parent);

    void UpdateVisibilityByState(CycleState state);

private:
    bool ShouldPrepare(VidEdudManager& manager) const override;
    float ParkedY() const override;
    Routine TimerLoop() override;
    bool IsShowing(const VidEdudManager& manager) const;
};

}  // namespace vintral
