#pragma once

namespace vintral {

/// How many boosters a day the player may earn by watching videos.
class BoosterRewardedController {
public:
    static bool IsWatchAdAvailable(int boosterID);
    /// Negative for no cap.
    static int GetCap(int boosterID);
    static int GetDailyCount(int boosterID);
    /// -1 for no cap.
    static int GetRemainingCount(int boosterID);
    static bool IsRemainingTextVisible(int boosterID);
    static int GetBoosterGranted();
    static void RegisterWatched(int boosterID);
};

}  // namespace vintral
