#pragma once

namespace vintral {

/// The buttons of the home screen's two columns, from the top. A feature's locked button shares its place.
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
