#pragma once

#include <optional>

#include "game/foundation/Singleton.h"
#include "game/levels/order/LevelConfigManager.h"
#include "game/levels/order/WinBooking.h"

namespace vintral {

class LevelEditor;
struct LevelShuffleRemoteConfig;

/// One attempt at a level: chooses and builds it, reports its start and its end, and charges a life for leaving the
/// app in the middle of it. Every load of the game scene makes a new one.
class LevelManager final : public Singleton<LevelManager> {
public:
    static Ref<LevelManager> Build(Node& parent);

    /// The saved count of wins in a row, kept while the app is away.
    static inline Static<int> CurrentConsecutiveWinCount{0};

    /// The remote lists, less the ids that name no level file.
    std::vector<int> TrimmedLevelFunnelIds() const;
    std::vector<int> TrimmedLevelFunnelLoopIds() const;

    // Building the level.

    /// Builds the player's next level, which reveals itself a second later.
    void SetTamselLevel();
    /// The remote override of the level in play.
    LevelRemoteData LevelConfigControl();
    LevelShuffleRemoteConfig GetLevelShuffleConfig() const;
    void InitializeLevelShuffle();
    void CameraControl() const;
    void SetDefaultCamera() const;

    void SetCurrentJsonId(int jsonId);
    int GetCurrentJsonId() const { return _currentJsonId; }
    /// 0 on a campaign level; on a loop level, which time this is that it is played.
    int GetInLoopLevelCount() const { return _loopLevelCount; }
    void SetInLoopLevelCount(int count) { _loopLevelCount = count; }

    // Its start and its end.

    void SendLevelStartedEvent();
    /// Also does the bookkeeping of a win: this is what advances the saved level, unless a showcase level stood in.
    void SendCompletedEvent();
    /// Saves the win's bookkeeping with its coins, for the next start to complete if the game ends first.
    void BookWin() const;
    WinBooking::Win WinToBook() const;
    void SendLevelFailedEvent(std::string_view failureReason);
    void SetZeroConsecutiveWinCount() const;
    void IncreaseLevelNumber() const;
    void LevelLoopManagerOnLevelCompleted() const;
    void InterstitialShow() const;

    // The developer's buttons.

    void NextLevel() const;
    void PreviousLevel() const;

    // Leaving the app counts as a loss until the player comes back.

    void HandleAppExit();
    void HandleAppReturn();
    /// The level is won: leaving costs nothing any more, even if the player has already left.
    void EndRiskOfLeaving();

    /// 0 normal, 1 hard, 2 very hard, 3 extreme.
    int currentDifficultyId = 0;
    /// A designer is trying a file out: nothing is counted or reported.
    bool levelTestMode = false;
    /// A showcase level of the footage build stands in for the player's level, and its win leaves the player's
    /// progress where it was.
    bool isShowcaseInPlay = false;
    int activeKeepPlayingCount = 0;
    /// The store's own screen takes the focus, which must not cost a life.
    bool isPurchasing = false;
    /// From the first bobbin tapped until the win.
    bool isInGameFirstTapState = false;

private:
    void OnStart() override;
    int StartOrder() const override;
    void OnPause(bool paused) override;
    void OnFocus(bool focused) override { OnPause(!focused); }

    void PreviewLevels();
    void DecideDifficulty();
    void BuildLevelUnderTest();
    Routine CountLevelTime();
    void FailProvisionally();
    void TakeFailureBack();

    Ref<LevelEditor> levelGenerator;
    LevelConfigManager configManager;
    std::optional<LevelRemoteData> levelConfig;
    int _currentJsonId = -1;
    int _loopLevelCount = 0;
    int EventCurrentConsecutiveWinCount = 0;
    bool _levelTimeState = false;
    bool hasExited = false;
    /// The exit was handled as a failure, and whether that really took a life.
    bool _isSpendLife = false;
    bool _wasLifeTaken = false;
};

}  // namespace vintral
