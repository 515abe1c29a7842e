#pragma once

#include "engine/tween/Tween.h"
#include "game/events/quest/ButtonQuestManager.h"
#include "game/events/quest/ButtonQuestMultiplierBar.h"
#include "game/foundation/time/WeeklySchedule.h"
#include "game/kit/Ui.h"

namespace vintral {

class ButtonQuestInfoPanel;
class ButtonQuestRewardUI;
class ButtonQuestTutorialMask;
class ButtonQuestView;

/// The button quest's widget at the top of the home screen: the time left in the window, the current card's token bar
/// with its reward, the multiplier, and a tag while the double reward runs. It shows exactly while the quest does. A
/// tap opens the quest's cards, through a short tour the first time; back from a win, it replays what the win did.
class ButtonQuestMainMenuUIController final : public Component {
public:
    enum class LandingStepReason { None = 0, Tutorial = 1, NewWindowIntro = 2, PendingAnim = 3 };

    static Ref<ButtonQuestMainMenuUIController> Build(Node& parent);

    /// The landing animation has ended, or was cut short.
    Event<> OnPendingLandingSequenceFinished;

    bool IsUIActive() const { return _isUIActive; }
    Ref<ButtonQuestView> View() const { return buttonQuestView; }
    bool IsViewOpen() const;
    Ref<ButtonQuestTutorialMask> ActiveTutorialMask() const { return _activeTutorialMask; }
    LandingStepReason CurrentLandingReason() const { return _currentLandingReason; }
    void SetLandingReason(LandingStepReason reason) { _currentLandingReason = reason; }
    bool HasPendingLandingAnimationInFlight() const;

    void Open();
    void Close();
    /// What the timer shows, as "1d 4h", "3h 12m", "4m 9s" or "7s".
    static std::string FormatRemaining(TimeSpan remaining);
    /// How long a countdown sleeps before it writes the time left again: long while the end is far.
    static float CountdownWait(TimeSpan remaining);

    bool TryStartPendingAnimationFromLanding(float startDelay);
    void CancelPendingAnimationFromLanding();
    void CreateTutorialMaskFromLanding();
    /// The widget is on the home screen in front of the player, where a tap through a mask can reach it.
    bool CanTakeTutorialTap() const;
    void RemoveTutorialMask();
    bool CanPlayNewWindowIntro() const;
    Routine PlayNewWindowIntroFromLanding();

    void OnSelfButtonClicked();

    float openYValue = -340;

private:
    friend struct ButtonQuestMainMenuLayout;
    using PendingAnimation = ButtonQuestManager::PendingAnimation;

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void TakeManager();
    void InitUI();
    void RefreshHeader();
    void SetHeaderForPending(int cardId, int tokens, int target, int multiplier);
    void DrawHeader(int cardId, int tokens, int target, int multiplier, bool packBubbleClickable);
    void SubscribeToCollectionIfNeeded();
    void OnCollectionInitialized();
    void OnStateChanged(CycleState state);
    void OnCycleStarted();
    void ApplyVisibility();
    void StartOrStopTimerLoop();
    void StopTimerLoop();
    void SetTimerText(const std::string& text);
    std::string CurrentTimerText() const;
    Routine TimerLoop();
    void RefreshDoubleRewardTag(TimeSpan remaining);
    Routine FirstTimeTutorial();
    float ScrollToTopSeconds() const;

    // The landing animation.
    Routine PendingAnimationWrapper(PendingAnimation pending, float startDelay);
    void LiftRoot();
    void PutRootBack();

    // The replay of a win.
    Routine PlayPendingAnimationSequence(PendingAnimation pending);
    /// The token, and the multiplier when it takes part, made ready to pop in; whether the multiplier does, and where
    /// it goes back to once it has landed.
    bool PrepareReplayBadges(const PendingAnimation& pending, Vec3& multiplierHome);
    Routine TokenPopsIn(bool withMultiplier);
    Routine MultiplierLandsOnToken(PendingAnimation pending, bool multiplierTakesPart, Vec3 home);
    Routine DoubleRewardLandsOnToken(PendingAnimation pending);
    Routine TokenFliesIntoBar();
    Routine AnimateProgressBar(int fromTokens, int toTokens, int targetTokens);
    Routine PlayRewardSequenceAndNewCardFill(PendingAnimation pending);
    Routine PlayMultiRewardSequenceAndNewCardFill(PendingAnimation pending);
    Routine AnimateRewardIconSwapAndPop(int nextCard);
    Routine ShowMultipleRewardPopupForPending(PendingAnimation pending);
    Routine PlayMultiplierBarSequence(int previousMultiplier, int newMultiplier);
    Routine BadgeLandsOnToken(Ref<Node> badge);
    Vec3 TokenIconInBadgeSpace() const;
    void PlayParticles(const Ref<Node>& particles);
    void HideReplayParts();

    Ref<ButtonQuestView> buttonQuestView;
    Ref<ButtonQuestInfoPanel> buttonQuestInfoPanel;
    Ref<Node> rootTransform;
    Ref<Node> targetParent;
    Ref<ui::RectTransform> rectTransform;
    Ref<Node> progressBarRewardContainer;
    Ref<ui::Slider> progressBarFillImage;
    Ref<ui::Text> progressBarText;
    Ref<ui::Text> multiplierText;
    Ref<ui::Text> timerText;
    Ref<ui::Button> selfButton;
    std::vector<Ref<ui::Text>> multiplierBarTexts;
    Ref<Node> doubleRewardTagRoot;
    Ref<Node> tutorialMaskParent;
    Ref<ui::CanvasGroup> levelSuccessOverlayGroup;
    Ref<Node> levelSuccessTokenRoot;
    Ref<ui::Text> levelSuccessTokenText;
    Ref<Node> levelSuccessTokenPlusAnchor;
    Ref<Node> levelSuccessMultiplierRoot;
    Ref<ui::Text> levelSuccessMultiplierText;
    Ref<Node> mainTokenIcon;
    Ref<Node> levelSuccessDoubleRoot;
    Ref<ui::RectTransform> multiplierBar;
    Ref<ui::Text> barMultiplierText;
    ButtonQuestMultiplierBar barLadder;
    Ref<Node> playButtonTarget;
    Ref<Node> coinBarTarget;
    Ref<Node> lifeBarTarget;
    Ref<Node> tokenRootParticleImage;
    Ref<Node> textParticleImage;
    Ref<Node> progressBarTokenParticleImage;
    Ref<ButtonQuestRewardUI> buttonQuestRewardUI;
    float rewardIconSize = 120;

    bool _isUIActive = false;
    bool _hasManager = false;
    bool _isHomeOpen = false;
    bool _introSequenceRunning = false;
    bool _collectionSubscribed = false;
    LandingStepReason _currentLandingReason = LandingStepReason::None;
    Ref<ButtonQuestTutorialMask> _activeTutorialMask;
    RoutineHandle _timerRoutine;
    RoutineHandle _pendingAnimationRoutine;
    RoutineHandle _introRoutine;
    Ref<Node> _rootOriginalParent;
    int _rootOriginalSiblingIndex = 0;
    bool _rootIsTemporarilyReparented = false;
    Tween _slide;
};

}  // namespace vintral
