#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/render/paint/Sprite.h"
#include "engine/scene/Routine.h"
#include "engine/text/TextStyle.h"
#include "game/Game.h"
#include "game/races/records/VidEdudPlayerData.h"
#include "game/races/token/VidEdudConfig.h"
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
class VidEdudLbElementView;
class VidEdudMainMenuFailView;
class VidEdudManager;

/// The running token-race stage on the home screen: its players as rows ordered by tokens, with rank, face, name,
/// tokens and the leader's mark, under the stage, its length and the time left. Every opening first draws the list as
/// the player last saw it and then slides the rows to where they stand now; the stage's chest jumps when the lead
/// changed. Once a stage has ended, "Collect" or "Continue" settles it through the manager.
class VidEdudRunView final : public Component {
public:
    /// Made once with the home screen; the main button, the matchmaking and the landing steps open it.
    static Ref<VidEdudRunView> Build(Node& parent);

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
    Ref<vintral::VidEdudMainMenuFailView> VidEdudMainMenuFailView() const { return vidEdudMainMenuFailView; }

    /// Set when "Collect" handed the prizes to the reward screen; cleared when a result is shown again.
    bool CollectButtonClicked = false;

    Ref<RaceInfoPanel> vidEdudInfoPanel;
    Ref<vintral::VidEdudMainMenuFailView> vidEdudMainMenuFailView;
    Ref<Node> root;
    Ref<ui::RectTransform> lbContainer;
    /// Makes one row under the container.
    std::function<Ref<VidEdudLbElementView>(Node&)> lbPrefab;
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

    Sprite userRacerCardSprite;
    std::optional<TextStyle> userNameFontMaterial;
    std::optional<Color> userNameFontColor;
    Sprite botRacerCardSprite;
    std::optional<TextStyle> botNameFontMaterial;
    std::optional<Color> botNameFontColor;

    float bottomCtaPopScale = 1.2f;
    float bottomCtaPopUpOffsetY = 40;
    float bottomCtaPopUpDuration = 0.18f;
    float bottomCtaPopDownDuration = 0.16f;
    Ease bottomCtaPopEaseUp = Ease::OutBack;
    Ease bottomCtaPopEaseDown = Ease::InOutSine;
    float chestUpScale = 1.15f;
    float chestUpMoveY = 40;
    float chestUpDuration = 0.22f;
    float chestDownDuration = 0.18f;
    Ease chestUpEase = Ease::OutBack;
    Ease chestDownEase = Ease::InBack;
    float listMoveDuration = 0.3f;
    Ease listMoveEase = Ease::InOutSine;
    float transitionDelaySeconds = 0.8f;

    /// Most tokens first; on a tie the player before the bots, then by id.
    static std::vector<VidEdudParticipantViewData> GetOrderedParticipants(const VidEdudRunViewState* state);
    /// The first with the most tokens in the stored order, but the player takes a tie from a bot.
    static std::optional<std::string> ComputeLeaderId(const VidEdudRunViewState* state);
    static bool IsLeaderChanged(const VidEdudRunViewState* from, const VidEdudRunViewState* to);
    /// Whether the rows would move, change their tokens or their leader.
    static bool HasVisualChange(const VidEdudRunViewState* from, const VidEdudRunViewState* to);
    /// The badge is not copied: the player's comes from the profile.
    static VidEdudRunViewState CloneState(const VidEdudRunViewState& src);

private:
    void OnCreate() override;
    void OnDestroy() override;

    bool TakeManager();
    void ShowWithStates(const VidEdudRunViewState& lastSeen, const VidEdudRunViewState& latest);
    void RestartTransition();
    Routine TransitionToLatestAfterDelay();
    void AnimateStateTransition(const VidEdudRunViewState& from, const VidEdudRunViewState& to);
    void BuildListFromState(const VidEdudRunViewState& state);
    void ClearList();
    void OnRunViewStateUpdated(const VidEdudRunViewState& state);
    void UpdateStageText(int stageId);
    void UpdateStageBackgroundForStage(int stageId);
    void RefreshStageInfoText();
    void RefreshTimeTextOnce();
    void UpdateCloseButtonVisibility();
    void RefreshRewardsPanelButton();
    void OnRewardsPanelButtonClicked();
    const VidEdudStageConfig* ShownStageConfig() const;
    void OpenRewardsPanelForCurrentStage();
    void CloseRewardsPanel();
    void RefreshBottomCta();
    void PlayBottomCtaPop();
    void StopBottomCtaTweenAndReset();
    void CacheBottomCtaDefaults();
    void CacheChestDefaults();
    void SetActiveFullScreenConfetti(bool active);
    void OnBottomCtaClicked();

    bool _isOpen = false;
    Ref<VidEdudManager> _vidEdudManager;
    std::optional<VidEdudRunViewState> _lastSeenState;
    std::optional<VidEdudRunViewState> _latestState;
    std::vector<VidEdudParticipantViewData> _participants;
    std::vector<Ref<VidEdudLbElementView>> _elements;
    std::map<std::string, Ref<VidEdudLbElementView>, std::less<>> _elementById;
    std::string _currentLeaderId;
    bool _hasBuiltInitialList = false;
    bool _hasPendingStageResult = false;
    bool _userWonPending = false;
    RoutineHandle _transitionRoutine;
    Sequence _transitionSequence;
    WeeklyRaceViews::PrizeList _prizeList;
    WeeklyRaceViews::ResultButtonPop _bottomCtaPop;
    Vec3 _chestDefaultScale{1, 1, 1};
    Vec2 _chestDefaultAnchoredPos{};
    bool _chestDefaultsCached = false;
};

}  // namespace vintral
