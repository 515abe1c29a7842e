#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/Game.h"
#include "game/league/LeagueManager.h"

namespace engine::ui {
class Image;
class Slider;
class Text;
}  // namespace engine::ui

namespace vintral {

struct BoardPlayer;
class LeagueDowngradePopup;
class LeagueInfoPanelAllStars;
class LeagueInfoPanelNormal;
class LeagueSeasonResetPopup;
class LeagueTournamentViewInfoPopup;
class LeagueUpgradePopup;
class LPCollectionAnimationComponent;
class TournamentProgressBarController;
class TournamentViewLeaderboardManager;
struct LeagueRewardDisplayItem;

/// The league points that a claim gave, for the collection after the reward screen.
struct PendingLPAnimation {
    int earnedLP = 0;
    /// The points just before the claim.
    int startLP = 0;
    /// The next league's threshold just before the claim; -1 in a league played by zones and in the last.
    int maxLP = -1;
};

/// The league's tournament screen. While the joined tournament runs it shows the league, its points against the next
/// league, the countdown, the progress cards, the All Stars streak and the live board; once a result waits, it shows
/// the final board with "Finished!" and a Continue that claims it and hands the rewards out. It holds no league state:
/// all of it is the manager's. The view grants the goods; the manager adds the points.
class LeagueTournamentView final : public Component {
public:
    static Ref<LeagueTournamentView> Build(Node& parent);

    Event<> OnOpened;
    /// Before the view goes.
    Event<> OnClosed;
    /// Waits to play after the reward screen; empty once it has.
    std::optional<vintral::PendingLPAnimation> PendingLPAnimation;

    bool IsOpen() const { return _isOpen; }
    bool IsResultMode() const { return _isResultMode; }

    /// While the joined tournament runs; else a warning and nothing.
    void Open();
    /// While a result waits to be claimed; else a warning and nothing.
    void OpenAsResult();
    /// An open view in normal mode turns to its result once one waits.
    void SwitchToResultMode();
    void Close();
    void UpdateTimerText(const std::string& text);

    void ExitBtnPressed();
    void OnContinueBtnPressed();
    void InfoBtnPressed();
    void OpenInfoPopup();

    /// The reward screen's list: the cards' and the rank's goods summed by good, the coins folded into one line where
    /// the last of them stood, and the rank's league points last.
    static std::vector<LeagueRewardDisplayItem> BuildCombinedDisplayItems(
        const std::vector<LeagueRemoteConfig::Card>* cards, const LeagueRewardEntry* rankingReward);
    static void ApplyProgressCardGoods(const std::vector<LeagueRemoteConfig::Card>& cards);
    static void ApplyRankingGoods(const LeagueRewardEntry* rankingReward);

    /// The league's name on the title ribbon.
    Ref<ui::Text> titleText;
    // Customized objects, re-skinned per league.
    Ref<ui::Image> topBackgroundImage;
    Ref<ui::Image> leagueIconsBackImage;
    Ref<ui::Image> titlePlateImage;
    Ref<ui::Image> bottomBackgroundImage;
    Ref<ui::Image> progressBarImage;
    Ref<ui::Image> progressBarCrownImage;
    Ref<ui::Image> leagueUpgradeBackImage;
    // The timer.
    Ref<ui::Text> timerText;
    // The league-points bar, or the total in the last league.
    Ref<Node> xpProgressBar;
    Ref<ui::Text> xpProgressBarText;
    Ref<ui::Slider> xpProgressBarFillImage;
    Ref<LPCollectionAnimationComponent> lpCollectionAnimationComponent;
    Ref<Node> totalXPBar;
    Ref<ui::Text> totalXPBarText;
    // The crown strip.
    /// Where the current league's crown stands beside the next league's; the top league's stands in the middle.
    static constexpr Vec2 CurrentCrownAtLeft{150, -120};
    Ref<Node> currentLeagueObject;
    Ref<ui::Image> currentLeagueCrownImage;
    Ref<Node> nextLeagueObject;
    Ref<ui::Image> nextLeagueCrownImage;
    Ref<Node> arrowObject;
    // The board.
    Ref<TournamentViewLeaderboardManager> leaderboardManager;
    Ref<Node> loadingCircle;
    float loadingCircleRotationDuration = 1;
    // The progress cards.
    Ref<TournamentProgressBarController> progressBarController;
    // The streak multiplier.
    Ref<Node> streakMultiplierBarRoot;
    Ref<Node> streakMultiplierImage;
    std::vector<Ref<ui::Text>> streakMultiplierBarTexts;
    // The rules.
    Ref<LeagueInfoPanelNormal> infoPanelNormal;
    Ref<LeagueInfoPanelAllStars> infoPanelAllStars;
    // The result.
    Ref<Node> continueCTARoot;
    Ref<Node> exitButton;
    Ref<LeagueUpgradePopup> leagueUpgradePopup;
    Ref<LeagueDowngradePopup> leagueDowngradePopup;
    Ref<LeagueSeasonResetPopup> leagueSeasonResetPopup;
    Ref<LeagueTournamentViewInfoPopup> infoPopup;
    // The All Stars look.
    Ref<Node> allStarsBadgeTitle;
    Ref<Node> allStarsCurtainRoot;
    Ref<Node> allStarsCurtainLeft;
    Ref<Node> allStarsCurtainRight;

private:
    void OnEnable() override;
    void OnDisable() override;

    /// The manager, or none with nothing to do.
    LeagueManager* Manager();
    void ApplyResultModeButtons();
    void OnOnlineStatusChanged(bool online);
    void UpdateTimerTextOnce();
    void RefreshLeaguePointsBar();
    void ApplyLeagueTheme();
    void ApplyAllStarsVisuals();
    void RefreshCrownStrip();
    void RefreshStreakMultiplierBar();
    void CatchUpProgress();
    void OpenInfoPanelOnFirstOpen();
    void RequestLiveBoard();
    void RequestResultBoard();
    void OnBoard(const std::vector<BoardPlayer>* players, const std::string& socialId, int tournamentId,
                 int lastSeenRank);
    std::pair<int, int> ZonePercents();
    void ShowLoadingCircle();
    void HideLoadingCircle();

    // The hand-out.
    void OnClaimed(const LeagueRewardEntry* rankingReward, const std::vector<LeagueRemoteConfig::Card>& cards,
                   const vintral::PendingLPAnimation& snapshot);
    void OnClaimFailed();
    void TryShowPendingRewards();
    void ShowRewardScreen(const std::vector<LeagueRewardDisplayItem>& items,
                          const std::optional<vintral::PendingLPAnimation>& snapshot);
    void OnRewardUIClosed();
    void TryShowLeagueChangePopup();
    void OnLeagueChangePopupClosed();
    void TryShowPendingSeasonResetPopup();

    bool _isOpen = false;
    bool _isResultMode = false;
    int _currentBoardRank = -1;
    Tween _loadingCircleTween;
    Tween _curtainLeftTween;
    Tween _curtainRightTween;
    Ref<LeagueManager> _leagueManager;
};

}  // namespace vintral
