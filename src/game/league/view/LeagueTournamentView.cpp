/*
 * Runs the league tournament screen in two modes: the live board of the joined tournament, and the
 * board of a pending result. Both openings switch the node on, set the mode, and repaint the
 * timer, points, theme, crowns, streak bar and card progress from the manager. They also ask for a
 * board, whose answer comes back through OnBoard. The mode has to be set before the repaint,
 * because the timer text depends on it. ExitBtnPressed stores what the player has now seen, and
 * the next opening animates on from there.
 */
#include "game/league/view/LeagueTournamentView.h"

#include <algorithm>

#include "engine/render/paint/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tweens.h"
#include "game/foundation/time/TimeDisplayFormatter.h"
#include "game/kit/Widget.h"
#include "game/league/records/LeagueVisualConfig.h"
#include "game/league/view/LeagueInfoPanels.h"
#include "game/league/view/LeagueThemes.h"
#include "game/league/view/LeagueTournamentViewInfoPopup.h"
#include "game/league/view/TournamentBoard.h"
#include "game/league/view/TournamentProgressBar.h"
#include "game/social/Player.h"
#include "game/social/tournament/Tournament.h"
#include "game/social/tournament/TournamentManager.h"

namespace vintral {
namespace {

constexpr float InfoPanelDelay = 0.25f;
// The curtains of an All Stars tournament draw apart from the middle.
constexpr float CurtainFromX = 185;
// The two curtains mirror each other: the left one moves from -185 to 162, the right one from 185
// to -162.
constexpr float CurtainToX = 162;
constexpr float CurtainSeconds = 0.5f;
/// The marker's place over each multiplier step.
constexpr std::array<float, 5> MarkerX{-250, -125, 0, 125, 250};

/// An image takes the theme's picture only when it has one.
void Reskin(const Ref<ui::Image>& image, const std::string& name) {
    if (!image) return;
    if (const Sprite sprite = ThemeSprite(name)) image->sprite = sprite;
}

const LeagueThemeEntry* ThemeOf(const LeagueManager& manager, int leagueIndex) {
    return manager.visualConfig ? manager.visualConfig->GetTheme(leagueIndex) : nullptr;
}

}  // namespace

// Looks the manager up until one is found and then keeps it. The result can still be null, so
// callers test it.
LeagueManager* LeagueTournamentView::Manager() {
    if (!_leagueManager) _leagueManager = LeagueManager::Instance();
    return _leagueManager.Get();
}

void LeagueTournamentView::OnEnable() {
    // The event is static and outlives the view, so OnDisable has to take the subscription back.
    // Changes that happen while the view is off are missed, which is why opening a result reads
    // the online state afresh.
    LeagueManager::OnOnlineStatusChanged.Subscribe(this, &LeagueTournamentView::OnOnlineStatusChanged);
}

void LeagueTournamentView::OnDisable() {
    LeagueManager::OnOnlineStatusChanged.Unsubscribe(this);
}

// Shows the live board. Without a joined tournament that is still running, it logs a warning and
// leaves the view as it was.
void LeagueTournamentView::Open() {
    LeagueManager* manager = Manager();
    if (!manager) return Log::Warning("[LeagueTournamentView] LeagueManager is null. Cannot open.");
    const int id = manager->LastJoinedTournamentId();
    if (id == -1) return Log::Warning("[LeagueTournamentView] Player has not joined a tournament.");
    const std::shared_ptr<Tournament> tournament = TournamentManager::GetTournamentById(id);
    if (!tournament || !tournament->IsRunning()) {
        return Log::Warning("[LeagueTournamentView] Joined tournament is not running.");
    }
    node.SetActive(true);
    _isOpen = true;
    // Set ahead of the repaint below, since UpdateTimerTextOnce chooses its words by this flag.
    _isResultMode = false;
    OnOpened.Raise();
    // The exit button needs no such step here, because Close has already put it back.
    if (continueCTARoot) continueCTARoot->SetActive(false);
    UpdateTimerTextOnce();
    RefreshLeaguePointsBar();
    ApplyLeagueTheme();
    ApplyAllStarsVisuals();
    RefreshCrownStrip();
    RequestLiveBoard();
    CatchUpProgress();
    RefreshStreakMultiplierBar();
    OpenInfoPanelOnFirstOpen();
}

// Shows a pending result. Unlike Open it does not ask whether the tournament still runs, and it
// brings up no info panel by itself.
void LeagueTournamentView::OpenAsResult() {
    LeagueManager* manager = Manager();
    if (!manager) return Log::Warning("[LeagueTournamentView] LeagueManager is null. Cannot open as result.");
    if (!manager->HasPendingResult()) return Log::Warning("[LeagueTournamentView] No pending result to display.");
    node.SetActive(true);
    _isOpen = true;
    _isResultMode = true;
    OnOpened.Raise();
    ApplyResultModeButtons();
    UpdateTimerTextOnce();
    RefreshLeaguePointsBar();
    ApplyLeagueTheme();
    ApplyAllStarsVisuals();
    RefreshCrownStrip();
    RefreshStreakMultiplierBar();
    CatchUpProgress();
    RequestResultBoard();
}

// Turns a view from live to result in place. Only the buttons and the board change, as the theme
// and points were painted on opening; the timer takes its result wording at the next
// UpdateTimerText. A repeated call does nothing, so the board is not requested twice.
void LeagueTournamentView::SwitchToResultMode() {
    if (_isResultMode) return;
    LeagueManager* manager = Manager();
    if (!manager || !manager->HasPendingResult()) return;
    _isResultMode = true;
    ApplyResultModeButtons();
    RequestResultBoard();
}

void LeagueTournamentView::Close() {
    _isOpen = false;
    _isResultMode = false;
    // Result mode hides this button while online, so it is restored for the next live opening.
    if (exitButton) exitButton->SetActive(true);
    // Listeners are told while the node is still active.
    OnClosed.Raise();
    node.SetActive(false);
}

void LeagueTournamentView::UpdateTimerText(const std::string& text) {
    // A result keeps its own words while it is shown, even once the league has left its run, as when its claim waits
    // on past its hour.
    if (_isResultMode) return UpdateTimerTextOnce();
    if (timerText) timerText->SetText(text);
}

void LeagueTournamentView::ApplyResultModeButtons() {
    LeagueManager* manager = Manager();
    // Exactly one way out is offered: the continue button when online, the exit button when
    // offline. A missing manager counts as offline.
    const bool online = manager && manager->IsOnline();
    if (continueCTARoot) continueCTARoot->SetActive(online);
    if (exitButton) exitButton->SetActive(!online);
}

// The argument is ignored, since both calls read the state from the manager.
void LeagueTournamentView::OnOnlineStatusChanged(bool) {
    if (!_isResultMode) return;
    ApplyResultModeButtons();
    UpdateTimerTextOnce();
}

void LeagueTournamentView::UpdateTimerTextOnce() {
    LeagueManager* manager = Manager();
    if (!timerText || !manager) return;
    TimeSpan remaining;
    if (_isResultMode) {
        timerText->SetText(manager->IsOnline() ? "Finished!" : "Calculating");
    } else if (!manager->TryGetJoinedTournamentRemaining(remaining)) {
        timerText->SetText("Start!");
    } else {
        timerText->SetText(remaining.TotalSeconds() > 0 ? TimeDisplayFormatter::FormatRemaining(remaining)
                                                        : "Calculating");
    }
}

// Shows either a bar towards the next league or a bare total. The total is used when there is no
// next threshold, which is a negative `nextMin`, and in leagues that promote and demote by zones.
void LeagueTournamentView::RefreshLeaguePointsBar() {
    LeagueManager* manager = Manager();
    if (!manager) return;
    const int nextMin = manager->GetNextLeagueMinLp();
    const LeagueDefinition* league = manager->CurrentLeague();
    const bool byZones = league && league->isPromotionDemotionMode;
    const bool showsTotal = byZones || nextMin < 0;
    if (xpProgressBar) xpProgressBar->SetActive(!showsTotal);
    if (totalXPBar) totalXPBar->SetActive(showsTotal);
    const int points = manager->LeaguePoints();
    if (showsTotal) {
        if (totalXPBarText) totalXPBarText->SetText(std::to_string(points));
        return;
    }
    if (xpProgressBarText) xpProgressBarText->SetText(fmt::format("{0}/{1}", points, nextMin));
    if (xpProgressBarFillImage) {
        // The fill measures the points from zero, not from the league's own threshold.
        const float fill = nextMin < 1 ? 0 : std::clamp(static_cast<float>(points) / nextMin, 0.0f, 1.0f);
        xpProgressBarFillImage->SetValueSilently(fill);
    }
}

// Repaints the view for the player's league. A name or picture that the theme lacks leaves the
// present one in place, except for the bottom background.
void LeagueTournamentView::ApplyLeagueTheme() {
    LeagueManager* manager = Manager();
    if (!manager || !manager->visualConfig) return;
    const int index = manager->ClampedLeagueIndex();
    const LeagueThemeEntry* theme = ThemeOf(*manager, index);
    if (!theme) return Log::Error("[LeagueTournamentView] No visual theme found for leagueIndex={0}.", index);
    if (titleText && !theme->leagueName.empty()) titleText->SetText(fmt::format("{0} League", theme->leagueName));
    Reskin(topBackgroundImage, theme->topBackgroundSprite);
    Reskin(leagueIconsBackImage, theme->leagueIconsBackSprite);
    Reskin(titlePlateImage, theme->titlePlateSprite);
    Reskin(progressBarImage, theme->progressBarSprite);
    Reskin(progressBarCrownImage, theme->crownSprite);
    Reskin(leagueUpgradeBackImage, theme->leagueUpgradeBackSprite);
    if (!bottomBackgroundImage) return;
    // Unlike the pictures above, the bottom is cleared when the theme has no picture for it, so
    // that one from another league does not stay. White leaves a picture untinted; without a
    // picture the theme's colour does the work.
    if (const Sprite bottom = ThemeSprite(theme->bottomBackgroundSprite)) {
        bottomBackgroundImage->sprite = bottom;
        bottomBackgroundImage->color = colors::White;
    } else {
        bottomBackgroundImage->sprite = {};
        bottomBackgroundImage->color = theme->bottomBackgroundColor;
    }
}

// Shows the badge and curtains for a streak tournament only. Each call plays the curtains from the
// start.
void LeagueTournamentView::ApplyAllStarsVisuals() {
    LeagueManager* manager = Manager();
    const bool streak = manager && manager->IsCurrentTournamentStreakRequired();
    if (allStarsBadgeTitle) allStarsBadgeTitle->SetActive(streak);
    if (allStarsCurtainRoot) allStarsCurtainRoot->SetActive(streak);
    if (!streak) return;
    // A tween from an earlier opening would go on pulling the curtains away from the starting
    // places set below.
    _curtainLeftTween.Kill();
    _curtainRightTween.Kill();
    if (allStarsCurtainLeft) {
        ui::RectOf(allStarsCurtainLeft).SetAnchoredX(-CurtainFromX);
        _curtainLeftTween = tween::AnchoredX(allStarsCurtainLeft, CurtainToX, CurtainSeconds).Eased(Ease::OutCubic);
    }
    if (allStarsCurtainRight) {
        ui::RectOf(allStarsCurtainRight).SetAnchoredX(CurtainFromX);
        _curtainRightTween = tween::AnchoredX(allStarsCurtainRight, -CurtainToX, CurtainSeconds).Eased(Ease::OutCubic);
    }
}

void LeagueTournamentView::RefreshCrownStrip() {
    LeagueManager* manager = Manager();
    if (!manager || !manager->visualConfig) return;
    const int index = manager->ClampedLeagueIndex();
    const LeagueThemeEntry* current = ThemeOf(*manager, index);
    const LeagueThemeEntry* next = ThemeOf(*manager, index + 1);
    // A negative count of points to the next league means that there is none. The arrow and the
    // next crown follow this and not whether a theme exists at `index + 1`.
    const bool hasNext = manager->GetLpToNextLeague() >= 0;
    if (currentLeagueCrownImage)
        currentLeagueCrownImage->sprite = current ? ThemeSprite(current->crownSprite) : Sprite();
    if (currentLeagueObject) {
        currentLeagueObject->SetActive(true);
        // With no league above, the crown stands alone in the middle of the strip rather than beside an empty place.
        if (hasNext) {
            kit::Widget(*currentLeagueObject).At(ui::TopLeft, CurrentCrownAtLeft);
        } else {
            kit::Widget(*currentLeagueObject).At(ui::Top, {0, CurrentCrownAtLeft.y});
        }
    }
    // A missing theme clears the crown instead of keeping the old one, so the strip does not show
    // the crown of another league.
    if (nextLeagueCrownImage) nextLeagueCrownImage->sprite = next ? ThemeSprite(next->crownSprite) : Sprite();
    if (nextLeagueObject) nextLeagueObject->SetActive(hasNext);
    if (arrowObject) arrowObject->SetActive(hasNext);
}

void LeagueTournamentView::RefreshStreakMultiplierBar() {
    LeagueManager* manager = Manager();
    const bool streak = manager && manager->IsCurrentTournamentStreakRequired();
    if (streakMultiplierBarRoot) streakMultiplierBarRoot->SetActive(streak);
    if (!streak) return;
    const std::span<const int> steps = manager->MultiplierSteps();
    // The shortest of the three lists sets the limit: 3 steps with 5 labels write 3 texts and
    // leave the other 2 alone.
    const size_t labels = std::min({steps.size(), streakMultiplierBarTexts.size(), MarkerX.size()});
    for (size_t i = 0; i < labels; ++i) {
        if (streakMultiplierBarTexts[i]) streakMultiplierBarTexts[i]->SetText(fmt::format("x{0}", steps[i]));
    }
    if (!streakMultiplierImage) return;
    const int index = manager->GetMultiplierIndex(manager->CurrentMultiplier());
    // Index 1 puts the marker at -125. A multiplier that has no place among the five goes to the
    // last one, at 250.
    const bool known = index >= 0 && index < static_cast<int>(MarkerX.size());
    ui::RectOf(streakMultiplierImage).SetAnchoredX(known ? MarkerX[index] : MarkerX.back());
}

// Places the card progress where the player last saw it, then plays forward to the present state.
// Without cards the bar is left alone.
void LeagueTournamentView::CatchUpProgress() {
    LeagueManager* manager = Manager();
    if (!progressBarController || !manager) return;
    const std::vector<LeagueRemoteConfig::Card>* cards = manager->GetProgressCards(manager->LastJoinedTournamentId());
    if (!cards || cards->empty()) return;
    const int fromCard = manager->LastSeenCardId();
    const int fromTokens = manager->LastSeenTokenCount();
    const int toCard = manager->GetCurrentCardId();
    const int toTokens = manager->GetCurrentTokenCountInCard();
    progressBarController->SetProgressImmediate(fromCard, fromTokens, *cards);
    // Both numbers are compared, since a later card can hold the same count: card 2 with 5 tokens
    // and card 3 with 5 tokens are still different.
    if (fromCard != toCard || fromTokens != toTokens) {
        progressBarController->PlayCatchUpSequence(fromCard, fromTokens, toCard, toTokens, *cards, {});
    }
}

// Brings up the rules once for each kind of tournament, with a separate flag for each. Where the
// panel is missing the flag stays unset, so the rules can still appear on a later opening.
void LeagueTournamentView::OpenInfoPanelOnFirstOpen() {
    LeagueManager* manager = Manager();
    if (!manager) return;
    const Ref<LeagueTournamentView> self = this;
    if (manager->IsCurrentTournamentStreakRequired()) {
        if (manager->HasSeenInfoAllStars() || !infoPanelAllStars) return;
        // Marked before the delay and not after it, so opening the view again within the 0.25
        // seconds does not queue a second panel.
        manager->SetHasSeenInfoAllStars(true);
        CallAfter(InfoPanelDelay, [self] {
            // The view or its panel may be gone by the time the delay ends.
            if (self && self->infoPanelAllStars) self->infoPanelAllStars->Open();
        });
    } else if (!manager->HasSeenInfoNormal() && infoPanelNormal) {
        manager->SetHasSeenInfoNormal(true);
        CallAfter(InfoPanelDelay, [self] {
            if (self && self->infoPanelNormal) self->infoPanelNormal->Open();
        });
    }
}

// Opens the rules on request, whether or not they were seen. It marks them as seen too, so that
// they do not come up by themselves on a later opening.
void LeagueTournamentView::InfoBtnPressed() {
    LeagueManager* manager = Manager();
    if (!manager) return;
    if (manager->IsCurrentTournamentStreakRequired()) {
        if (!infoPanelAllStars) return;
        infoPanelAllStars->Open();
        manager->SetHasSeenInfoAllStars(true);
    } else if (infoPanelNormal) {
        infoPanelNormal->Open();
        manager->SetHasSeenInfoNormal(true);
    }
}

void LeagueTournamentView::OpenInfoPopup() {
    if (!infoPopup) return;
    LeagueManager* manager = Manager();
    // Without a manager the popup opens for a normal tournament.
    infoPopup->Open(manager && manager->IsCurrentTournamentStreakRequired());
}

// Asks for the live board. The ids and the last seen rank are taken at the time of the request, so
// a later change in the manager does not alter what the answer is compared with.
void LeagueTournamentView::RequestLiveBoard() {
    LeagueManager* manager = Manager();
    if (!leaderboardManager || !manager) return;
    const int id = manager->LastJoinedTournamentId();
    if (id == -1) return Log::Warning("[LeagueTournamentView] No joined tournament id for leaderboard.");
    const std::shared_ptr<Tournament> tournament = TournamentManager::GetTournamentById(id);
    if (!tournament) return Log::Warning("[LeagueTournamentView] Joined tournament object not found.");
    // The old entries go before the request, and the loading circle fills the gap until OnBoard
    // hides it.
    leaderboardManager->ClearEntries();
    ShowLoadingCircle();
    // The answer can come after the view is gone.
    tournament->GetBoard([self = Ref<LeagueTournamentView>(this), socialId = manager->CurrentUserSocialId(), id,
                          lastSeen = manager->LastSeenRank()](const std::vector<BoardPlayer>& players) {
        if (self) self->OnBoard(&players, socialId, id, lastSeen);
    });
}

// Asks the manager for the board of the pending result. The answer is a pointer here, and OnBoard
// accepts a null one as it does an empty list.
void LeagueTournamentView::RequestResultBoard() {
    LeagueManager* manager = Manager();
    if (!leaderboardManager || !manager) return;
    leaderboardManager->ClearEntries();
    ShowLoadingCircle();
    manager->GetPendingResultBoard([self = Ref<LeagueTournamentView>(this), socialId = manager->CurrentUserSocialId(),
                                    id = manager->LastJoinedTournamentId(),
                                    lastSeen = manager->LastSeenRank()](const std::vector<BoardPlayer>* players) {
        if (self) self->OnBoard(players, socialId, id, lastSeen);
    });
}

void LeagueTournamentView::OnBoard(const std::vector<BoardPlayer>* players, const std::string& socialId,
                                   int tournamentId, int lastSeenRank) {
    // This comes before the checks, so that an empty answer ends the loading circle as well.
    HideLoadingCircle();
    LeagueManager* manager = Manager();
    if (!players || players->empty() || !manager || !leaderboardManager) return;
    // Forgets the rank of an earlier board; -1 stands for a player who is not on this one, and
    // ExitBtnPressed then stores no rank.
    _currentBoardRank = -1;
    if (!socialId.empty()) {
        const auto own = std::ranges::find(*players, socialId, &BoardPlayer::socialId);
        // The rank is the place in the list counted from 1, so a player found at position 4 is
        // fifth. It relies on the players arriving in ranking order.
        if (own != players->end()) _currentBoardRank = static_cast<int>(own - players->begin()) + 1;
    }
    // Only a live board updates the cached rank; the rank found on a result board stays in the
    // view.
    if (!_isResultMode && _currentBoardRank > 0) manager->UpdateCachedTournamentRank(_currentBoardRank);
    const LeagueThemeEntry* theme = ThemeOf(*manager, manager->ClampedLeagueIndex());
    const Sprite crown = theme ? ThemeSprite(theme->crownSprite) : Sprite();
    const auto [promotion, demotion] = ZonePercents();
    const int explicitRank = manager->GetNonPDPromotionAfterRank(tournamentId, static_cast<int>(players->size()));
    leaderboardManager->Open(*players, socialId, tournamentId, lastSeenRank, manager, crown, promotion, demotion,
                             explicitRank);
}

// Gives the promotion percent first and the demotion percent second, both 0 for a league that does
// not use zones.
std::pair<int, int> LeagueTournamentView::ZonePercents() {
    LeagueManager* manager = Manager();
    const LeagueDefinition* league = manager ? manager->CurrentLeague() : nullptr;
    if (!league || !league->isPromotionDemotionMode) return {0, 0};
    // With no league above there is nobody to promote, so that zone disappears.
    const int promotion = manager->GetLpToNextLeague() < 0 ? 0 : league->promotionZonePercent;
    const int floor = manager->PDFloorIndex();
    // Demotion applies above the floor league: with a floor at index 2, league 2 gets 0 and league
    // 3 gets its own percent. A negative floor means that there is none, and the league's percent
    // stands.
    const int demotion = floor < 0 || manager->ClampedLeagueIndex() > floor ? league->demotionZonePercent : 0;
    return {promotion, demotion};
}

void LeagueTournamentView::ShowLoadingCircle() {
    if (!loadingCircle) return;
    loadingCircle->SetActive(true);
    loadingCircle->SetLocalEuler({});
    // The loop has no end of its own, so an earlier one is stopped before another begins on the
    // same node.
    _loadingCircleTween.Kill();
    _loadingCircleTween =
        tween::LocalRotate(loadingCircle, {0, 0, -360}, loadingCircleRotationDuration, Turn::Beyond360)
            .Eased(Ease::Linear)
            .Loops(Forever);
}

void LeagueTournamentView::HideLoadingCircle() {
    _loadingCircleTween.Kill();
    _loadingCircleTween = {};
    if (loadingCircle) loadingCircle->SetActive(false);
}

// Leaves the view and records what the player has seen. The catch-up is stopped first, so that it
// does not play on during the exit.
void LeagueTournamentView::ExitBtnPressed() {
    LeagueManager* manager = Manager();
    if (progressBarController) progressBarController->StopCatchUp();
    if (manager) {
        // The earned cards are collected before UpdateLastSeenState, because they are counted from
        // the last seen state which that call moves on. With no new cards, the rewards already
        // waiting are left untouched.
        std::vector<LeagueRemoteConfig::Card> cards = manager->GetEarnedCardsSinceLastSeen();
        if (!cards.empty()) *LeagueManager::PendingProgressRewardsForUI = {{std::move(cards)}};
        manager->UpdateLastSeenState();
        // If no board came, or the player was not on it, the rank stored earlier is kept.
        if (_currentBoardRank > 0) manager->UpdateLastSeenRank(_currentBoardRank);
    }
    Close();
    // Comes after Close, so that rewards are shown once the board is out of the way.
    TryShowPendingRewards();
}

}  // namespace vintral
