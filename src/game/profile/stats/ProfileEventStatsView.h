#pragma once

#include "game/Game.h"

namespace vintral {

class InGameStatView;
struct PlayerInGameStats;
struct SocialUserProfile;

/// The player's event figures: stages won in the three races, and league tournaments won.
class ProfileEventStatsView final : public Component {
public:
    static Ref<ProfileEventStatsView> Build(Node& parent);

    void SetupForSelf(const PlayerInGameStats* stats);
    void SetupForOther(const SocialUserProfile* profile);

    Ref<InGameStatView> bobbinRaceStageWinsView;
    Ref<InGameStatView> knittingRaceStageWinsView;
    Ref<InGameStatView> vidEdudStageWinsView;
    Ref<InGameStatView> tournamentWinsView;
};

}  // namespace vintral
