/*
 * Shows four event counts as a row of tiles, for the player or for somebody else. Both set-ups
 * fill the same tiles from different sources: the player's own record, where three of the counts
 * are worked out from lists, or a social profile that already holds finished numbers.
 */
#include "game/profile/stats/ProfileEventStatsView.h"

#include "game/kit/Kit.h"
#include "game/profile/records/PlayerInGameStats.h"
#include "game/profile/stats/InGameStatView.h"
#include "game/profile/stats/StatsPanel.h"
#include "game/social/SocialManager.h"

namespace vintral {

namespace {
// Four tiles with three gaps of 16 from the panel's row take 4 × 193 + 3 × 16 = 820, as wide as
// the league's two blocks, 2 × 398 + 24.
constexpr float EventTile = 193;
}  // namespace

Ref<ProfileEventStatsView> ProfileEventStatsView::Build(Node& parent) {
    const kit::Widget tiles = StatsPanel(parent, "eventStatsView", "Events");
    // The component sits on the tile row itself, so the tiles stand in the order they are built
    // here.
    return AssembleOn<ProfileEventStatsView>(tiles, [](ProfileEventStatsView& self, Node& root) {
        self.bobbinRaceStageWinsView = InGameStatView::Build(root, "bobbinRaceStageWins", "🎈", "Sky race", EventTile);
        self.knittingRaceStageWinsView =
            InGameStatView::Build(root, "knittingRaceStageWins", "🧵", "Rope race", EventTile);
        self.vidEdudStageWinsView = InGameStatView::Build(root, "vidEdudStageWins", "🪙", "Token race", EventTile);
        self.tournamentWinsView = InGameStatView::Build(root, "tournamentWins", "👑", "League wins", EventTile);
    });
}

void ProfileEventStatsView::SetupForSelf(const PlayerInGameStats* stats) {
    // A null record leaves the tiles as they are: "0" after Build, or the figures set last.
    if (!stats) return;
    ShowStat(bobbinRaceStageWinsView, stats->bobbinRaceStageWins);
    ShowStat(knittingRaceStageWinsView, PlayerInGameStatsUtils::GetKnittingRaceWins(stats->knittingRaceStageResults));
    ShowStat(vidEdudStageWinsView, PlayerInGameStatsUtils::GetVidEdudWins(stats->vidEdudStageResults));
    ShowStat(tournamentWinsView, PlayerInGameStatsUtils::GetTournamentWins(stats->leagueEntries));
}

void ProfileEventStatsView::SetupForOther(const SocialUserProfile* profile) {
    if (!profile) return;
    ShowStat(bobbinRaceStageWinsView, profile->inGameStats.bobbinRaceStageWins);
    ShowStat(knittingRaceStageWinsView, profile->inGameStats.knittingRaceStageWins);
    ShowStat(vidEdudStageWinsView, profile->inGameStats.vidEdudStageWins);
    ShowStat(tournamentWinsView, profile->inGameStats.tournamentWins);
}

}  // namespace vintral
