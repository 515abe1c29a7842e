#pragma once

#include <functional>
#include <optional>
#include <set>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Static.h"
#include "engine/core/TimeSpan.h"
#include "engine/render/paint/Sprite.h"
#include "game/Game.h"
#include "game/kit/InfoPanelAnimator.h"
#include "game/races/sky/SkyRaceStepLayout.h"

namespace engine::ui {
class Button;
class Image;
class Particles;
class RectTransform;
class Text;
class CanvasGroup;
}  // namespace engine::ui

namespace vintral {

class CoinBar;
class CoinSpawner;
class RaceInfoPanel;
class SkyRaceAvatarIcon;
class SkyRaceDoubleRewardPopup;
class SkyRaceManager;
struct SkyRacePendingAdvance;

using SkyRaceInfoPanel = RaceInfoPanel;
using SkyRaceInfoPanelAnimator = kit::InfoPanelAnimator;

/// The race's path, "Dozeru Riva": the current stage's platforms from the start area to the finish point, the player
/// in front of a crowd of opponents on the platform of the last step won, the header with the stage, the steps, the
/// players left and the time, and the stage's prize. Each opening replays what the last level did to the race: the
/// survivors jump on, the others fall, and a flagged step offers the share now or a doubled pool.
class SkyRaceRunView final : public Component {
public:
    static Ref<SkyRaceRunView> Build(Node& parent);

    /// The landing steps, the Play button and the fail screens wait for the view to close before they go on.
    static inline engine::Static<bool> IsOpen{false};
    static inline engine::Event<> OnOpened;
    static inline engine::Event<> OnClosed;

    void Open();
    void Close();
    void InfoBtnPressed();
    void ClearUiOverride() { _uiOverrideActive = false; }

    // The path.
    Ref<SkyRaceInfoPanel> skyraceInfoPanel;
    Ref<SkyRaceDoubleRewardPopup> doubleRewardPopup;
    Ref<Node> headerPanel;
    Ref<ui::Button> closeBtn;
    Ref<ui::Button> infoBtn;
    Ref<ui::Text> stageText;
    Ref<ui::Text> stepText;
    Ref<ui::Text> playersText;
    Ref<ui::Text> timeText;
    Ref<ui::Particles> stepTextParticle;
    Ref<ui::Particles> playersTextParticle;
    Ref<ui::Text> runTapToContinueText;
    Ref<ui::Button> runTapToContinueBtn;
    float runTapShowDelayAfterAnim = 0.15f;
    float runTapScaleDuration = 0.22f;
    Ref<Node> failPanel;
    Ref<ui::Text> failTimerText;
    std::vector<Ref<ui::RectTransform>> stepPoints;
    std::vector<Ref<ui::RectTransform>> jumpPoints;
    std::vector<Ref<ui::Text>> stepLabels;
    Ref<ui::Image> backStage1;
    Ref<ui::Image> backStage2;
    Sprite stage1Sprite;
    Sprite stage2Sprite;
    Sprite stage3Sprite;
    Ref<ui::Image> currentStageImage;
    Ref<ui::RectTransform> stageTargetPlate;
    Ref<ui::Text> stageRewardText;
    Ref<ui::Particles> stageRewardTextParticle;
    Ref<Node> stagePackContainer;
    SkyRaceStepLayout skyRaceStepLayout;
    Ref<Node> root;
    Ref<ui::RectTransform> startSpawnArea;
    Ref<ui::RectTransform> finishPoint;
    bool hideCloseUntilReward = true;

    // The crowd.
    float avatarSize = 88;
    int avatarCountAtStart = 19;
    float simMapGammaStart = 1.15f;
    float simMapGammaEnd = 0.65f;
    float fallbackPlayerYOffset = 24;
    float fallbackColSpacingX = 54;
    float fallbackRowSpacingY = 36;
    int selfFrameId = 8;
    int otherFrameId = 0;

    // The falls.
    float failDropMinX = 330;
    float failDropMaxX = 660;
    float failDropDown = 660;
    float failDropDuration = 0.9f;
    float failDropJumpPower = 660;

