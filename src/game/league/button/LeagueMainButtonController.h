#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/paint/Sprite.h"
#include "game/foundation/helpers/UIToast.h"
#include "game/league/LeagueManager.h"
#include "game/menus/columns/MainMenuColumnButtonBase.h"
#include "game/menus/effects/TokenFlight.h"

namespace engine::ui {
class Image;
class Particles;
class Text;
}  // namespace engine::ui

namespace vintral {

class LeagueDowngradePopup;
class LeaguePlayOneLevelPopup;
class LeagueSeasonResetPopup;
class LeagueTournamentView;
class LeagueUnlockPopup;
class LeagueUpgradePopup;
class LeagueVisualConfigSO;

/// The league's button on the home screen: whether a tournament can be joined and how long the joined one runs, a "!"
/// for a finished one or the count of cards earned, the rank, and in All Stars the streak multiplier, in the sprites
/// of the player's league. A tap goes to the screen that fits. Each opening of the menu lets the league join after a
/// qualifying win and tells the landing which league popup it should show. The league's state is all the manager's.
class LeagueMainButtonController final : public MainMenuColumnButtonBase,
                                         public tokenflight::ButtonTokens,
                                         public UIToast::Settings {
public:
    static constexpr float WAIT_60 = 60;
    static constexpr float WAIT_30 = 30;
    static constexpr float WAIT_1 = 1;

    static Ref<LeagueMainButtonController> Build(Node& parent, Ref<LeagueUnlockPopup> unlock,
                                                 Ref<LeaguePlayOneLevelPopup> playOneLevel,
                                                 Ref<LeagueTournamentView> view);

    bool IsUIActive() const override { return _isUIActive; }
    void Open() override;

    const Ref<vintral::LeagueUnlockPopup>& LeagueUnlockPopup() const { return unlockPopup; }
    const Ref<vintral::LeaguePlayOneLevelPopup>& LeaguePlayOneLevelPopup() const { return playOneLevelPopup; }
    const Ref<LeagueTournamentView>& TournamentView() const { return tournamentView; }

    void OnSelfButtonClicked();
    /// The "!" of a finished tournament, until the manager finds the next result.
    void DismissResultBadge();
    void TryOpenUnlockPopup();
    void TryOpenPlayOneLevelPopup();
    /// A countdown tick: the label, and the same text for the league's open screens.
    void SetTimerText(const std::string& timeText);
    /// The join cut-off in words: "2 hours", "1 minute".
    static std::string FormatCutoffDuration(int totalSeconds);

    Ref<vintral::LeagueUnlockPopup> unlockPopup;
    Ref<vintral::LeaguePlayOneLevelPopup> playOneLevelPopup;
    Ref<LeagueTournamentView> tournamentView;
    Ref<LeagueUpgradePopup> leagueUpgradePopup;
    Ref<LeagueDowngradePopup> leagueDowngradePopup;
    Ref<LeagueSeasonResetPopup> seasonResetPopup;
    Ref<ui::Text> labelText;
    std::shared_ptr<LeagueVisualConfigSO> visualConfig;
    Ref<ui::Image> backgroundImage;
    Ref<ui::Image> labelImage;
    Ref<ui::Image> crownImage;
    Ref<Node> badgeRoot;
    Ref<ui::Text> badgeText;
    Ref<Node> streakMultiplierLabel;
    Ref<ui::Text> streakMultiplierLabelText;
    Ref<ui::Image> streakMultiplierImage;
    /// One for each step of the multiplier.
    std::vector<Sprite> streakMultiplierIcons;
    float labelPunchScaleAmount = 0.35f;
    float labelPunchDuration = 0.35f;
    Ref<Node> rankRoot;
    Ref<ui::Image> rankImage;
    Ref<ui::Text> rankText;
    Ref<Node> noEntryIconRoot;

    // The tokens of a win, flown in by the landing.
    /// A win's tokens wait to fly into the button.
    static bool HasLandingAnimToPlay();
    /// Takes the pending win and plays it after the delay; false when there is none or one is still flying.
    bool StartPendingAnimIfAny(float startDelaySeconds);
    /// Replays a lost streak on the multiplier label.
    void StartPendingFailAnimIfAny();
    Routine PlayStreakMultiplierLabelSequence(int previousMultiplier, int newMultiplier);
    /// The centre of `source` in the space of `targetParent`.
    static Vec2 WorldToLocalAnchored(const Node& source, const Node& targetParent);

    Ref<Node> tokenJumpPosition;
    Ref<ui::Particles> tokenParticle;
    Ref<Node> firstTryX2Root;
    Ref<ui::Particles> x2Particle;
    Ref<Node> levelSuccessTokenRoot;
    Ref<ui::Image> levelSuccessTokenImage;
    Ref<ui::Text> levelSuccessTokenText;
    Ref<Node> levelSuccessTokenPlusAnchor;
    Ref<Node> levelSuccessMultiplierRoot;
    Ref<ui::Text> levelSuccessMultiplierText;
    Ref<ui::Particles> tokenRootParticle;
    Ref<ui::Particles> textParticle;

protected:
    void OnCloseComplete() override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnManagerInitialized();
    void TakeManager();
    void SubscribeManagerEvents();
    void InitUI();
    void OnOpened();
    bool ApplyNoEntryStateVisualsIfNeeded();
    void UpdateLabelForCurrentState();
    void StartOrStopTimerLoop();
    void StopTimerLoop();
    Routine TimerLoop();
    void UpdateBadge();
    void UpdateRankDisplay();
    void ApplyVisualTheme();
    void OnLeagueChangedHandler(int leagueIndex);
    /// Once the popup of a league change is done with.
    void ReThemeAfterLeagueChange();
    void RefreshStreakMultiplierBar();
    void SetMultiplier(int multiplier);
    void OnRealtimeSeasonReset();
    void ShowToast(std::string message);
    void HideLandingOverlays();

    void PlayLandingTokenAnim();
    void PlayFirstTryDoubleTokenAnim(int baseTokens);
    Routine PlayStreakPendingAnimSequence(LeagueManager::PendingAnimation pending);
    /// The first `count` tokens jump to `to` an interval apart; the last landing finishes the flow.
    void JumpTokens(size_t count, Vec3 to);
    void FinishTokenFlow();
    /// Ends a flow that shows nothing, so that the landing goes on.
    void EndFlowUnshown();

    Ref<LeagueManager> _manager;
    bool _isUIActive = false;
    RoutineHandle _timerRoutine;
    bool _resultBadgeDismissed = false;
    bool _isPlayingMultiplierAnimation = false;
    int _pendingTokenCount = 0;
    RoutineHandle _pendingStreakAnimRoutine;
};

}  // namespace vintral
