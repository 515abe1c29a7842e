#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/paint/Sprite.h"
#include "engine/text/TextStyle.h"
#include "game/races/records/VidEdudPlayerData.h"
#include "game/races/token/VidEdudConfig.h"
#include "game/races/weekly/WeeklyRaceRunView.h"

namespace vintral {

class RaceInfoPanel;
class VidEdudLbElementView;
class VidEdudMainMenuFailView;
class VidEdudManager;

struct VidEdudRunTraits {
    using Manager = VidEdudManager;
    using State = VidEdudRunViewState;
    using Participant = VidEdudParticipantViewData;
    static int Score(const Participant& participant) { return participant.currentTokens; }
    static State Clone(const State& state);
    static std::vector<RewardModel> PendingRewards(Manager& manager);
    static constexpr std::string_view NoManagerLog = "[VidEdudRunView] VidEdudManager.Instance is null.";
    static constexpr std::string_view NoStateLog = "[VidEdudRunView] No valid run state from manager.";
    static constexpr std::string_view RewardTitle = "Vid Edud";
    static constexpr bool PlaysTaps = false;
};

/// The running token-race stage on the home screen: its players as rows ordered by tokens, with rank, face, name,
/// tokens and the leader's mark, under the stage, its length and the time left. The rows slide to where they stand
/// now, and the stage's chest jumps when the lead changed.
class VidEdudRunView final : public WeeklyRaceRunView<VidEdudRunTraits> {
public:
    /// Made once with the home screen; the main button, the matchmaking and the landing steps open it.
    static Ref<VidEdudRunView> Build(Node& parent);

    /// The stage-lost view that "Continue" opens; the landing waits while it is open.
    Ref<vintral::VidEdudMainMenuFailView> VidEdudMainMenuFailView() const { return vidEdudMainMenuFailView; }

    Ref<RaceInfoPanel> vidEdudInfoPanel;
    Ref<vintral::VidEdudMainMenuFailView> vidEdudMainMenuFailView;
    Ref<ui::RectTransform> lbContainer;
    /// Makes one row under the container.
    std::function<Ref<VidEdudLbElementView>(Node&)> lbPrefab;

    Sprite userRacerCardSprite;
    std::optional<TextStyle> userNameFontMaterial;
    std::optional<Color> userNameFontColor;
    Sprite botRacerCardSprite;
    std::optional<TextStyle> botNameFontMaterial;
    std::optional<Color> botNameFontColor;

    float chestUpScale = 1.15f;
    float chestUpMoveY = 40;
    float chestUpDuration = 0.22f;
    float chestDownDuration = 0.18f;
    Ease chestUpEase = Ease::OutBack;
    Ease chestDownEase = Ease::InBack;
    float listMoveDuration = 0.3f;
    Ease listMoveEase = Ease::InOutSine;

    /// Most tokens first; on a tie the player before the bots, then by id.
    static std::vector<VidEdudParticipantViewData> GetOrderedParticipants(const VidEdudRunViewState* state);
    static bool IsLeaderChanged(const VidEdudRunViewState* from, const VidEdudRunViewState* to);
    /// Whether the rows would move, change their tokens or their leader.
    static bool HasVisualChange(const VidEdudRunViewState* from, const VidEdudRunViewState* to);
    /// The badge is not copied: the player's comes from the profile.
    static VidEdudRunViewState CloneState(const VidEdudRunViewState& src);

private:
    void OnCreate() override;
    void OnDestroy() override;

    void ShowStage(int stageId) override;
    Routine TransitionToLatestAfterDelay() override;
    void AnimateStateTransition(const VidEdudRunViewState& from, const VidEdudRunViewState& to);
    void BuildFromState(const VidEdudRunViewState& state) override {
        BuildListFromState(state);
        _hasBuiltInitialList = true;
    }
    void BuildListFromState(const VidEdudRunViewState& state);
    void ClearList();
    void OnRunViewStateUpdated(const VidEdudRunViewState& state) override;
    void UpdateStageText(int stageId);
    void UpdateStageBackgroundForStage(int stageId);
    void RefreshStageInfoText() override;
    void RefreshTimeTextOnce() override;
    void UpdateCloseButtonVisibility() override;
    void RefreshRewardsPanelButton() override;
    const VidEdudStageConfig* ShownStageConfig() const;
    void OpenRewardsPanelForCurrentStage() override;
    void RefreshBottomCta() override;
    void PlayBottomCtaPop();
    void CacheChestDefaults();
    Ref<RaceInfoPanel> InfoPanel() const override { return vidEdudInfoPanel; }
    void OpenFailView() override;
    /// An opening that finds the stage ended shows its result at once.
    void OnOpenedWithState() override;

    std::vector<VidEdudParticipantViewData> _participants;
    std::vector<Ref<VidEdudLbElementView>> _elements;
    std::map<std::string, Ref<VidEdudLbElementView>, std::less<>> _elementById;
    bool _hasBuiltInitialList = false;
    Sequence _transitionSequence;
    Vec3 _chestDefaultScale{1, 1, 1};
    Vec2 _chestDefaultAnchoredPos{};
    bool _chestDefaultsCached = false;
};

extern template class WeeklyRaceRunView<VidEdudRunTraits>;

}  // namespace vintral