    // The stage's reward.
    Ref<Node> rewardPanel;
    Ref<ui::CanvasGroup> rewardPanelCg;
    Ref<Node> titleImage;
    Ref<Node> mainImage;
    Ref<SkyRaceAvatarIcon> myAvatar;
    Ref<ui::Text> youWinText;
    Ref<Node> rewardImage;
    Ref<ui::Text> rewardText;
    Ref<ui::Text> descriptionText;
    Ref<ui::RectTransform> avatarsParent;
    Ref<ui::Text> tapToContinueText;
    Ref<ui::Button> rewardTapToContinueBtn;
    Ref<CoinBar> rewardCoinBar;
    Ref<CoinSpawner> coinSpawner;
    float appearanceDelay = 0.1f;
    float appearanceScaleDuration = 0.22f;
    Ease appearanceScaleEase = Ease::OutBack;
    float winnersAppearanceDelay = 0.06f;
    float winnersScaleDuration = 0.18f;
    float tapShowDelayAfterAll = 0.1f;
    float tapScaleDuration = 0.22f;
    Ease tapScaleEase = Ease::OutBack;
    float rewardColSpacingX = 84;
    float rewardRowSpacingY = 52;

    /// Avatars shown, the player's included, for `real` players left of `realStart`.
    int MapRealToSimProgressive(int real, int realStart, int simStart, float progress01) const;
    /// Opponents shown after a lost run, of `simOthersStart` at most.
    int MapFailToSimOthersProgressive(int realOthers99, int simOthersStart, float progress01) const;
    /// How far through a stage of `totalSteps` a platform lies; a negative total stands for the stage shown.
    float GetProgress01ForIndex(int stepIndex, int totalSteps) const;
    /// The opponents behind the player, row by row from the nearest.
    static std::vector<int> BuildBowlingRows(int othersCount);
    /// Winners on the reward panel, row by row from the lowest.
    static std::vector<int> BuildRewardRows(int winners);
    /// Spreads a row over x = 0, never wider than the container.
    static std::vector<float> DistributeCentered(int count, float halfW, float halfIcon, float requestedSpacing);

private:
    struct Tuning {
        float playerY;
        float colSpacingX;
        float rowSpacingY;
    };
    /// Who jumps on to the next step and who falls, at a step's replay.
    struct AdvanceCrowd {
        std::vector<Ref<SkyRaceAvatarIcon>> survivors;
        std::vector<Ref<SkyRaceAvatarIcon>> droppers;
        Ref<SkyRaceAvatarIcon> player;
    };

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    // The path.
    void HardRefreshFromManager(bool forceRespawnIcons, bool respectPending);
    void ApplyLayoutIfNeeded();
    void ApplyLayoutForStage(int stageIdx, int stepCount);
    void ApplyLayout(int stageIdx, int stepCount, bool custom);
    Ref<ui::RectTransform> GetContainerForStep(int stepIndex) const;
    void SetFailMode(bool on);
    void SetUiOverrideFromPending();
    void SetCloseAvailability(bool enabled);
    void ShowRunTap();
    void HideRunTap();
    void OnRunTapContinue();
    void RefreshStageAndStepTextsImmediate();
    void UpdateStageVisualsImmediate();
    void ApplyStageVisuals(int stageIdx);
    void PopulateStagePack(int stageIdx);
    void RefreshDoubleIconsForActivePoints(int stageIdx, int totalSteps);
    void RecomputeCollapseFromGame();
    void ApplyCollapsedVisuals();
    void BootstrapTimeOnce();
    void UpdateFailPanelTime();
    void HandleRunStarted();
    void HandleStageCompleted(int stageIndex, int payout, int totalWinners);
    void HandleCountdownTick(TimeSpan remaining, bool isCooldown);
    void ShowUnseenRewardIfAny();
    bool TakeManager();
    bool HoldHomeCoins(const std::function<void()>& release);
    void ReleaseHomeCoins();
    void HoldBoard(bool hold);

