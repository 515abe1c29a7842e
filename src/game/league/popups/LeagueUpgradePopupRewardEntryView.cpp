/*
 * Shows one rank's prizes and swaps them for another league's. A plain refresh clears the
 * container and builds the entry's items in it. A reveal instead builds the new items, switched
 * off, behind the old ones; a tween sequence then trades them place by place, from the last to the
 * first, and destroys the old ones at the end. Both ways share `BuildRewards`, which only appends,
 * so the caller decides what stays in the container.
 */
#include "game/league/popups/LeagueUpgradePopupRewardEntryView.h"

#include <algorithm>

#include "engine/ui/Particles.h"
#include "game/foundation/sound/AudioManager.h"
#include "game/foundation/sound/HapticManager.h"
#include "game/kit/Kit.h"
#include "game/league/records/LeagueRemoteConfig.h"
#include "game/league/view/RankMedal.h"
#include "game/league/view/RewardChestView.h"

namespace vintral {
namespace {

constexpr float PointsHeight = 110;
constexpr float ChestSize = 200;
constexpr float RewardSpacing = 14;
/// The good icons come at their own size, with their amounts under them; the row is not that tall.
constexpr float RewardScale = 0.75f;
/// The sparkle over a revealed item lasts this long, and is cleared a little after.
constexpr float SparkleSeconds = 0.6f;
constexpr float SparkleGrace = 0.5f;

// Hands out a list of its own, so callers can destroy or add children while they hold it.
std::vector<Node*> ChildrenOf(const Ref<Node>& container) {
    if (!container) return {};
    return container->Children();
}

}  // namespace

Ref<LeagueUpgradePopupRewardEntryView> LeagueUpgradePopupRewardEntryView::Build(Node& parent, Vec2 size) {
    const kit::Widget box = kit::Box(parent, size, "rewardRow");
    return AssembleOn<LeagueUpgradePopupRewardEntryView>(box, [&](LeagueUpgradePopupRewardEntryView& self, Node&) {
        const kit::Widget tile = kit::Tile(box, size);
        // All three medals are built here; `ArrangeBadges` leaves at most one of them on.
        self.firstBadge = RankMedal(tile, 1, "firstBadge");
        self.secondBadge = RankMedal(tile, 2, "secondBadge");
        self.thirdBadge = RankMedal(tile, 3, "thirdBadge");
        const kit::Widget rewards = kit::Row(tile, RewardSpacing).Pivot(ui::Right).At(ui::Right, {-40, 0});
        rewards->SetLocalScale(RewardScale);
        self.rewardContainer = rewards;
        self.itemRevealParticle = kit::Picture("sparkle").sprite;
    });
}

void LeagueUpgradePopupRewardEntryView::Setup(int rank, const LeagueRewardEntry* rewardEntry) {
    ArrangeBadges(rank);
    RefreshRewards(rewardEntry);
}

void LeagueUpgradePopupRewardEntryView::ArrangeBadges(int rank) {
    if (firstBadge) firstBadge->SetActive(rank == 1);
    if (secondBadge) secondBadge->SetActive(rank == 2);
    if (thirdBadge) thirdBadge->SetActive(rank == 3);
}

void LeagueUpgradePopupRewardEntryView::RefreshRewards(const LeagueRewardEntry* rewardEntry) {
    if (!rewardContainer) return;
    std::vector<Node*> old = ChildrenOf(rewardContainer);
    for (auto child = old.rbegin(); child != old.rend(); ++child) (*child)->DestroyNow();
    BuildRewards(rewardEntry);
}

// The order of points, goods and chest also sets the pairs of a reveal, which go by position. Zero
// points or an empty chest list adds no item, so positions can shift between entries.
void LeagueUpgradePopupRewardEntryView::BuildRewards(const LeagueRewardEntry* rewardEntry) {
    if (!rewardEntry || !rewardContainer) return;
    if (rewardEntry->lpReward > 0) {
        LeaguePointRewardView::Build(*rewardContainer, PointsHeight)->SetAmount(rewardEntry->lpReward);
    }
    if (rewardEntry->otherRewards) BuildRewardIconList(*rewardEntry->otherRewards, *rewardContainer);
    if (rewardEntry->chestRewards && !rewardEntry->chestRewards->empty()) {
        RewardChestView::Build(*rewardContainer, ChestSize)->Setup(&*rewardEntry->chestRewards, rewardEntry->chestType);
    }
}

void LeagueUpgradePopupRewardEntryView::RevealNew(const LeagueRewardEntry* rewardEntry) {
    _revealSequence.Kill();
    std::vector<Ref<Node>> oldItems;
    for (Node* child : ChildrenOf(rewardContainer)) oldItems.emplace_back(child);
    BuildRewards(rewardEntry);
    std::vector<Ref<Node>> newItems;
    const std::vector<Node*> all = ChildrenOf(rewardContainer);
    // New items come after the old ones, so the old count is where they begin: with 2 old and 3
    // new, children 2 to 4 are new. They stay off until their turn.
    for (size_t i = oldItems.size(); i < all.size(); ++i) {
        newItems.emplace_back(all[i]);
        all[i]->SetActive(false);
    }

    const Sequence sequence = tween::Sequence(node);
    _revealSequence = sequence;
    sequence.AppendInterval(preRevealDelay);
    sequence.Append(tween::Scale(node, rowScaleUp, rowScaleUpDuration).Eased(Ease::OutBack));
    sequence.AppendInterval(itemPrePunchDelay);
    const size_t count = std::max(oldItems.size(), newItems.size());
    // Counts down without wrapping below 0, and with no items it makes no pass. With 2 old and 3
    // new, position 2 only shows a new item, then positions 1 and 0 swap one for one. With more
    // old than new, the extra old ones are just switched off.
    for (size_t p = count; p-- > 0;) {
        if (p < count - 1) sequence.AppendInterval(itemStagger);
        const Ref<Node> oldItem = p < oldItems.size() ? oldItems[p] : Ref<Node>();
        const Ref<Node> newItem = p < newItems.size() ? newItems[p] : Ref<Node>();
        // Holds `this` bare, which is why `OnDestroy` has to kill the sequence.
        sequence.AppendCallback([this, oldItem, newItem] {
            if (oldItem) oldItem->SetActive(false);
            if (newItem) newItem->SetActive(true);
            const Ref<Node> shown = newItem ? newItem : oldItem;
            if (shown && itemRevealParticle) StartRoutine(RevealParticle(shown));
            if (const Ref<HapticManager> haptics = HapticManager::Instance()) haptics->PlaySoft();
            if (const Ref<AudioManager> audio = AudioManager::Instance()) audio->PlaySound(SoundName::TokenAppear);
        });
        const Ref<Node> punched = newItem ? newItem : oldItem;
        if (punched) {
            sequence.Append(Punch(punched));
        }
    }
    sequence.Append(tween::Scale(node, 1, rowScaleDownDuration).Eased(Ease::InBack));
    // Destroyed only here, because the steps above still use an old item that has no successor for
    // the punch and the sparkle.
    sequence.AppendCallback([oldItems] {
        for (const Ref<Node>& item : oldItems) {
            if (item) item->Destroy();
        }
    });
}

Routine LeagueUpgradePopupRewardEntryView::RevealParticle(Ref<Node> item) {
    // The position is read a step after the swap, by which time the item may be gone, hence the
    // test.
    co_await NextStep();
    if (!item) co_return;
    const kit::Widget holder = kit::Box(node, {}, "revealSparkle");
    holder->SetPosition(item->Position());
    ui::Particles& sparkle = holder->Add<ui::Particles>(ui::ParticleStyle::Burst(itemRevealParticle, 10));
    sparkle.Play();
    const Ref<Node> gone = holder;
    // The holder goes after 0.6 + 0.5 = 1.1 seconds.
    tween::DelayedCall(node, SparkleSeconds + SparkleGrace, [gone] {
        if (gone) gone->Destroy();
    });
}

}  // namespace vintral
