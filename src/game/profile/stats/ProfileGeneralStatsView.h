#pragma once

#include "game/Game.h"

namespace vintral {

class InGameStatView;
struct PlayerInGameStats;
struct SocialUserProfile;

/// The player's level figures on a profile page: first-try wins and the win streaks.
class ProfileGeneralStatsView final : public Component {
public:
    static Ref<ProfileGeneralStatsView> Build(Node& parent);

    void SetupForSelf(const PlayerInGameStats* stats);
    void SetupForOther(const SocialUserProfile* profile);

    Ref<InGameStatView> firstTryWinsView;
    Ref<InGameStatView> currentWinStreakView;
    Ref<InGameStatView> longestWinStreakView;
};

}  // namespace vintral
