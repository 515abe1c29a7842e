#pragma once

namespace vintral {

/// How often a day the player may keep playing by watching a video.
class EgoRewardedController {
public:
    static bool IsWatchAdAvailable();
    static int GetDailyCount();
    static int GetSlotGranted();
    static void RegisterWatched();
};

}  // namespace vintral