    // The crowd.
    int SimStartCount() const { return std::max(2, avatarCountAtStart); }
    int GetRealDisplayCount() const;
    float GetProgress01ForCurrent() const;
    void EnsureAgentsForCurrentState();
    void SpawnIcons(int desiredSimCount, ui::RectTransform& parent);
    void RefillOrTrimIcons(int desiredSimCount, ui::RectTransform& parent);
    void SpawnForExactDisplay(int realDisplayCount, ui::RectTransform& parent, int stepIndexForLayout);
    Ref<SkyRaceAvatarIcon> MakeSelf(ui::RectTransform& parent);
    Ref<SkyRaceAvatarIcon> MakeOther(ui::RectTransform& parent);
    Tuning GetTuningFrom(const ui::RectTransform* container) const;
    static void PlacePlayer(Node& avatar, float yOffset);
    int RandomAvatarId();
    void ArrangeOthersInBowling(ui::RectTransform& parent, Tuning tuning);
    void EnsurePlayerOnTop(ui::RectTransform& parent);
    void DestroyAllIcons();
    float HalfAvatarWidth() const { return avatarSize * 0.5f; }
    template <class T>
    static void Shuffle(std::vector<T>& list);

    // The playback.
    void PlayPendingAdvanceIfAny();
    void CountPlayers(int from, int to);
    void CountStep(int from, int total);
    Routine AnimateAdvanceToNextStep(int newSimCount, bool toFinish, int targetStepIndex, bool includeSelfAsSurvivor,
                                     bool isFail);
    AdvanceCrowd SplitCrowd(int newSimCount, bool includeSelfAsSurvivor);
    std::vector<Vec3> LandingSpots(const std::vector<Ref<SkyRaceAvatarIcon>>& survivors, const ui::RectTransform& next,
                                   const Node* present, Tuning tuning) const;
    Routine JumpSurvivorsOn(std::vector<Ref<SkyRaceAvatarIcon>> survivors, Ref<SkyRaceAvatarIcon> player,
                            Ref<ui::RectTransform> next, Tuning tuning, bool finishes);
    void OnSurvivorLanded(bool finishes);
    Routine DropTheOthers(std::vector<Ref<SkyRaceAvatarIcon>> droppers);
    /// The platform left behind, or the start, drops away.
    void CollapseLeftBehind(int left);
    /// The platform sinks under the landing player and springs back, carrying the player, who lands at `landing`.
    void DoSuspensionSync(Ref<Node> nextParent, Ref<Node> player, Ref<Node> prevParent, Vec3 landing, float amplitude,
                          float duration, Ease ease);
    void ScheduleRewardPanel(float seconds);
    void OfferDouble(int stageIndex, ui::RectTransform& nextContainer);
    void TakeNow();
    void KeepX2();

    // The stage's reward.
    void ShowRewardPanel(int amount);
    Routine RewardFlow(int amount, int winnersTotal);
    void OnRewardTap(int rewardAmount);
    void StartCoinAnimation(int rewardAmount);
    void TriggerCoinTweenIncrease(int rewardAmount);
    void StopCoinAnimation();
    std::vector<std::pair<Ref<SkyRaceAvatarIcon>, Vec2>> SpawnRewardWinnersBowling(bool prepOnly, int othersCount);
    void KillRewardTweens();
    void ClearRewardSpawned();
    void ForceCloseRewardPanel();
    std::vector<Ref<Node>> RevealedRewardParts() const;

    Ref<SkyRaceManager> _mgr;
    bool _isOpen = false;
    int _appliedStageIndex = -999;
    int _appliedStepCount = -999;
    std::vector<Ref<ui::RectTransform>> _activeStepPoints;
    std::vector<Ref<ui::RectTransform>> _activeJumpPoints;
    std::set<int> _collapsedStepIndices;
    bool _startCollapsed = false;
    std::optional<int> _collapsePretendStepIndex;
    std::vector<std::optional<Vec2>> _stepOriginalPos;
    Vec2 _startSpawnOriginalPos{};
    bool _uiOverrideActive = false;
    int _uiStageIndex = 0;
    int _uiTotalSteps = 0;
    int _uiStepOrdinal = 0;
    int _uiPlayersNow = 0;
    bool _isFailUiMode = false;
    bool _isDoubleRewardAccepted = false;
    Tween _pendingRewardTween;
    bool _isShownTap2Continue = false;

    std::vector<Ref<SkyRaceAvatarIcon>> _icons;
    bool _spawnedThisRun = false;
    int _avatarCount = -1;

    std::vector<Ref<Node>> _rewardSpawned;
    RoutineHandle _rewardFlow;
    int _pendingWinnersCount = 0;
    Tween _playersCount;
    Tween _stepPunch;
    int _inAir = 0;
    std::function<void()> _releaseHomeCoins;
    Tween _homeCoinsTimeout;
    bool _boardHeld = false;
};

}  // namespace vintral
