#pragma once

namespace vintral {

/// The places of the home screen's two columns, from the top: one for each feature that has a button there, which it
/// fills from its own folder with `MainMenu::AddColumnButton(place, button)`. A feature's locked button shares its
/// place, and a place that nobody fills takes no row.
// clang-format off
enum class ColumnPlace {
    RainbowYarn, SkyRace, KnittingRace, VidEdud, League, DailyPuzzle, ConsecutiveWin,  // left
    BattlePass, TimedOffer, ScheduledOffer, ProgressOffer, EndlessStitch, WatchParty, NoAds,  // right
};
// clang-format on

constexpr bool IsInLeftColumn(ColumnPlace place) {
    return place < ColumnPlace::BattlePass;
}

}  // namespace vintral
