/*
 * Shows first-try wins, the current streak and the best streak as a row of three tiles. The
 * player's own record and another player's social profile each have a set-up that copies the
 * numbers over unchanged, and a later call overwrites what an earlier one showed.
 */
#include "game/profile/stats/ProfileGeneralStatsView.h"

#include "game/kit/Kit.h"
#include "game/profile/records/PlayerInGameStats.h"
#include "game/profile/stats/InGameStatView.h"
#include "game/profile/stats/StatsPanel.h"
#include "game/social/SocialManager.h"

namespace vintral {

namespace {
// Three tiles with two gaps of 16 take 3 × 262 + 2 × 16 = 818, nearly the 820 of the four event
// tiles, so a change in the number of tiles needs a new width.
constexpr float GeneralTile = 262;
}  // namespace

Ref<ProfileGeneralStatsView> ProfileGeneralStatsView::Build(Node& parent) {
    const kit::Widget tiles = StatsPanel(parent, "generalStatsView", "Levels");
    return AssembleOn<ProfileGeneralStatsView>(tiles, [](ProfileGeneralStatsView& self, Node& root) {
        self.firstTryWinsView = InGameStatView::Build(root, "firstTryWins", "⭐", "First-try wins", GeneralTile);
        self.currentWinStreakView = InGameStatView::Build(root, "currentWinStreak", "flame", "Win streak", GeneralTile);
        self.longestWinStreakView =
            InGameStatView::Build(root, "longestWinStreak", "trophy", "Best streak", GeneralTile);
    });
}

void ProfileGeneralStatsView::SetupForSelf(const PlayerInGameStats* stats) {
    // Null changes nothing; it does not reset the tiles to 0.
    if (!stats) return;
    ShowStat(firstTryWinsView, stats->firstTryWins);
    ShowStat(currentWinStreakView, stats->currentWinStreak);
    ShowStat(longestWinStreakView, stats->longestWinStreak);
}

void ProfileGeneralStatsView::SetupForOther(const SocialUserProfile* profile) {
    if (!profile) return;
    ShowStat(firstTryWinsView, profile->inGameStats.firstTryWins);
    ShowStat(currentWinStreakView, profile->inGameStats.currentWinStreak);
    ShowStat(longestWinStreakView, profile->inGameStats.longestWinStreak);
}

}  // namespace vintral
