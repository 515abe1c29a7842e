#pragma once

#include "engine/render/paint/Sprite.h"
#include "game/Game.h"
#include "game/kit/ScalePunch.h"

namespace vintral {

struct LeagueRewardEntry;

/// One of the promotion popup's rows: a rank's badge and what that rank pays. A reveal turns the old league's prizes
/// into the new league's, item by item from the right, with a punch for each.
class LeagueUpgradePopupRewardEntryView final : public Component, public kit::ScalePunch {
public:
    LeagueUpgradePopupRewardEntryView() : ScalePunch{.punchStrength = 0.3f, .punchVibrato = 4} {}

    static Ref<LeagueUpgradePopupRewardEntryView> Build(Node& parent, Vec2 size);

    /// The badges, then the prizes.
    void Setup(int rank, const LeagueRewardEntry* rewardEntry);
    /// Shows the badge of ranks 1, 2 or 3 alone.
    void ArrangeBadges(int rank);
    /// Replaces the prizes with those of the entry; none leaves the row empty.
    void RefreshRewards(const LeagueRewardEntry* rewardEntry);
    /// Adds the entry's league points, goods and chest after what the row holds.
    void BuildRewards(const LeagueRewardEntry* rewardEntry);
    /// Swaps the prizes shown for the entry's, one item at a time.
    void RevealNew(const LeagueRewardEntry* rewardEntry);

    Ref<Node> firstBadge;
    Ref<Node> secondBadge;
    Ref<Node> thirdBadge;
    Ref<Node> rewardContainer;
    /// What the burst over each revealed item is made of; none shows no burst.
    Sprite itemRevealParticle;
    float preRevealDelay = 0.2f;
    float rowScaleUp = 1.1f;
    float rowScaleUpDuration = 0.25f;
    float rowScaleDownDuration = 0.2f;
    float itemStagger = 0.1f;
    float itemPrePunchDelay = 0.1f;

private:
    void OnDestroy() override { _revealSequence.Kill(); }
    Routine RevealParticle(Ref<Node> item);

    Sequence _revealSequence;
};

}  // namespace vintral
